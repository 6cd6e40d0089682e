/*
 * Supplies the fixed list of screens that the debugger offers by itself, each with a function that
 * adds its component to a shell object. A new screen class appears only once it has an entry here.
 */
#include "debugtools/debugger/screen_registry.h"

#include "debugtools/screens/ad_screens.h"
#include "debugtools/screens/feature_screens.h"
#include "debugtools/screens/fraud_screens.h"
#include "debugtools/screens/reward_bonus_screen.h"
#include "debugtools/screens/system_screens.h"
#include "engine/scene/object.h"

using namespace hx;

namespace BriskoSDK::Debugger {
namespace {

template <class T>
AutoRegisterDebugScreenRegistry::ScreenClass Entry(std::string shortName) {
  return {std::move(shortName),
          [](Object& shell) -> AutoRegisterDebugScreen* { return &shell.Add<T>(); }};
}

}  // namespace

const std::vector<AutoRegisterDebugScreenRegistry::ScreenClass>&
AutoRegisterDebugScreenRegistry::GetRegisteredTypes() {
  // std::exchange sets the flag and returns its old state, so the list is filled on the first call
  // only. After Clear the list stays empty until ResetAutoDiscovery lets the next call fill it
  // again.
  if (std::exchange(_autoDiscoveryPerformed, true)) return _registeredScreenTypes;
  _registeredScreenTypes = {
      Entry<CoreServiceMessageDebugScreen>("CoreServiceMessageDebugScreen"),
      Entry<DebugAdServiceScreen>("DebugAdServiceScreen"),
      Entry<DebugAudioAdsServiceScreen>("DebugAudioAdsServiceScreen"),
      Entry<DebugFlaudTestScreen>("DebugFlaudTestScreen"),
      Entry<DebugNotificationScreen>("DebugNotificationScreen"),
      Entry<DebugRewardBonusScreen>("DebugRewardBonusScreen"),
      Entry<DebugSystemInfoScreen>("DebugSystemInfoScreen"),
      Entry<UserDebugScreen>("UserDebugScreen"),
  };
  return _registeredScreenTypes;
}

}  // namespace BriskoSDK::Debugger
