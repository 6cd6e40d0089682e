#pragma once

#include <optional>
#include <set>
#include <vector>

#include "meta/panel_names.h"
#include "meta/widgets/coin_card_controller.h"
#include "meta/widgets/panel_widget_item.h"
#include "meta/widgets/widget_focus_manager.h"

namespace hx {
class VerticalLayout;
}

namespace BriskoSDK {

class UIGameEvent;

/// The multi-row widget: a floating card with rows for the balance, the booster and the cashout.
/// Collapsed, it scrolls to the row that the focus manager chooses; extended, it shows them all.
class PanelWidgetController final : public CoinCardController {
 public:
  /// Opens the widget and applies the settings' row toggles again.
  struct PanelWidgetData final : UIPanelData {
    PanelWidgetData() : UIPanelData(MetaPanels::kMultiRowWidget) {}
  };

  static constexpr Traits kTraits{.WIDGET_POSITION_KEY = "WidgetUIPosition",
                                  .WIDGET_POSITION_RELATIVE_KEY = "WidgetUIPositionRelative",
                                  .dragMargin = 50,
                                  .HIDDEN_Y_POSITION = 0,
                                  .VISIBLE_Y_POSITION = 60,
                                  .balanceNumber = "widgetCoinBalance",
                                  .addedNumber = "widgetNewCoinBalance"};
  static constexpr float CASHOUT_CHECK_INTERVAL = 1;

  // The background's measures: the expand control lies above the mask, and a rim below it.
  static constexpr float kCollapsedHeight = 200;
  static constexpr float kExtensionHeight = 50;
  static constexpr float kRimHeight = 13;

  PanelWidgetController() : CoinCardController(kTraits) {}

  hx::Ref<UIGameEvent> _uiEvent;
  /// Rows that the settings switch off are taken out.
  std::vector<hx::Ref<PanelWidgetItem>> _items;
  hx::Ref<hx::VerticalLayout> _itemsLayout;
  hx::Ref<hx::Object> _maskContainer;
  /// The expand control; upside down while collapsed.
  hx::Ref<hx::UiRect> _extensionArea;
  /// Counts the rows' news while collapsed.
  hx::Ref<NotificationIcon> _notificationIcon;
  hx::Ref<WidgetFocusManager> _widgetFocusManager;
  hx::Ref<hx::Label> _debugStateText;
  bool _showDebugState = false;

  float _itemHeight = 200;
  float _focusAnimationDuration = 0.3f;
  float _extendAnimationDuration = 0.25f;

  // Rows and taps: panel_widget_controller.cpp

  void Init(const PanelData& data) override;
  void SetDebugStateVisible(bool isVisible);
  void ToggleDebugState() { SetDebugStateVisible(!_showDebugState); }

  void OnCreate() override;
  void OnFrame() override;
  void OnPointerUp(hx::PointerEvent& event) override;

  // Extending and scrolling: panel_widget_extension.cpp

  void ToggleExtendsContainer() { ExtendsContainer(!_isContainerExtended); }
  void ExtendsContainer(bool extends);
  hx::Routine FocusItemAndWait(int index);

  // Focus and badges: panel_widget_focus.cpp

  hx::Ref<WidgetFocusManager> GetWidgetFocusManager() const { return _widgetFocusManager; }
  std::set<int> GetActiveWidgetIndices() const;
  /// The number on the card's badge.
  int GetActiveNonDefaultCoinWidgetCount() const;
  void TestWidgetFocusScenario(int scenario);

 private:
  int RowCount() const { return static_cast<int>(_items.size()); }
  int ClampToRows(int index) const { return std::max(std::min(index, RowCount() - 1), 0); }
  static std::optional<WidgetType> TypeOf(const PanelWidgetItem& item);
  bool IsRowEnabled(std::optional<WidgetType> type) const;
  void ApplyWidgetItemToggles();
  void OnBalanceUpdated(const BalanceData& balance);

  void OnWidgetClicked(hx::Vec2 screenPoint) override;
  hx::Ref<PanelWidgetItem> RowAt(hx::Vec2 screenPoint) const;
  void OpenCashoutSheet();
  void UpdateImageBackgroundPosition(hx::Vec2 position) override;
  bool IsHeldInPlace() const override { return _isContainerExtended || _isAnimatingWidgetPosition; }
  void OnScreenResized() override;

  void TakeStackRectangles();
  void UpdateExtensionArea();
  void Extend();
  void Collapse();
  void SetItemFocus(int index);
  void StartExtension(float height, hx::Vec2 layoutPosition, hx::Vec2 widgetPosition);
  hx::Routine AnimateMaskHeight(float from, float to);
  hx::Routine AnimateItemsAnchoredPosition(hx::Vec2 to, float duration);
  hx::Routine AnimateWidgetAnchoredPosition(hx::Vec2 to);
  hx::Routine AnimateItemsLayoutOffset(int index);

  void InitializeFocusManager();
  std::vector<ActiveWidgetState> ActiveStates() const;
  bool IsNews(const ActiveWidgetState& state) const;
  void UpdateNotificationVisibility();
  void OnCashoutDataUpdated(const CashoutDataInfo& cashout);
  hx::Routine CheckCashoutAvailableRoutine();

  hx::Ref<hx::UiRect> _itemsLayoutRect;
  hx::Ref<hx::UiRect> _maskRect;
  float _maskInitialHeight = 0;
  int _currentFocusIndex = -1;

  bool _isContainerExtended = false;
  bool _isAnimatingWidgetPosition = false;
  hx::Vec2 _widgetAnchoredPositionBeforeExtend{0};
  hx::RoutineHandle _maskResize;
  hx::RoutineHandle _itemsMove;
  hx::RoutineHandle _widgetMove;

  bool _wasCashoutReady = false;
  hx::RoutineHandle _cashoutWatcher;
};

}  // namespace BriskoSDK
