#pragma once

#include <map>
#include <string>

#include "platform/ad_mediation.h"
#include "standin/ads/ad_art.h"
#include "standin/common/stand_in.h"

namespace standin {

/// How one ad unit behaves.
struct AdUnitBehaviour {
  /// "fill", "fail" or "silent". Read when the answer is due.
  std::string load = "fill";
  double delaySeconds = 0;
  /// "display", "fail", "failThenHidden", "silent", or "neverHidden", which reports the display and
  /// nothing after it.
  std::string show = "display";
  double revenue = 0.004;
  /// When empty, the creatives take turns.
  std::string creativeId;

  void Fields(hx::FieldList& field) {
    field("load", load)("delaySeconds", delaySeconds)("show", show)("revenue", revenue);
    field("creativeId", creativeId);
  }
  void Check() const {
    RequireOneOf("load", load, {"fill", "fail", "silent"});
    RequireOneOf("show", show, {"display", "fail", "failThenHidden", "silent", "neverHidden"});
    RequireAtLeast("delaySeconds", delaySeconds, 0);
    RequireAtLeast("revenue", revenue, 0);
  }
};

struct MediationOptions {
  Answering initialize;
  /// By ad-unit id.
  hx::OrderedMap<AdUnitBehaviour> units;
  AdUnitBehaviour otherUnits;
  /// Real seconds until an interstitial can be closed, and until a video's reward is earned.
  double interstitialSeconds = 1;
  double rewardedSeconds = 3;
  double bannerRefreshSeconds = 30;

  void Fields(hx::FieldList& field) {
    field("initialize", initialize)("units", units)("otherUnits", otherUnits);
    field("interstitialSeconds", interstitialSeconds)("rewardedSeconds", rewardedSeconds);
    field("bannerRefreshSeconds", bannerRefreshSeconds);
  }
  void Check() const {
    RequireAtLeast("interstitialSeconds", interstitialSeconds, 0);
    RequireAtLeast("rewardedSeconds", rewardedSeconds, 0);
    // Else a banner is loaded again on every frame.
    RequireAbove("bannerRefreshSeconds", bannerRefreshSeconds, 0);
  }
};

/// Serves drawn test ads. The action {"expire": ID} takes a unit's loaded ad away without a word.
class AdMediation final : public StandInWith<MediationOptions>, public platform::AdMediation {
 public:
  using Format = platform::AdFormat;
  using Text = const std::string&;

  void Initialize(const std::vector<std::string>& adUnitIds) override;
  void SetVerboseLogging(bool enabled) override {
    Record("SetVerboseLogging", {{"enabled", enabled}});
  }
  void SetUserId(Text userId) override { Record("SetUserId", {{"userId", userId}}); }
  void SetDoNotSell(bool doNotSell) override { Record("SetDoNotSell", {{"value", doNotSell}}); }
  void SetHasUserConsent(bool hasConsent) override {
    Record("SetHasUserConsent", {{"value", hasConsent}});
  }
  void SetExtraParameter(Text key, Text value) override {
    Record("SetExtraParameter", {{key, value}});
  }
  void ShowDebugger() override;

  void SetUnitParameter(Format format, Text adUnitId, Text key, Text value) override;
  void SetLocalUnitParameter(Format format, Text adUnitId, Text key, Text value) override;
  void Load(Format format, Text adUnitId) override;
  bool IsReady(Format format, Text adUnitId) const override;
  void Show(Format format, Text adUnitId, Text placement) override;

  // The banner: ad_mediation_banner.cpp
  void CreateBanner(Text adUnitId, platform::BannerPosition position) override;
  void SetBannerWidth(Text adUnitId, float width) override;
  void SetBannerBackground(Text adUnitId, hx::Color color) override;
  void SetBannerPlacement(Text adUnitId, Text placement) override;
  void ShowBanner(Text adUnitId) override;
  void HideBanner(Text adUnitId) override;
  float AdaptiveBannerHeight(float width) const override;

  void Perform(const hx::Json& action) override;

 private:
  struct Unit {
    Format format = Format::Interstitial;
    /// Null while nothing is loaded.
    platform::AdInfo ad;
    const Creative* creative = nullptr;
    int loads = 0;
    int shows = 0;
  };
  struct BannerView {
    std::string adUnitId;
    std::string placement;
    platform::BannerPosition position{};
    bool isVisible = false;
    bool isPaidFor = false;
    hx::Ref<hx::Object> overlay;
    hx::RoutineHandle refresh;
  };

  const AdUnitBehaviour& BehaviourOf(Text adUnitId) const;
  hx::Routine AnswerLoad(Format format, std::string adUnitId);
  void Fill(Format format, Text adUnitId);
  void Present(Format format, Text adUnitId, Text placement);
  static platform::AdInfo WithPlacement(const platform::AdInfo& ad, Text placement);
  hx::Routine RefreshBanner();
  void DrawBanner();

  std::map<std::string, Unit> _units;
  BannerView _banner;
  int _fills = 0;
  bool _isInitialized = false;
};

}  // namespace standin
