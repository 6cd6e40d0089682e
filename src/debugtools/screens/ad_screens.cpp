/*
 * Draws the debugger's screens for ads: the mediated formats, the audio ads and the app open ads.
 * A DrawScreen lays out its widgets, grouping many of them between OpenHideableArea and a matching
 * CloseHideableArea. Labels given a reload function read their source again at each reload, while
 * labels given just a value keep what was read at drawing. The helpers at the top look up the ad
 * service on demand and turn a missing service into placeholder text, and the buttons that use
 * them then do nothing.
 */
#include "debugtools/screens/ad_screens.h"

#include "ads/app_open/app_open_ads.h"
#include "ads/app_open/app_open_ads_handler.h"
#include "ads/audio/audio_ads.h"
#include "ads/audio/audio_ads_handler.h"
#include "ads/providers/ad_max_provider.h"
#include "base/numbers.h"
#include "base/text.h"
#include "debugtools/screens/lookups.h"
#include "engine/scene/waits.h"
#include "platform/ad_mediation.h"
#include "platform/services.h"

using namespace hx;

namespace BriskoSDK::Debugger {
namespace {

using AdType = AdService::AdType;

// The service is fetched anew at each use and not held by the screens, so a label drawn before the
// service exists fills in once it does.
Ref<AdService> Ads() { return BriskoMeta::GetServiceStatic<AdService>(); }

// Empty when there is no ad service. Callers test the result, so one check covers both the service
// and its manager.
Ref<AdNetworksManager> Manager() {
  const Ref<AdService> ads = Ads();
  return ads ? ads->GetAdNetworksManager() : nullptr;
}

// The address belongs to settings that the service hands out by reference, so callers read through
// it at once and do not keep it.
const AdSettings* Settings() {
  const Ref<AdService> ads = Ads();
  return ads ? &ads->Settings() : nullptr;
}

void OpenMediationDebugger() {
  // Where no mediation is registered the pointer is null and the button has no effect.
  if (auto* mediation = platform::Find<platform::AdMediation>()) mediation->ShowDebugger();
}

// Takes a pointer to a member function, so one helper serves any plain yes-or-no getter of the
// manager. A missing manager gives its own text and is not mistaken for "False".
std::string ManagerFlag(bool (AdNetworksManager::*read)() const) {
  const Ref<AdNetworksManager> manager = Manager();
  return manager ? BoolText(((*manager).*read)()) : kNotAvailable;
}

// The counterpart of ManagerFlag for a data member of the settings; the flag is read at the moment
// of the call.
std::string SettingsFlag(bool AdSettings::*flag) {
  const AdSettings* settings = Settings();
  return settings ? BoolText(settings->*flag) : kNotAvailable;
}

std::string ListEntry(std::vector<std::string> AdSettings::*list, size_t index) {
  const AdSettings* settings = Settings();
  // No settings and a list that is too short look the same: with one entry in the list, index 1
  // gives the placeholder. A blank entry that does exist goes through OrDash instead.
  if (!settings || (settings->*list).size() <= index) return kMissing;
  return OrDash((settings->*list)[index]);
}

// No value means that there is no manager. That differs from a value whose unit list is empty,
// although FailCountText shows the two alike.
std::optional<DynamicAdLoader::DebugInfo> LoaderInfo(bool isRewarded) {
  const Ref<AdNetworksManager> manager = Manager();
  if (!manager) return std::nullopt;
  return isRewarded ? manager->GetRewardedDynamicDebugInfo()
                    : manager->GetInterstitialDynamicDebugInfo();
}

std::string EcpmText(bool isRewarded) {
  const AdSettings* settings = Settings();
  // The stored figures are shown just while the V2 switch of the same ad kind is on; the
  // interstitial and rewarded switches are independent.
  if (!settings || !(isRewarded ? settings->isRewardedDynamicAdUnitsV2Enabled
                                : settings->isInterDynamicAdUnitsV2Enabled)) {
    return kMissing;
  }
  const float ecpm = isRewarded
                         ? AdMaxProvider::GetV2StoredRewardedEcpm(settings->rewardedFirstImpEcpm)
                         : AdMaxProvider::GetV2StoredInterEcpm(settings->interFirstImpEcpm);
  // Whether a floor was used is stored apart from its amount, so an unused floor shows as the
  // placeholder and cannot be read as a real figure.
  const bool floorUsed = isRewarded ? AdMaxProvider::GetV2StoredRewardedEcpmFloorUsed()
                                    : AdMaxProvider::GetV2StoredInterEcpmFloorUsed();
  const float floor = isRewarded ? AdMaxProvider::GetV2StoredRewardedEcpmFloor()
                                 : AdMaxProvider::GetV2StoredInterEcpmFloor();
  return fmt::format("ecpm: {}  floor: {}", Fixed(ecpm, 2), floorUsed ? Fixed(floor, 2) : kMissing);
}

// The toggle starts from the flag's present value and writes straight back to it. The flag is
// captured by reference and must therefore outlive the toggle, so pass only variables that live
// outside the screen, not a local.
void ForceFailToggle(DebugScreen& screen, std::string label, bool& flag) {
  screen.Toggle(std::move(label), flag, [&flag](bool on) { flag = on; });
}

}  // namespace

// Describes one loader slot, counted from 0, as the unit, a bar and its state. No loader info, a
// slot outside the list and a blank unit all give the placeholder, so callers may ask for more
// slots than are configured.
std::string SlotText(const DynamicAdLoader::DebugInfo* info, int slot, bool isRewarded) {
  if (!info || slot < 0 || static_cast<size_t>(slot) >= info->AdUnitIds.size()) return kMissing;
  const std::string& unit = info->AdUnitIds[static_cast<size_t>(slot)];
  if (unit.empty()) return kMissing;
  const AdUnitLoadStatus* found = info->StatusMap.Find(unit);
  // A unit that the loader has no status for counts as not loaded.
  const AdUnitLoadStatus status = found ? *found : AdUnitLoadStatus::NotLoaded;
  // Readiness comes from the mediation SDK and the status from the loader's own map. The two can
  // disagree, and the text below is built to show when they do. With no mediation the unit counts
  // as not ready.
  const auto* mediation = platform::Find<platform::AdMediation>();
  const bool sdkReady =
      mediation &&
      mediation->IsReady(
          isRewarded ? platform::AdFormat::Rewarded : platform::AdFormat::Interstitial, unit);
  std::string state;
  // For a loaded unit u1 that the SDK reports ready, the state is "Loaded (next show)" if
  // ReadyAdUnitId is u1 and "Loaded (ready)" if it is u2. If the SDK is not ready the state is
  // "Loaded (not ready)", whatever ReadyAdUnitId holds.
  if (status == AdUnitLoadStatus::Loaded) {
    state = !sdkReady                     ? "Loaded (not ready)"
            : unit == info->ReadyAdUnitId ? "Loaded (next show)"
                                          : "Loaded (ready)";
  } else {
    // The opposite mismatch: the SDK has an ad although the loader does not record the unit as
    // loaded, so the SDK's view is added after the loader's status.
    state = sdkReady ? fmt::format("{0} \u00b7 MAX ready", NameOf(status)) : NameOf(status);
  }
  return unit + " | " + state;
}

// Gives one count per unit in list order. With three units of which just the second has failed,
// twice, the text is "#1:0 #2:2 #3:0".
std::string FailCountText(const DynamicAdLoader::DebugInfo* info) {
  if (!info || info->AdUnitIds.empty()) return kNotAvailable;
  std::vector<std::string> counts;
  for (size_t i = 0; i < info->AdUnitIds.size(); ++i) {
    // A unit without an entry has no recorded failure and counts as 0. Numbering from 1 matches
    // the "Loaded Slot" labels.
    const int* failures = info->FailureCountMap.Find(info->AdUnitIds[i]);
    counts.push_back(fmt::format("#{0}:{1}", i + 1, failures ? *failures : 0));
  }
  return Join(counts, " ");
}

// "Ads Debugger"

void DebugAdServiceScreen::DrawScreen() {
  // No reload function is passed, so this shows the state at the time of drawing.
  AddLabel("Is Initialised", ManagerFlag(&AdNetworksManager::IsInitialised));
  SimpleButton("Open MaxSDK Debugger", &OpenMediationDebugger);
  const std::pair<AdType, const char*> toggles[] = {{AdType::Interstitial, "Disable Interstitial"},
                                                    {AdType::Rewarded, "Disable Rewarded"},
                                                    {AdType::Banner, "Disable Banner"},
                                                    {AdType::Audio, "Disable Audio"}};
  for (const auto& [type, label] : toggles) {
    // The toggle starts from the remembered state. The capture copies the type under its own name
    // because C++17 does not let a lambda capture a structured binding directly.
    Toggle(label, _isAdsDisabled[type], [this, type = type](bool on) { OnToggle(type, on); });
  }
  SimpleButton("Test Banner", [] {
    if (const auto manager = Manager()) manager->ShowBanner("BK_DEBUGGER");
  });
  SimpleButton("Hide Banner", [] {
    if (const auto manager = Manager()) manager->HideBanner();
  });
}

// Remembers the choice and, the first time an ad service is present, registers the checkers that
// enforce it.
void DebugAdServiceScreen::OnToggle(AdType type, bool disabled) {
  // Recorded before the service is looked up, so a choice made without a service is not lost. If
  // Rewarded is disabled first and the service appears later, the next change of any toggle
  // registers the checkers, and Rewarded is then blocked as well.
  _isAdsDisabled[type] = disabled;
  if (_isSubscribedToAdsAllowChecker) return;
  const Ref<AdService> ads = Ads();
  if (!ads) return;
  _isSubscribedToAdsAllowChecker = true;
  // Registered once and kept: a toggle that is off lets its ads through again.
  const auto allows = [this](AdType kind) {
    // A checker answers whether ads may pass, so it returns the inverse of the stored flag. It
    // reads the flag at each question, which is why later toggles need no new registration.
    return Predicate([this, kind] { return !_isAdsDisabled[kind]; });
  };
  // The four kinds are registered together, whichever toggle was touched, because the guard above
  // ends later calls before they get here.
  ads->AddInterstitialAdsAllowChecker(allows(AdType::Interstitial));
  ads->AddRewardedAdsAllowChecker(allows(AdType::Rewarded));
  ads->AddBannerAdsAllowChecker(allows(AdType::Banner));
  ads->AddAudioAdsAllowChecker(allows(AdType::Audio));
}

// "AD TEST"

void DebugAdTestScreen::DrawScreen() {
  AddLabel("Is Initialised", ManagerFlag(&AdNetworksManager::IsInitialised));
  SimpleButton("Open MaxSDK Debugger", &OpenMediationDebugger);

  OpenHideableArea("Server Ad Unit IDs");
  // Builds a reload function for one identifier field. Just the pointer to the field is captured;
  // the settings are looked up at each reload, so changed identifiers appear without drawing the
  // screen again.
  const auto identifier = [](std::string AdSettings::*field) {
    return [field]() -> std::string {
      const AdSettings* settings = Settings();
      return settings ? OrDash(settings->*field) : kMissing;
    };
  };
  AddLabel("Banner", "", identifier(&AdSettings::bannerIdentifier));
  AddLabel("Inter (Base)", "", identifier(&AdSettings::interIdentifier));
  AddLabel("RV (Base)", "", identifier(&AdSettings::rewardedIdentifier));
  // The multi-unit lists are read by position: entry 0 is shown as High and entry 1 as Medium. A
  // change of order in those lists changes what these labels mean.
  AddLabel("Inter (High)", "", [] { return ListEntry(&AdSettings::multiInterIdentifiers, 0); });
  AddLabel("Inter (Medium)", "", [] { return ListEntry(&AdSettings::multiInterIdentifiers, 1); });
  AddLabel("RV (High)", "", [] { return ListEntry(&AdSettings::multiRewardedIdentifiers, 0); });
  AddLabel("RV (Medium)", "", [] { return ListEntry(&AdSettings::multiRewardedIdentifiers, 1); });
  CloseHideableArea();

  DrawInterstitials();
  DrawRewarded();
}

void DebugAdTestScreen::DrawInterstitials() {
  OpenHideableArea("Inter");
  AddLabel("Last inter triggered", "", [] {
    const auto manager = Manager();
    // A missing manager and a manager with no recorded reason give different results here, the
    // second by way of OrDash.
    return manager ? OrDash(manager->LastInterTriggerReason()) : kNotAvailable;
  });
  // One table drives both the labels below and the test buttons further down, so a placement added
  // here gets both.
  const std::pair<InterNames, const char*> placements[] = {{InterNames::EARLY, "Early"},
                                                           {InterNames::STANDARD, "Standard"},
                                                           {InterNames::MIDGAME, "Midgame"}};
  for (const auto& [placement, name] : placements) {
    AddLabel(std::string("Can Show Interstitial ") + name, "", [placement = placement] {
      std::string reason;
      const auto manager = Manager();
      return manager ? BoolText(manager->IsCanShowInterstitial(placement, reason)) : kNotAvailable;
    });
    // This label asks the manager again instead of sharing the answer of the label above, since
    // each label is reloaded by its own function.
    AddLabel("Reason", "", [placement = placement]() -> std::string {
      std::string reason;
      const auto manager = Manager();
      if (!manager) return kNotAvailable;
      // The reason is shown for a refusal only; when the ad may be shown, whatever the call left
      // in the string is ignored.
      return manager->IsCanShowInterstitial(placement, reason) ? kMissing : OrDash(reason);
    });
  }
  for (int slot = 0; slot < 3; ++slot) {
    AddLabel(fmt::format("Loaded Slot #{}", slot + 1), "", [slot] {
      const auto info = LoaderInfo(false);
      // The pointer refers to the local copy of the info, which lasts for this call; SlotText
      // returns text of its own, so nothing points back to it.
      return SlotText(info ? &*info : nullptr, slot, false);
    });
  }
  AddLabel("Fail counts", "", [] {
    const auto info = LoaderInfo(false);
    return FailCountText(info ? &*info : nullptr);
  });
  for (const auto& [placement, name] : placements) {
    SimpleButton(std::string("Test Interstitial ") + name, [placement = placement] {
      // The placement is requested directly, without asking IsCanShowInterstitial here first, so
      // the labels above explain a result but do not gate the button.
      if (const auto manager = Manager()) manager->ShowInterstitial(placement);
    });
  }
  SimpleButton("Force load Interstitial", [] {
    if (const auto manager = Manager()) manager->ForceLoadInterstitial();
  });
  SimpleButton("Reset Inter fail counts", [] {
    if (const auto manager = Manager()) manager->ResetInterstitialFailureCounts();
  });
  AddLabel("Dynamic Ad V1 enabled", "",
           [] { return SettingsFlag(&AdSettings::isDynamicAdUnitsEnabled); });
  // These flags live outside the screen, so a forced failure stays switched on after the screen is
  // closed until it is toggled off.
  ForceFailToggle(*this, "Inter 1st force fail", DynamicAdLoaderDebug::ForceFailInterstitial0);
  ForceFailToggle(*this, "Inter 2nd force fail", DynamicAdLoaderDebug::ForceFailInterstitial1);
  ForceFailToggle(*this, "Inter 3rd force fail", DynamicAdLoaderDebug::ForceFailInterstitial2);
  AddLabel("Dynamic Ad V2 Inter enabled", "",
           [] { return SettingsFlag(&AdSettings::isInterDynamicAdUnitsV2Enabled); });
  AddLabel("Inter eCPM (V2)", "", [] { return EcpmText(false); });
  CloseHideableArea();
}

void DebugAdTestScreen::DrawRewarded() {
  OpenHideableArea("RV");
  // Two slots are listed here against three for interstitials, in line with the number of
  // force-fail toggles in each section.
  for (int slot = 0; slot < 2; ++slot) {
    AddLabel(fmt::format("Loaded Slot #{}", slot + 1), "", [slot] {
      const auto info = LoaderInfo(true);
      return SlotText(info ? &*info : nullptr, slot, true);
    });
  }
  AddLabel("Fail counts", "", [] {
    const auto info = LoaderInfo(true);
    return FailCountText(info ? &*info : nullptr);
  });
  SimpleButton("Test Rewarded Video", [this] {
    const auto manager = Manager();
    if (!manager) return;
    // The outcome arrives through the callback, which just stores the text. The label below picks
    // it up at its next reload, so the callback need not touch a widget.
    manager->ShowRewardedVideo(AdResultCallback([this](bool rewarded) {
                                 _adShownResult = std::string("Rewarded Video Result: ") +
                                                  (rewarded ? "Success" : "Failed");
                               }),
                               "", false, false);
  });
  // The stored text is passed as the first value too, so a result from before a redraw is visible
  // at once.
  AddLabel("Test Result: ", _adShownResult, [this] { return _adShownResult; });
  AddLabel("Dynamic Ad V2 RV enabled", "",
           [] { return SettingsFlag(&AdSettings::isRewardedDynamicAdUnitsV2Enabled); });
  ForceFailToggle(*this, "Rewarded 1st force fail", DynamicAdLoaderDebug::ForceFailRewarded0);
  ForceFailToggle(*this, "Rewarded 2nd force fail", DynamicAdLoaderDebug::ForceFailRewarded1);
  AddLabel("Rewarded eCPM (V2)", "", [] { return EcpmText(true); });
  CloseHideableArea();
}

// "Audio Ads Tester"

namespace {

Ref<AudioAdsHandler> AudioHandler() { return HandlerOf<AudioAds, AudioAdsHandler>(); }

// The pause between the two steps of a test case, and also the polling interval while a case waits
// for an audio ad to end.
constexpr double kStepSeconds = 0.4;

// Callers choose just whether the request is forced; the remaining arguments are the same for
// every test case.
void ShowInterstitial(bool isForced) {
  if (const auto manager = Manager())
    manager->ShowInterstitialCustom({}, "", -1, -1, -1, -1, isForced);
}

void ShowRewarded() {
  // The result is discarded, because these cases are about the order of the ads and not about the
  // reward.
  if (const auto manager = Manager()) manager->ShowRewardedVideo(AdResultCallback([](bool) {}), "");
}

void PlayIcon() {
  if (const auto handler = AudioHandler()) handler->PlayIconAd();
}

// Each case runs on as a task of its own, so that several may interleave.
void RunCase(const Tracked* owner, int number) {
  StartTask(owner, [number]() -> Routine {
    switch (number) {
      case 1:
        // The full-screen ad is requested first and the icon ad 0.4 seconds later, whether or not
        // the first has finished.
        ShowInterstitial(true);
        co_await RealSeconds{kStepSeconds};
        PlayIcon();
        break;
      case 2:
        PlayIcon();
        co_await RealSeconds{kStepSeconds};
        // Not forced, unlike the other interstitial cases: this one tests a request that follows
        // an icon ad, and its button says that it should fail.
        ShowInterstitial(false);
        break;
      case 3:
        // The loop ends when the ad stops playing or the handler disappears, so a lost handler
        // cannot keep the case waiting. One more step of 0.4 seconds passes before the forced
        // interstitial is requested.
        PlayIcon();
        while (AudioHandler() && AudioHandler()->IsPlaying()) co_await RealSeconds{kStepSeconds};
        co_await RealSeconds{kStepSeconds};
        ShowInterstitial(true);
        break;
      case 4:
        ShowRewarded();
        co_await RealSeconds{kStepSeconds};
        PlayIcon();
        break;
      // Takes case 5, since the screen passes the numbers 1 to 5.
      default:
        PlayIcon();
        co_await RealSeconds{kStepSeconds};
        ShowRewarded();
        break;
    }
  });
}

}  // namespace

// Drawing runs as a routine because the audio handler may not be initialised when the screen
// opens.
void DebugAudioAdsServiceScreen::DrawScreen() { StartRoutine(DrawWhenReady()); }

Routine DebugAudioAdsServiceScreen::DrawWhenReady() {
  // Nothing is drawn until the handler is initialised, and a missing root counts as not yet. The
  // handler that the buttons share is therefore fetched after this wait.
  co_await Until([] {
    const Ref<BriskoMeta> root = Root();
    return root && root->IsMetaComponentInitialized<AudioAdsHandler>();
  });
  OpenHideableArea("Test Cases");
  const char* cases[] = {"Test Inter Before Audio Ad", "Test Inter After Audio Ad (Should Fail)",
                         "Test Inter After Audio Ad Append on AudioAd End",
                         "Test RV Before Audio Ad", "Test RV After Audio Ad"};
  // Captions and cases are tied by position: index 0 runs case 1 and index 4 runs case 5. Moving a
  // caption without moving its case makes the button run the wrong test.
  for (int i = 0; i < 5; ++i) SimpleButton(cases[i], [this, i] { RunCase(this, i + 1); });
  CloseHideableArea();

  OpenHideableArea("Test Buttons");
  SimpleButton("Play Level Complete", [] {
    // Looks up the handler at the tap and reports level 1 as completed.
    if (const auto handler = AudioHandler()) handler->OnLevelComplete(1);
  });
  const Ref<AudioAdsHandler> handler = AudioHandler();
  // Turns a member function of the handler into a button action. The handler is the one fetched at
  // drawing, and it is tested at each tap before the call.
  const auto bound = [handler](void (AudioAdsHandler::*call)()) {
    return [handler, call] {
      if (handler) ((*handler).*call)();
    };
  };
  SimpleButton("Play Icon Sound Ad", bound(&AudioAdsHandler::PlayIconAd));
  SimpleButton("Play Rewarded Sound Ad", bound(&AudioAdsHandler::PlayRewardedIconAd));
  SimpleButton("Play Banner Sound Ad", bound(&AudioAdsHandler::PlayBannerAd));
  SimpleButton("Play Rewarded Banner Sound Ad", bound(&AudioAdsHandler::PlayRewardedBannerAd));
  AddSpacer(20);
  SimpleButton("Stop Sound Ad", bound(&AudioAdsHandler::RemoveIconAd));
  SimpleButton("Stop Rewarded Sound Ad", bound(&AudioAdsHandler::RemoveRewardedIconAd));
  SimpleButton("Stop Banner Sound Ad", bound(&AudioAdsHandler::RemoveBannerAd));
  SimpleButton("Stop Rewarded Banner Sound Ad", bound(&AudioAdsHandler::RemoveRewardedBannerAd));
  CloseHideableArea();
}

// "Audio Ads TEST"

void DebugAATestScreen::DrawScreen() {
  // The screen needs the component, its handler and the handler's configuration. The first that is
  // missing leaves a single status label in place of the whole screen, so the code below can use
  // the configuration without testing it.
  const Ref<AudioAds> component = ConfigOf<AudioAds>();
  const Ref<AudioAdsHandler> handler = component ? component->GetHandler() : nullptr;
  // The cast drops AddLabel's result, so that the label and the return fit in one statement of a
  // function that returns nothing.
  if (!handler) return (void)AddLabel("Status", "AudioAds / Handler not available");
  const Ref<AudioAds> config = handler->GetConfig();
  if (!config) return (void)AddLabel("Status", "AudioAds config not available");

  // Adds a label that starts blank and is filled by reading the handler at each reload. The
  // handler is the one found at drawing.
  const auto live = [this, handler](std::string title,
                                    Callback<std::string(AudioAdsHandler&)> read) {
    AddLabel(std::move(title), "",
             [handler, read]() -> std::string { return handler ? read(*handler) : kNotAvailable; });
  };
  // This helper and the two after it turn a field of the handler's state into a reader for live,
  // one for each field type. The field is read at every reload, not at drawing.
  const auto flag = [](bool AudioAdsHandler::State::*field) {
    return
        [field](AudioAdsHandler& h) -> std::string { return BoolText(h.StateForDebug().*field); };
  };
  const auto number = [](int AudioAdsHandler::State::*field) {
    return [field](AudioAdsHandler& h) { return std::to_string(h.StateForDebug().*field); };
  };
  const auto text = [](std::string AudioAdsHandler::State::*field) {
    return [field](AudioAdsHandler& h) { return h.StateForDebug().*field; };
  };
  using State = AudioAdsHandler::State;

  OpenHideableArea("Status");
  live("Is Initialised",
       [](AudioAdsHandler& h) -> std::string { return BoolText(h.IsInitialized()); });
  live("Is Feature Enabled",
       [](AudioAdsHandler& h) -> std::string { return BoolText(h.IsFeatureEnabled()); });
  live("Is Playing", [](AudioAdsHandler& h) -> std::string { return BoolText(h.IsPlaying()); });
  live("Session Count",
       [](AudioAdsHandler& h) { return std::to_string(h.SessionCountForDebug()); });
  live("Is First Session", flag(&State::_isFirstSession));
  CloseHideableArea();

  OpenHideableArea("Counters");
  live("Interstitials Left To Activate", number(&State::_interstitialsToShowLeftToActivate));
  live("Level Complete Left To Activate", number(&State::_levelCompleteToShowLeftToActivate));
  live("Counter Early", number(&State::_counterEarly));
  live("Counter Midgame", number(&State::_counterMidgame));
  live("Counter Standard", number(&State::_counterStandard));
  CloseHideableArea();

  OpenHideableArea("State");
  live("Is Showing Scheduled", flag(&State::_isShowingScheduled));
  live("Currently Playing Ad Id", text(&State::_currentlyPlayingAdId));
  live("Is Audio Ad Paused", flag(&State::_isAudioAdPaused));
  live("Paused Ad Id", text(&State::_pausedAdId));
  live("Is Other Ad Playing", flag(&State::_isOtherAdPlaying));
  live("Is Waiting For Full Screen Ad", flag(&State::_isWaitingForFullScreenAd));
  CloseHideableArea();

  OpenHideableArea("Config (reference)");
  // These values become text once, at drawing, and do not follow later changes of the
  // configuration. The combined rows put a count and its delay in one label.
  const std::pair<const char*, std::string> fields[] = {
      {"sessionsToApplyAudioAds", std::to_string(config->sessionsToApplyAudioAds)},
      {"interstitialToShowBetweenAds", std::to_string(config->interstitialToShowBetweenAds)},
      {"interstitialToShowForFirstSession",
       std::to_string(config->interstitialToShowForFirstSession)},
      {"interstitialDelay", std::to_string(config->interstitialDelay)},
      {"levelCompletionToShowBetweenAds", std::to_string(config->levelCompletionToShowBetweenAds)},
      {"levelCompletionDelay", std::to_string(config->levelCompletionDelay)},
      {"minLevelToCompleteToShowAudioAds",
       std::to_string(config->minLevelToCompleteToShowAudioAds)},
      {"minLevelToCompleteToShowAudioAdsForFirstSession",
       std::to_string(config->minLevelToCompleteToShowAudioAdsForFirstSession)},
      {"isAutoShowAdsTimerEnabled", BoolText(config->isAutoShowAdsTimerEnabled)},
      {"autoShowAdsTimerInterval", hx::ToText(config->autoShowAdsTimerInterval)},
      {"autoShowAdsTimerMinDelay", hx::ToText(config->autoShowAdsTimerMinDelay)},
      {"earlyInterCount / Delay",
       fmt::format("{0} / {1}", config->earlyInterCount, config->earlyInterDelay)},
      {"midInterCount / Delay",
       fmt::format("{0} / {1}", config->midInterCount, config->midInterDelay)},
      {"standardInterCount / Delay",
       fmt::format("{0} / {1}", config->standardInterCount, config->standardInterDelay)}};
  for (const auto& [name, value] : fields) AddLabel(name, value);
  CloseHideableArea();

  OpenHideableArea("Level Complete Trigger Logic");
  for (const int level : {0, 1, 5, 10}) {
    SimpleButton(fmt::format("OnLevelComplete({})", level), [level] {
      // This goes through the component looked up at the tap, not through the captured handler
      // that the play and remove buttons use.
      if (const auto audio = ConfigOf<AudioAds>()) audio->OnLevelComplete(level);
    });
  }
  CloseHideableArea();

  OpenHideableArea("New Interstitial Logic (placement-based)");
  AddLabel(
      "Info",
      "Early/Mid/Standard counters increment when interstitials with those placements are closed.");
  // The first string is just the caption; the second is the placement that the handler receives,
  // so it must stay as the handler expects it.
  const std::pair<const char*, const char*> closes[] = {
      {"Simulate Early Inter Closed", "earlyinter"},
      {"Simulate Midgame Inter Closed", "midinter"},
      {"Simulate Standard Inter Closed", "standardinter"}};
  for (const auto& [label, placement] : closes) {
    SimpleButton(label, [handler, placement = placement] {
      if (handler) handler->DebugSimulateInterstitialPlacementClosed(placement);
    });
  }
  CloseHideableArea();

  OpenHideableArea("Play / Remove Audio Ads");
  // The table holds pointers to member functions, so an entry has to take no arguments and return
  // nothing. A function with parameters needs a button of its own, as the level tests above have.
  const std::pair<const char*, void (AudioAdsHandler::*)()> calls[] = {
      {"Play Icon Ad", &AudioAdsHandler::PlayIconAd},
      {"Play Rewarded Icon Ad", &AudioAdsHandler::PlayRewardedIconAd},
      {"Play Banner Ad", &AudioAdsHandler::PlayBannerAd},
      {"Play Rewarded Banner Ad", &AudioAdsHandler::PlayRewardedBannerAd},
      {"Remove Icon Ad", &AudioAdsHandler::RemoveIconAd},
      {"Remove Rewarded Icon Ad", &AudioAdsHandler::RemoveRewardedIconAd},
      {"Remove Banner Ad", &AudioAdsHandler::RemoveBannerAd},
      {"Remove Rewarded Banner Ad", &AudioAdsHandler::RemoveRewardedBannerAd}};
  for (const auto& [label, call] : calls) {
    SimpleButton(label, [handler, call = call] {
      if (handler) ((*handler).*call)();
    });
  }
  CloseHideableArea();

  OpenHideableArea("Pause / Resume");
  SimpleButton("Pause Audio Ad", [] {
    // Pausing is asked of the component; the effect can be followed in the "Is Audio Ad Paused"
    // and "Paused Ad Id" labels of the State area.
    if (const auto audio = ConfigOf<AudioAds>()) audio->PauseAudioAd();
  });
  SimpleButton("Resume Audio Ad", [] {
    if (const auto audio = ConfigOf<AudioAds>()) audio->ResumeAudioAd();
  });
  CloseHideableArea();

  OpenHideableArea("Auto Show Ads Timer Logic");
  AddLabel("Info", "Timer runs when isAutoShowAdsTimerEnabled and ad becomes available.");
  live("Timer running",
       [](AudioAdsHandler& h) -> std::string { return BoolText(h.IsAutoShowTimerRunning()); });
  live("Time since app launch (s)",
       [](AudioAdsHandler& h) { return Fixed(h.TimeSinceAppLaunchSecondsForDebug(), 1); });
  live("Next ad in (s)", [](AudioAdsHandler& h) -> std::string {
    const double remaining = h.AutoShowTimerRemainingSecondsForDebug();
    // A negative remaining time shows as the placeholder, while exactly 0 still prints as a
    // number.
    return remaining < 0 ? kMissing : Fixed(remaining, 1);
  });
  // Fixed copies of three configuration values, placed beside the live timer labels for
  // comparison.
  AddLabel("Config: min delay (s)", hx::ToText(config->autoShowAdsTimerMinDelay));
  AddLabel("Config: interval (s)", hx::ToText(config->autoShowAdsTimerInterval));
  AddLabel("Config: enabled", BoolText(config->isAutoShowAdsTimerEnabled));
  CloseHideableArea();
}

// "App Open Ads"

void DebugAppOpenAdsScreen::DrawScreen() {
  // Without a handler just the status label is drawn, even if the component itself exists.
  const Ref<AppOpenAdsHandler> handler = HandlerOf<AppOpenAds, AppOpenAdsHandler>();
  if (!handler) return (void)AddLabel("Status", "AppOpenAds / Handler not available");
  // Accepts const yes-or-no getters of the handler and reads them at each reload, so the status
  // follows the ad while the screen is open.
  const auto live = [this, handler](std::string title, bool (AppOpenAdsHandler::*read)() const) {
    AddLabel(std::move(title), "", [handler, read]() -> std::string {
      return handler ? BoolText(((*handler).*read)()) : kNotAvailable;
    });
  };
  OpenHideableArea("Status");
  live("Enabled", &AppOpenAdsHandler::Enabled);
  live("Is Ready", &AppOpenAdsHandler::IsReady);
  live("Is Showing", &AppOpenAdsHandler::IsShowing);
  live("Is Waiting Cold Start", &AppOpenAdsHandler::IsWaitingColdStart);
  CloseHideableArea();

  // The configuration is looked up separately from the handler. If it is missing this area is left
  // out and the live status above remains. Its values are read once, at drawing.
  if (const Ref<AppOpenAds> config = ConfigOf<AppOpenAds>()) {
    OpenHideableArea("Config");
    AddLabel("enabled", BoolText(config->enabled));
    AddLabel("adUnitId", OrDash(config->adUnitId));
    AddLabel("isAppOpenAdsEnabled", BoolText(config->isAppOpenAdsEnabled));
    AddLabel("isColdLaunchEnabled", BoolText(config->isColdLaunchEnabled));
    AddLabel("isSoftLaunchEnabled", BoolText(config->isSoftLaunchEnabled));
    AddLabel("softLaunchCooldownInSec", std::to_string(config->softLaunchCooldownInSec));
    AddLabel("minAmountOfWakeUpsToActivate", std::to_string(config->minAmountOfWakeUpsToActivate));
    AddLabel("minSessionsToActivate", std::to_string(config->minSessionsToActivate));
    AddLabel("maxAbsenceIntervalInSec", std::to_string(config->maxAbsenceIntervalInSec));
    AddLabel("timeWaitStart", Fixed(config->timeWaitStart, 1));
    CloseHideableArea();
  }
  OpenHideableArea("Actions");
  CloseHideableArea();
}

}  // namespace BriskoSDK::Debugger
