/*
 * Lists the kit's services and components by name for the debugger. Component entries also carry a
 * function that finds the live component through BriskoMeta, while service entries are names only.
 * Both lists are written by hand, so a new class has to be added here to show up.
 */
#include "debugtools/debugger/unit_classes.h"

#include "ads/app_open/app_open_ads.h"
#include "ads/audio/audio_ads.h"
#include "ads/partners/inmobi.h"
#include "ads/partners/live_ramp.h"
#include "backend/score/score_stat_sender.h"
#include "fraud/fraud_detector.h"
#include "fraud/gyro_heartbeat.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/core/template_component.h"
#include "sdk/device/sfx_event.h"
#include "sdk/device/vibration_event.h"
#include "sdk/identity/facebook_init.h"
#include "sdk/identity/firebase_installations.h"
#include "sdk/identity/firebase_messaging.h"
#include "sdk/offers/reward_bonus.h"
#include "sdk/rateus/rate_us.h"

using namespace hx;

namespace BriskoSDK::Debugger {
namespace {

// The lambda looks up BriskoMeta at each call and captures nothing, so the list can be built
// before the root exists. Until then the lookup gives null, which callers must expect.
template <class Config>
UnitClass Component(std::string name) {
  return {std::move(name), []() -> Ref<BKMetaComponentConfig> {
            const Ref<BriskoMeta> root = BriskoMeta::Existing();
            return root ? Ref<BKMetaComponentConfig>(root->GetMetaComponent<Config>()) : nullptr;
          }};
}

}  // namespace

const std::vector<UnitClass>& ServiceClasses() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const std::vector<UnitClass> classes{
      {"UserService"}, {"APIService"}, {"AdService"}, {"MetaService"}, {"IAPService"}};
  return classes;
}

const std::vector<UnitClass>& ComponentClasses() {
  static const std::vector<UnitClass> classes{
      Component<BriskoSDK::Template>("Template"),
      Component<SFXEvent>("SFXEvent"),
      Component<VibrationEvent>("VibrationEvent"),
      Component<FirebaseInstallations>("FirebaseInstallations"),
      Component<FirebaseMessaging>("FirebaseMessaging"),
      Component<FacebookInit>("FacebookInit"),
      Component<ScoreStatSender>("ScoreStatSender"),
      Component<AppOpenAds>("AppOpenAds"),
      Component<AudioAds>("AudioAds"),
      Component<LiveRamp>("LiveRamp"),
      Component<Inmobi>("Inmobi"),
      Component<RewardBonus>("RewardBonus"),
      Component<RateUs>("RateUs"),
      Component<FraudDetector>("FraudDetector"),
      Component<GyroHeartbeat>("GyroHeartbeat"),
  };
  return classes;
}

}  // namespace BriskoSDK::Debugger
