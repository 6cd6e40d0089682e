#pragma once

#include <vector>

#include "base/callback.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"

namespace BriskoSDK {

class GameEventListener;

/// Base of whatever is raised on a `GameEvent`. Listeners pick the kinds they know by
/// `dynamic_cast`.
struct GameEventData {
  virtual ~GameEventData() = default;
};

/// The kit's own minimal event channel.
class GameEvent : public hx::Asset {
 public:
  /// Calls the listeners from the last registered to the first. They may come and go meanwhile.
  void Raise(const GameEventData* eventData, const hx::Action& OnComplete = {});
  void RegisterListener(GameEventListener& listener);
  void UnregisterListener(GameEventListener& listener);

 private:
  bool IsRegistered(GameEventListener& listener) const;

  std::vector<hx::Ref<GameEventListener>> _listeners;
};

/// Hears its channels while it is enabled.
class GameEventListener : public hx::Component {
 public:
  std::vector<hx::Ref<GameEvent>> eventItems;

  void OnEnable() override;
  void OnDisable() override;
  virtual void OnEventRaised(const GameEventData* /*eventData*/, const hx::Action& /*OnComplete*/) {
  }
};

}  // namespace BriskoSDK
