#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/clip_player.h"

namespace hx {

class Animator;

/// Code attached to one state of an animator.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateExit(Animator& animator) = 0;
};

/// A state machine whose states are clips, named as they are. It starts in the state that was added
/// first, and falls back there when it is disabled. A state that has ended stays the current one.
class Animator final : public ClipPlayer {
 public:
  /// A change of state, taken in the first animation step in which all its conditions hold.
  struct Transition {
    /// Empty for any state.
    std::string from;
    std::string to;
    /// A trigger, which is used up, or a boolean that must equal `value`. Empty for none.
    std::string parameter;
    bool value = true;
    /// Waits until the current clip has ended.
    bool atEnd = false;
  };

  static int StringToHash(std::string_view name);

  Animator& AddState(Clip clip);
  Animator& AddTransition(Transition transition);
  Animator& AddBehaviour(std::string state, std::shared_ptr<StateBehaviour> behaviour);

  /// Enters a state at once, also when it is the current one. An unknown one is logged.
  void Play(std::string_view state, float normalizedTime = 0);
  void Play(int stateHash, float normalizedTime = 0);

  bool IsInState(std::string_view state) const { return _running && _running->Name() == state; }
  /// 0 without a state.
  int CurrentStateHash() const { return _running ? StringToHash(_running->Name()) : 0; }
  /// How far the current state has got; it counts on past 1.
  float NormalizedTime() const { return _moment; }

  void SetTrigger(std::string_view name) { _parameters[std::string(name)] = {true, true}; }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }
  void SetBool(std::string_view name, bool value) { _parameters[std::string(name)] = {value}; }
  bool GetBool(std::string_view name) const;

  void OnDisable() override;

 private:
  struct Parameter {
    bool value = false;
    bool isTrigger = false;
  };
  struct Attachment {
    std::string state;
    std::shared_ptr<StateBehaviour> behaviour;
  };

  void AfterAdvance() override;
  bool IsDue(const Transition& transition) const;
  void Enter(const Clip& state, float normalizedTime);

  std::vector<Transition> _transitions;
  std::vector<Attachment> _attachments;
  std::map<std::string, Parameter, std::less<>> _parameters;
};

}  // namespace hx
