#include "engine/anim/animator.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/object.h"

namespace hx {

int Animator::StringToHash(std::string_view name) {
  return static_cast<int>(std::hash<std::string_view>{}(name));
}

Animator& Animator::AddState(Clip clip) {
  _clips.push_back(std::move(clip));
  if (!_running) Begin(&_clips.front());
  return *this;
}

Animator& Animator::AddTransition(Transition transition) {
  _transitions.push_back(std::move(transition));
  return *this;
}

Animator& Animator::AddBehaviour(std::string state, std::shared_ptr<StateBehaviour> behaviour) {
  _attachments.push_back({std::move(state), std::move(behaviour)});
  return *this;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  const auto clip = std::ranges::find(_clips, state, &Clip::Name);
  if (clip == _clips.end()) return Log::Error("{} has no state \"{}\"", Owner().Path(), state);
  Enter(*clip, normalizedTime);
}

void Animator::Play(int stateHash, float normalizedTime) {
  const auto clip = std::ranges::find(_clips, stateHash,
                                      [](const Clip& state) { return StringToHash(state.Name()); });
  if (clip == _clips.end()) return Log::Error("{} has no state {}", Owner().Path(), stateHash);
  Enter(*clip, normalizedTime);
}

bool Animator::GetBool(std::string_view name) const {
  const auto parameter = _parameters.find(name);
  return parameter != _parameters.end() && parameter->second.value;
}

void Animator::OnDisable() {
  std::erase_if(_parameters, [](const auto& entry) { return entry.second.isTrigger; });
  Begin(_clips.empty() ? nullptr : &_clips.front());
}

void Animator::AfterAdvance() {
  const auto due =
      std::ranges::find_if(_transitions, [this](const Transition& next) { return IsDue(next); });
  if (due == _transitions.end()) return;
  const auto parameter = _parameters.find(due->parameter);
  if (parameter != _parameters.end() && parameter->second.isTrigger) _parameters.erase(parameter);
  Play(due->to);
}

bool Animator::IsDue(const Transition& transition) const {
  const bool mayLeave = transition.from.empty() ? !IsInState(transition.to)  //
                                                : IsInState(transition.from);
  return mayLeave && (!transition.atEnd || _moment >= 1) &&
         (transition.parameter.empty() || GetBool(transition.parameter) == transition.value);
}

void Animator::Enter(const Clip& state, float normalizedTime) {
  const Clip* left = _running;
  Begin(&state, normalizedTime);
  if (!left || left == &state || !IsActiveAndEnabled()) return;
  for (const Attachment& attachment : _attachments) {
    if (attachment.state == left->Name()) attachment.behaviour->OnStateExit(*this);
  }
}

}  // namespace hx
