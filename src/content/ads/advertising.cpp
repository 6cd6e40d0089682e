#include "content/ads/advertising.h"

#include "ads/ad_service.h"
#include "ads/app_open/app_open_ads_handler.h"
#include "ads/audio/audio_ads_handler.h"
#include "ads/partners/inmobi.h"
#include "ads/partners/live_ramp.h"
#include "ads/remote_ad_units_initializer.h"
#include "ads/ui/ui_panel_pre_ad_loading_controller.h"
#include "backend/api_service.h"
#include "content/kit/kit.h"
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

/// Lays the build's own values over a record. Remote configuration is laid over those later.
template <class Settings>
void ReadDefaults(Settings& settings, std::string_view pointer) {
  Populate(settings, platform::Setting(pointer), Strictness::Strict);
}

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

  UiRect& card = Card(root, "Card", Sized({560, 560}));
  Icon(card, "Icon", At(Align::Top, {0, -50}, {150, 150}), "icons/video");
  Heading(card, "Title", Strip(Align::Top, 210, 90, kMargin), "Ad break", kTitleText);
  panel._textCounter =
      Heading(card, "Counter", Strip(Align::Bottom, 50, 200, kMargin), "3", 170, kOrange.face);

  UiRect& cover = Box(root, "Black");
  cover.Add<Image>(kBlack);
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

void WireEnvelope(LiveRampHandler& handler) {
  handler._apiService = Assets::Find<APIService>();
  handler.sourceKey = TextSetting("/ids/envelopeSourceDomain");
}

}  // namespace

void AddAdvertising(Kit& kit) {
  auto& service = kit.AddService<AdService>(AdService::kServiceName, &BuildManager);
  ReadDefaults(service._default_settings, "/ads/service");
  service._default_settings.adMobRevenueTokenSecret = TextSetting("/secrets/adRevenueToken");
  AddCountdownPanel(kit);

  auto& appOpen = kit.AddMetaComponent<AppOpenAds, AppOpenAdsHandler>(
      "AppOpenAds", {AdService::kServiceName, kApiService}, &WireAppOpenAds);
  ReadDefaults(appOpen, "/ads/appOpen");

  auto& audio = kit.AddMetaComponent<AudioAds, AudioAdsHandler>(
      "AudioAds", {AdService::kServiceName, kApiService, kUserService}, &WireAudioAds);
  ReadDefaults(audio, "/ads/audio");
  audio.apiKey = TextSetting("/secrets/audioAdsKey");

  kit.AddMetaComponent<Inmobi, InmobiHandler>("Inmobi", {kUserService}, &WireSignals);
  kit.AddMetaComponent<LiveRamp, LiveRampHandler>("LiveRamp", {kApiService, kUserService},
                                                  &WireEnvelope)
      .configId = TextSetting("/ids/envelopeConfiguration");
}

}  // namespace content
