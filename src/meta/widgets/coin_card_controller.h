#pragma once

#include <cstdint>

#include "engine/ui/label.h"
#include "engine/ui/pointer_events.h"
#include "meta/meta_service.h"
#include "sdk/ui/ui_panel.h"

namespace BriskoSDK {

class UISafeArea;

/// What the two floating coin cards share. A card slides in at the left or right edge, can be
/// dragged, and remembers its place; new coins rise above it on a label, and count into its balance
/// when that has gone down again. Positions are those of the card in its parent.
class CoinCardController : public UIPanelController,
                           public hx::PressHandler,
                           public hx::DragHandler {
 public:
  enum class CoinLabelState { Hidden, Showing, Visible, Hiding };

  static constexpr float INITIAL_OFFSET_FROM_BOTTOM = 30;
  static constexpr float INITIAL_DELAY_TIME = 0.5f;
  static constexpr float SLIDE_ANIMATION_TIME = 0.3f;

  hx::Ref<MetaService> _metaService;
  hx::Ref<GameShell::GSUINumberManager> _numberManager;
  hx::Ref<UISafeArea> _parentSafeArea;
  /// The card, anchored at its parent's pivot.
  hx::Ref<hx::Object> _widgetObject;
  /// Drawn for the left edge, and mirrored on the right.
  hx::Ref<hx::UiRect> _imageBackground;
  hx::Ref<hx::Label> _newCoinAmountLabel;

  float _smoothTime = 0.05f;
  float _maxSpeed = std::numeric_limits<float>::infinity();
  float _coinLabelShowDuration = 2;
  float _coinLabelAnimationTime = 0.3f;
  float _punchScaleAmount = 1.2f;
  float _punchAnimationTime = 0.2f;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPointerDown(hx::PointerEvent& event) override;
  void OnDrag(hx::PointerEvent& event) override;
  void OnPointerUp(hx::PointerEvent& event) override;

 protected:
  /// The constants in which the two cards differ.
  struct Traits {
    const char* WIDGET_POSITION_KEY;
    const char* WIDGET_POSITION_RELATIVE_KEY;
    /// How far a drag stays away from the top and the bottom.
    float dragMargin;
    // The added-coins label's two heights.
    float HIDDEN_Y_POSITION;
    float VISIBLE_Y_POSITION;
    // The ids of the named numbers.
    const char* balanceNumber;
    const char* addedNumber;
  };

  explicit CoinCardController(const Traits& traits) : _traits(traits) {}

  virtual void OnWidgetClicked(hx::Vec2 screenPoint) = 0;
  /// Mirrors what must face the other way when the card is at `position`.
  virtual void UpdateImageBackgroundPosition(hx::Vec2 position) = 0;
  /// While this holds, the card neither takes presses nor follows its target.
  virtual bool IsHeldInPlace() const { return false; }
  /// Puts the card where a launch at the screen's new size would have it, without a glide: at its
  /// resting place, or where a drag that goes on has it.
  virtual void OnScreenResized();

  // Placement: coin_card_placement.cpp

  bool IsBKUser() const { return _metaService && _metaService->IsBKUser(); }
  hx::Vec2 Centre() const { return _parentRect->LocalRect().Center(); }
  hx::Vec2 TargetPosition() const { return _targetPosition; }
  /// Where it rests at the screen's present size. Only once the card is placed.
  hx::Vec2 RestingPosition() const;
  bool IsPlaced() const { return _isInitialized; }
  void CancelDrag();
  /// Puts the card at `position` and leaves it there.
  void SettleAt(hx::Vec2 position);
  static void SetScale(hx::Object& object, hx::Axis axis, float scale);

  // The added-coins label: coin_card_label.cpp

  /// Adds to the label's amount.
  void AddCoins(int64_t coins);
  /// Raises the label, or keeps it up for longer. Without `hasNewCoins`, a hidden label stays down
  /// and the balance shows at once.
  void AnnounceBalance(int64_t balance, bool hasNewCoins);

  hx::Ref<hx::UiRect> _widgetRect;
  hx::Ref<hx::UiRect> _parentRect;

 private:
  hx::Rect Range() const;
  hx::Vec2 DefaultPosition() const;
  hx::Vec2 LoadSavedPosition() const;
  void SavePosition(hx::Vec2 position) const;
  hx::Routine InitializePositionAfterLayout();
  hx::Routine SlideInAnimation();
  void OnSafeAreaChanged();

  void ResetCoinLabel();
  void SetNumber(const char* id, int64_t value) const;
  void ShowLatestBalance();
  void RestartCoinLabel(hx::Routine routine);
  hx::Routine MoveCoinLabel(float from, float to);
  hx::Routine CoinLabelShowAndHoldRoutine();
  hx::Routine CoinLabelVisibleRoutine();
  hx::Routine CoinLabelHideRoutine();
  hx::Routine PunchScaleRoutine();

  Traits _traits;

  bool _isInitialized = false;
  bool _isSlidingIn = false;
  bool _isDragging = false;
  bool _hasDragged = false;
  hx::Vec2 _dragStartPosition{0};
  /// False from a change of the screen's size until the drag's next step starts afresh from there.
  bool _isDragRebased = true;
  hx::Vec2 _widgetStartPosition{0};
  hx::Vec2 _targetPosition{0};
  hx::Vec2 _velocity{0};

  CoinLabelState _coinLabelState = CoinLabelState::Hidden;
  int64_t _latestCoinBalance = 0;
  int64_t _accumulatedCoinAmount = 0;
  hx::RoutineHandle _coinLabelRoutine;
};

}  // namespace BriskoSDK
