#pragma once

#include <map>

#include "ads/ad_service.h"
#include "debugtools/debugger/debug_screen.h"

// The QA screens of advertising.

namespace BriskoSDK::Debugger {

/// Shows whether ads run, opens the mediation's debugger, and vetoes ads by type.
class DebugAdServiceScreen final : public AutoRegisterDebugScreen {
 public:
  int SortOrder() const override { return 2; }
  std::string DefaultScreenName() const override { return "Ads Debugger"; }

 protected:
  void DrawScreen() override;

 private:
  void OnToggle(AdService::AdType type, bool disabled);

  std::map<AdService::AdType, bool> _isAdsDisabled{{AdService::AdType::Interstitial, false},
                                                   {AdService::AdType::Rewarded, false},
                                                   {AdService::AdType::Banner, false},
                                                   {AdService::AdType::Audio, false}};
  bool _isSubscribedToAdsAllowChecker = false;
};

/// The waterfalls, placement decisions and test shows of interstitials and rewarded videos.
class DebugAdTestScreen final : public DebugScreen {
 public:
  void SetupScreenInfo() { SetupScreenInfoAs("AD TEST"); }

 protected:
  void DrawScreen() override;

 private:
  void DrawInterstitials();
  void DrawRewarded();

  std::string _adShownResult = "____";
};

/// Timed cases that race audio ads against full-screen ads, and the audio ads by hand.
class DebugAudioAdsServiceScreen final : public AutoRegisterDebugScreen {
 public:
  int SortOrder() const override { return 1; }
  std::string DefaultScreenName() const override { return "Audio Ads Tester"; }

 protected:
  void DrawScreen() override;

 private:
  hx::Routine DrawWhenReady();
};

/// The audio-ads handler's state, counters and settings.
class DebugAATestScreen final : public DebugScreen {
 public:
  void SetupScreenInfo() { SetupScreenInfoAs("Audio Ads TEST"); }

 protected:
  void DrawScreen() override;
};

class DebugAppOpenAdsScreen final : public DebugScreen {
 public:
  void SetupScreenInfo() { SetupScreenInfoAs("App Open Ads"); }

 protected:
  void DrawScreen() override;
};

/// A waterfall slot as "unit | state", or the dash.
std::string SlotText(const DynamicAdLoader::DebugInfo* info, int slot, bool isRewarded);
/// "#1:0 #2:3", or "N/A".
std::string FailCountText(const DynamicAdLoader::DebugInfo* info);

}  // namespace BriskoSDK::Debugger
