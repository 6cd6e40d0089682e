// The multi-row widget's stack of rows: scrolling it behind the mask, and showing all of it.

#include "base/numbers.h"
#include "engine/ui/layout.h"
#include "meta/animate.h"
#include "meta/widgets/panel_widget_controller.h"

using namespace hx;

namespace BriskoSDK {

void PanelWidgetController::TakeStackRectangles() {
  _currentFocusIndex = 0;
  if (_itemsLayout) _itemsLayoutRect = _itemsLayout->Rectangle();
  if (_itemsLayoutRect && _itemHeight > 0.0001f) {
    _currentFocusIndex =
        ClampToRows(RoundToInt(_itemsLayoutRect->AnchoredPosition().y / _itemHeight));
  }
  if (_maskContainer) _maskRect = _maskContainer->Get<UiRect>();
  if (_maskRect) _maskInitialHeight = _maskRect->Height();
}

void PanelWidgetController::UpdateExtensionArea() {
  const bool isShown = RowCount() > 1;
  const float height = isShown ? kExtensionHeight : 0;
  if (_extensionArea) _extensionArea->Owner().SetActive(isShown);
  if (_maskRect) _maskRect->SetAnchoredPosition({_maskRect->AnchoredPosition().x, -height});
  if (_imageBackground) _imageBackground->SetSize(kVertical, kCollapsedHeight + height);
}

void PanelWidgetController::ExtendsContainer(bool extends) {
  if (!_maskRect || !_itemsLayoutRect || !_parentRect || extends == _isContainerExtended) return;
  _isContainerExtended = extends;
  CancelDrag();
  if (_extensionArea) SetScale(_extensionArea->Owner(), kVertical, extends ? 1 : -1);
  extends ? Extend() : Collapse();
  UpdateNotificationVisibility();
}

void PanelWidgetController::Extend() {
  if (_maskInitialHeight <= 0) _maskInitialHeight = _maskRect->Height();
  // Caught on its way back, the card must still return to where it came from.
  if (!_isAnimatingWidgetPosition) _widgetAnchoredPositionBeforeExtend = TargetPosition();

  _itemsLayoutRect->RebuildLayoutNow();
  float height = _itemsLayoutRect->PreferredHeight();
  if (height <= 0) height = std::max(_maskInitialHeight, RowCount() * _itemHeight);
  StartExtension(height, {0, 0}, {_widgetAnchoredPositionBeforeExtend.x, Centre().y});
}

void PanelWidgetController::Collapse() {
  if (_widgetFocusManager && _widgetFocusManager->GetCurrentFocusedIndex() >= 0) {
    _currentFocusIndex = _widgetFocusManager->GetCurrentFocusedIndex();
  }
  StartExtension(kCollapsedHeight, {0, _itemHeight * _currentFocusIndex},
                 _widgetAnchoredPositionBeforeExtend);
}

void PanelWidgetController::StartExtension(float height, Vec2 layoutPosition, Vec2 widgetPosition) {
  for (RoutineHandle* animation : {&_maskResize, &_itemsMove, &_widgetMove}) animation->Stop();
  _maskResize = StartRoutine(AnimateMaskHeight(_maskRect->Height(), height));
  _itemsMove = StartRoutine(AnimateItemsAnchoredPosition(layoutPosition, _extendAnimationDuration));
  _widgetMove = StartRoutine(AnimateWidgetAnchoredPosition(widgetPosition));
}

// Open or closed, or on its way, the card goes where it is going at the new size.
void PanelWidgetController::OnScreenResized() {
  if (!IsPlaced() || !_widgetRect || !_parentRect || !IsHeldInPlace()) {
    return CoinCardController::OnScreenResized();
  }
  _widgetMove.Stop();
  _isAnimatingWidgetPosition = false;
  _widgetAnchoredPositionBeforeExtend = RestingPosition();
  const Vec2 resting = _widgetAnchoredPositionBeforeExtend;
  SettleAt(_isContainerExtended ? Vec2(resting.x, Centre().y) : resting);
}

void PanelWidgetController::SetItemFocus(int index) {
  if (_isContainerExtended || !_itemsLayoutRect) return;
  _itemsMove.Stop();
  _itemsMove = StartRoutine(FocusItemAndWait(index));
}

Routine PanelWidgetController::FocusItemAndWait(int index) {
  _itemsMove.Stop();
  _currentFocusIndex = ClampToRows(index);
  if (_itemsLayoutRect) co_await AnimateItemsLayoutOffset(_currentFocusIndex);
}

Routine PanelWidgetController::AnimateItemsLayoutOffset(int index) {
  return AnimateItemsAnchoredPosition({_itemsLayoutRect->AnchoredPosition().x, _itemHeight * index},
                                      _focusAnimationDuration);
}

Routine PanelWidgetController::AnimateItemsAnchoredPosition(Vec2 to, float duration) {
  return Animate(duration, [this, from = _itemsLayoutRect->AnchoredPosition(), to](float share) {
    _itemsLayoutRect->SetAnchoredPosition(glm::mix(from, to, share));
  });
}

// `from` is the mask's own height, `to` that of the rows with the rim.
Routine PanelWidgetController::AnimateMaskHeight(float from, float to) {
  return Animate(_extendAnimationDuration, [this, from, to](float share) {
    const float height = glm::mix(from, to - kRimHeight, share);
    _maskRect->SetSize(kVertical, height);
    const float extension = RowCount() > 1 ? kExtensionHeight : 0;
    if (_imageBackground) _imageBackground->SetSize(kVertical, height + kRimHeight + extension);
  });
}

Routine PanelWidgetController::AnimateWidgetAnchoredPosition(Vec2 to) {
  _isAnimatingWidgetPosition = true;
  const Vec2 from = _widgetRect->AnchoredPosition();
  co_await Animate(_extendAnimationDuration,
                   [this, from, to](float share) { SettleAt(glm::mix(from, to, share)); });
  _isAnimatingWidgetPosition = false;
}

}  // namespace BriskoSDK
