#pragma once

#include <memory>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "sdk/offers/bonus_panel_data.h"
#include "sdk/ui/ui_panel.h"

namespace hx {
class Animator;
}

namespace BriskoSDK {

class AdService;
class Analytics;
class LoadingView;
class RewardBonus;
class RewardBonusHandler;
class UIButtonExtension;
class UIGameEvent;

/// What both bonus popups share: no interstitial while one is open, a claim button that waits for a
/// loaded video, the offer analytics, and claim and close. The popups derive the typed form below.
class BonusPopupController : public UIPanelController {
 public:
  static constexpr int MaxRetryFetchAdCount = 20;
  static constexpr int RetryInterval = 2000;

  hx::Ref<hx::Label> _coinAmountLabel;
  hx::Ref<LoadingView> _loadingView;
  hx::Ref<hx::Object> _errorRect;
  hx::Ref<hx::Object> _prizeRect;
  hx::Ref<AdService> _adService;
  hx::Ref<UIGameEvent> _uiEvent;
  hx::Ref<RewardBonus> _rewardBonus;
  hx::Ref<Analytics> _analytics;
  hx::Ref<hx::Button> _closeButton;
  hx::Ref<UIButtonExtension> _claimButton;
  /// Swallows every touch while a claim or a dismissal runs.
  hx::Ref<hx::Object> _raycastBlocker;
  /// Optional; given a "Hide" trigger when the popup closes.
  hx::Ref<hx::Animator> _animator;

  /// The claim button's binding.
  void OnClickClaim();
  /// The interstitial veto: no interstitial while a bonus popup is open.
  bool IsCanShowAds() const;
  bool IsRewardedReady() const { return _rewardedReady; }
  int RewardedRetryCount() const { return _rewardedRetryCount; }

  void OnEnable() override { HandleEnable(); }
  void OnDisable() override { HandleDisable(); }

 protected:
  virtual CoinAmount GetCoinAmount() const = 0;
  virtual void Claim(hx::Callback<void(bool)> callback) = 0;
  virtual void OnCloseButtonClicked() = 0;
  virtual void HandleEnable();
  virtual void HandleDisable();
  virtual std::string GetAnalyticsOfferType() const { return "unknown"; }
  virtual void OnCoinAmountChanged(float amount);
  virtual void OnClaim(bool isSuccess);
  /// The panel's own name, by which it is closed.
  virtual const char* PanelName() const = 0;

  /// Starts a showing: the claim button waits for a video again, and the enable step binds anew.
  void BeginShowing();
  void ClosePanel();
  void SetRaycastBlocker(bool shown);
  /// The handler, or none when the kit has none: then every step that needs it is skipped.
  hx::Ref<RewardBonusHandler> Handler() const;
  /// The amount label's text from a format that came from configuration.
  void ShowAmount(const std::string& format, float amount);

  void LogEventOfferShown() const { LogOfferEvent("offer_shown"); }
  void LogEventOfferTapped() const { LogOfferEvent("offer_tapped"); }
  void LogEventOfferClaimed() const { LogOfferEvent("offer_claimed"); }
  void LogEventOfferDismissed() const { LogOfferEvent("offer_dismissed"); }

 private:
  void LogOfferEvent(const std::string& name) const;
  void StartCheckingAds();
  hx::Routine CheckRewardedLoop();
  void UpdateClaimButton(bool ready);
  void UpdateVisualState(bool forceErrorState);
  void StopCheckingAds();

  CoinAmount _boundAmount;
  hx::RoutineHandle _adCheck;
  int _rewardedRetryCount = 0;
  bool _rewardedReady = false;
  bool _prizeValueReady = false;
};

/// A bonus popup opened with a `T`.
template <std::derived_from<UIPanelData> T>
class UIPopupBonusPanelControllerBase : public BonusPopupController {
 public:
  void Init(const PanelData& data) override {
    if (!data) return;
    const auto record = Expect<T>(data);
    if (!record) return;
    BonusPanelData = record;
    BeginShowing();
  }

 protected:
  CoinAmount GetCoinAmount() const override {
    return BonusPanelData ? BonusPanelData->coinAmount : nullptr;
  }
  const char* PanelName() const override { return T::kPanelName; }
  /// The whole part of the amount shown now.
  int WholeAmount() const {
    return BonusPanelData ? static_cast<int>(BonusPanelData->coinAmount->Value()) : 0;
  }

  /// The record of the current showing; none before the first.
  std::shared_ptr<T> BonusPanelData;
};

}  // namespace BriskoSDK
