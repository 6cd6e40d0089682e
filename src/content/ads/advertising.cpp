/*
 * Registers the ad service, the countdown panel, two further ad formats and two partner bridges
 * with the kit. AddAdvertising adds each component together with a builder or wiring function,
 * which looks up the services it needs through Assets, and then writes the build's settings into
 * the record that the kit hands back. CheckAdvertisingSettings populates throwaway records of the
 * same types from the same JSON pointers, so the pointer constants tie the check to the real
 * reading.
 */
#include "content/ads/advertising.h"

#include <fmt/core.h>

#include "ads/ad_service.h"
#include "ads/app_open/app_open_ads_handler.h"
#include "ads/audio/audio_ads_handler.h"
#include "ads/partners/inmobi.h"
#include "ads/partners/live_ramp.h"
#include "ads/remote_ad_units_initializer.h"
#include "ads/ui/ui_panel_pre_ad_loading_controller.h"
#include "backend/api_service.h"
#include "content/kit/kit.h"
#include "content/screens/pieces.h"
#include "content/style/style.h"
#include "platform/settings.h"
#include "sdk/analytics/analytics.h"
#include "sdk/identity/user_service.h"

namespace content {

using namespace hx;

using namespace BriskoSDK;
using platform::TextSetting;

namespace {

constexpr const char* kUserService = "UserService";
constexpr const char* kApiService = IBackendService::kServiceName;

// Where the records of the ads read the build's settings.
constexpr std::string_view kServicePointer = "/ads/service";
constexpr std::string_view kAppOpenPointer = "/ads/appOpen";
constexpr std::string_view kAudioPointer = "/ads/audio";

/// Lays the build's own values over a record. Remote configuration is laid over those later.
template <class Settings>
void ReadDefaults(Settings& settings, std::string_view pointer) {
  // Strict here must match the strictness in CheckDefaults, or the early check would accept or
  // refuse other values than this call does.
  Populate(settings, platform::Setting(pointer), Strictness::Strict);
}

/// Reads the settings at `pointer` into a record of its own, as the kit will.
template <class Settings>
void CheckDefaults(const Json& settings, std::string_view pointer) {
  const Json* found = settings.FindAt(pointer);
  // A missing section is no error; there is then nothing to check.
  if (!found) return;
  Settings record;
  try {
    Populate(record, *found, Strictness::Strict);
  } catch (const JsonError& error) {
    // The error text is appended to the section's pointer to form a full path: "/ads/audio" and
    // "x" give "/ads/audio/x".
    throw JsonError(fmt::format("{}/{}", pointer, error.what()));
  }
}

// Builds the object behind the ad service. The initializer is added first because the manager, on
// the same object, keeps a reference to it.
void BuildManager(Object& object) {
  auto& adUnits = object.Add<RemoteAdUnitsInitializer>();
  adUnits.fileStoreAddress = TextSetting("/addresses/fileStore");

  auto& manager = object.Add<AdNetworksManager>();
  manager._remoteAdUnitsInitializer = adUnits;
  manager._apiService = Assets::Find<APIService>();
  manager._userService = Assets::Find<UserService>();
  manager._analytics = Assets::Find<Analytics>();
  manager._uiEvent = UiEvents();
}

void AddCountdownPanel(Kit& kit) {
  using namespace style;
  auto& panel = kit.AddPanel<UIPanelPreAdLoadingController, UIPanelPreAdLoadingData>(
      UIPanelPreAdLoadingData::kPanelName, kModalPanel);
  panel._uiEvent = UiEvents();
  UiRect& root = UiRect::Of(panel.Owner());

  // It comes with no back cover, and over the game's panels as well as over a round.
  Veil(root);
  UiRect& card = Card(root, "Card", Sized({560, 560}));
  Icon(card, "Icon", At(Align::Top, {0, -50}, {150, 150}), "icons/video");
  // The heading starts with English text, and the key "AD_BREAK" is what its translation is looked
  // up by.
  screens::Translate(
      Heading(card, "Title", Strip(Align::Top, 210, 90, kMargin), "Ad break", kTitleText)
          .SetTitle(),
      "AD_BREAK");
  // The "3" is only the label's first text; the panel gets the label so that it can show the
  // count.
  panel._textCounter =
      Heading(card, "Counter", Strip(Align::Bottom, 50, 200, kMargin), "3", 170, kOrange.face);

  UiRect& cover = Box(root, "Black");
  cover.Add<Image>(kBlack);
  // The cover starts inactive. The panel receives its owner object, not just the image, so the
  // cover can be switched as a whole.
  panel._panelBlack = cover.Owner().SetActive(false);
}

void WireAppOpenAds(AppOpenAdsHandler& handler) {
  handler._adService = Assets::Find<AdService>();
  handler._apiService = Assets::Find<APIService>();
}

void WireAudioAds(AudioAdsHandler& handler) {
  handler._userService = Assets::Find<UserService>();
  handler._apiService = Assets::Find<APIService>();
  handler._adService = Assets::Find<AdService>();
  handler._analytics = Assets::Find<Analytics>();
}

void WireSignals(InmobiHandler& handler) { handler._userService = Assets::Find<UserService>(); }

// The source domain goes to the handler, while the configuration id goes to the component's record
// in AddAdvertising.
void WireEnvelope(LiveRampHandler& handler) {
  handler._apiService = Assets::Find<APIService>();
  handler.sourceKey = TextSetting("/ids/envelopeSourceDomain");
}

}  // namespace

// The ad service is added first, as the app-open and audio components list its name among their
// services. Settings are written to the records returned by the kit; the wiring functions receive
// the handlers instead.
void AddAdvertising(Kit& kit) {
  auto& service = kit.AddService<AdService>(AdService::kServiceName, &BuildManager);
  ReadDefaults(service._default_settings, kServicePointer);
  // Written after ReadDefaults, so that a value under the ads section cannot replace the one from
  // the secrets. The audio key below follows the same order.
  service._default_settings.adMobRevenueTokenSecret = TextSetting("/secrets/adRevenueToken");
  AddCountdownPanel(kit);

  auto& appOpen = kit.AddMetaComponent<AppOpenAds, AppOpenAdsHandler>(
      "AppOpenAds", {AdService::kServiceName, kApiService}, &WireAppOpenAds);
  ReadDefaults(appOpen, kAppOpenPointer);

  auto& audio = kit.AddMetaComponent<AudioAds, AudioAdsHandler>(
      "AudioAds", {AdService::kServiceName, kApiService, kUserService}, &WireAudioAds);
  ReadDefaults(audio, kAudioPointer);
  audio.apiKey = TextSetting("/secrets/audioAdsKey");

  // This bridge takes no settings from the build; it only needs the user service.
  kit.AddMetaComponent<Inmobi, InmobiHandler>("Inmobi", {kUserService}, &WireSignals);
  kit.AddMetaComponent<LiveRamp, LiveRampHandler>("LiveRamp", {kApiService, kUserService},
                                                  &WireEnvelope)
      .configId = TextSetting("/ids/envelopeConfiguration");
}

// Type and pointer in each line must pair up as in the ReadDefaults calls above. A new section
// read there needs its line here, or a bad value shows up only while the scene is being built.
void CheckAdvertisingSettings(const Json& settings) {
  CheckDefaults<AdSettings>(settings, kServicePointer);
  CheckDefaults<AppOpenAds>(settings, kAppOpenPointer);
  CheckDefaults<AudioAds>(settings, kAudioPointer);
}

}  // namespace content
