#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/record.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_events.h"
#include "meta/panel_names.h"
#include "sdk/ui/animation_tween.h"
#include "sdk/ui/ui_panel.h"

namespace BriskoSDK {

class MetaService;
class UIButtonExtension;

/// The bottom sheet that shows what can be cashed out, or how long that is still away. It turns
/// ready by itself when its countdown ends, and can be dragged down to dismiss it.
class UICashoutController final : public UIPanelController, public hx::DragHandler {
 public:
  using EaseType = AnimationTween::EaseType;

  /// What the sheet is opened with.
  struct UICashoutPanelData final : UIPanelData {
    UICashoutPanelData() : UIPanelData(MetaPanels::kCashoutSheet) {}
    /// The pending form, with the service's balance, cashout time and link.
    explicit UICashoutPanelData(const MetaService& service);

    bool isCashoutReady = false;
    hx::DateTime nextCashoutTime;
    /// For the pending form.
    std::string coinBalanceText;
    /// For the ready form.
    std::string cashoutAmountText = "0";
    std::string cashoutDeepLink;
    // Each runs once the sheet has slid out.
    hx::Action onCashoutClick;
    hx::Action onGetLaterClick;

    void Fields(hx::FieldList& field) override {
      UIPanelData::Fields(field);
      field("isCashoutReady", isCashoutReady)("coinBalanceText", coinBalanceText);
      field("cashoutAmountText", cashoutAmountText)("cashoutDeepLink", cashoutDeepLink);
    }
  };

  static constexpr const char* TweenKey = "BottomSheet";

  hx::Ref<UIPanel> _panel;
  /// It is open where it is when the controller is created.
  hx::Ref<hx::UiRect> _sheetRect;
  hx::Ref<AnimationTween> _animationTween;
  hx::Ref<hx::Object> _cashoutReadyContent;
  hx::Ref<hx::Object> _cashoutPendingContent;
  hx::Ref<hx::Label> _totalEarningsText;
  hx::Ref<hx::Label> _coinBalanceText;
  hx::Ref<hx::Label> _countdownText;
  hx::Ref<UIButtonExtension> _cashoutButton;
  hx::Ref<UIButtonExtension> _getLaterButton;

  float _animationDuration = 0.3f;
  EaseType _showEaseType = EaseType::EaseOut;
  EaseType _hideEaseType = EaseType::EaseIn;
  /// The share of its height by which the sheet must be dragged down to go.
  float _dismissThreshold = 0.3f;

  /// What stands before an amount: "€" for "eur", "SEK " for a code without a known sign.
  static std::string GetCurrencySymbol(std::string_view code);

  void Init(const PanelData& data) override;
  void SetData(const PanelData& data) override;

  bool IsAnimating() const { return _isAnimating; }
  /// Slides out and closes.
  void Dismiss();
  void OnCashoutButtonClicked();
  void OnGetLaterButtonClicked();

  void OnCreate() override;
  void OnBeginDrag(hx::PointerEvent& event) override;
  void OnDrag(hx::PointerEvent& event) override;
  void OnEndDrag(hx::PointerEvent& event) override;

 private:
  void UpdateUI();
  void CachePositions();
  void SlideIn();
  void SlideOut(hx::Action onComplete);
  void SnapToOpen();
  void SlideTo(hx::Vec2 position, float duration, EaseType ease, hx::Action onComplete = {});
  void ClosePanel();

  hx::TimeSpan TimeLeft() const;
  void StartCountdownIfNeeded();
  void StopCountdown() { _countdown.Stop(); }
  hx::Routine RunCountdown();
  void RefreshFromService();

  std::shared_ptr<UICashoutPanelData> _data;
  hx::Vec2 _openPosition{0};
  hx::Vec2 _closedPosition{0};
  float _sheetHeight = 0;
  bool _isDragging = false;
  bool _isAnimating = false;
  hx::RoutineHandle _countdown;
};

}  // namespace BriskoSDK
