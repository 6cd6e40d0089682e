#include "engine/anim/clip_player.h"

#include <cmath>
#include <vector>

#include "base/guard.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace hx {

/// Advances the enabled players, in the order in which they were enabled.
class ClipPlayer::Conductor final : public System {
 public:
  void Animate() override {
    const bool isAppRunning = Engine::Current().IsAppRunning();
    // By index: a clip may enable further players.
    for (size_t i = 0; i < players.size(); ++i) {
      ClipPlayer* player = players[i].Get();
      if (!player || !player->IsActiveAndEnabled()) continue;
      if (!isAppRunning && !player->Owner().IsOverlay()) continue;
      Guarded("an animation", [player] { player->Advance(); });
    }
    std::erase_if(players, [](const Ref<ClipPlayer>& player) {
      if (player) player->_isListed = player->IsActiveAndEnabled();
      return !player || !player->_isListed;
    });
  }

  std::vector<Ref<ClipPlayer>> players;
};

void ClipPlayer::OnEnable() {
  if (!std::exchange(_isListed, true)) Engine::Use<Conductor>().players.emplace_back(this);
}

void ClipPlayer::Begin(const Clip* clip, float moment) {
  _running = clip;
  _moment = moment;
  _isFresh = true;
}

void ClipPlayer::Advance() {
  if (const Clip* clip = _running) {
    const bool wasFresh = std::exchange(_isFresh, false);
    const float before = wasFresh ? std::nextafter(_moment, -1.0f) : _moment;
    const bool isRealTime = unscaledTime || !Engine::Current().IsAppRunning();
    const float seconds = speed * (isRealTime ? Time::RealDelta() : Time::Delta());
    _moment += clip->Seconds() > 0 ? seconds / clip->Seconds() : 1;
    // A clip that has ended leaves what it drove to others.
    if (wasFresh || before < 1 || clip->IsLooping()) {
      const float now = _moment;
      clip->Pose(Owner(), now);
      clip->RunEvents(Owner(), before, now);
    }
  }
  if (IsActiveAndEnabled()) AfterAdvance();
}

}  // namespace hx
