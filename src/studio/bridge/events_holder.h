#pragma once

#include "studio/channels/variable.h"

namespace TarsenSDKAddition {

/// The flags and channels that the game and the coin booster share.
class EventsHolder : public hx::Asset {
 public:
  /// While true the booster's icon is not shown.
  hx::Ref<TarsenSDK::BoolVariable> preventIconShowingVariable;
  /// While true the booster's popup does not open by itself.
  hx::Ref<TarsenSDK::BoolVariable> preventAutoOpenPopupVariable;
  hx::Ref<TarsenSDK::GameEvent> evGameStarted;
  hx::Ref<TarsenSDK::GameEvent> evMovePerformed;
  /// With the level's number.
  hx::Ref<TarsenSDK::IntGameEvent> evLevelStarted;
};

}  // namespace TarsenSDKAddition
