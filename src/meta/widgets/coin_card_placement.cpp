// Where a coin card rests, how it gets there, and how the player moves it.

#include <utility>

#include "engine/storage/stored.h"
#include "engine/ui/screen_fit.h"
#include "meta/animate.h"
#include "meta/widgets/coin_card_controller.h"
#include "sdk/ui/ui_safe_area.h"

using namespace hx;

namespace BriskoSDK {
namespace {

// Damping only creeps up on its target, so a card this near is put there outright.
constexpr float kArrivalDistance = 0.01f;

std::string Key(const char* stem, const char* suffix) { return std::string(stem) + suffix; }

}  // namespace

void CoinCardController::OnCreate() {
  ResetCoinLabel();
  if (_widgetObject) {
    // Stays hidden until SlideInAnimation, so that the card is not seen before it has its place.
    _widgetObject->SetActive(false);
    _widgetRect = _widgetObject->Get<UiRect>();
    // Null whenever _widgetRect is, which lets later checks of _parentRect stand for both.
    _parentRect = _widgetRect ? _widgetRect->Parent() : nullptr;
  }
  if (_parentSafeArea) {
    _parentSafeArea->OnSafeAreaChanged.Add(this, &CoinCardController::OnSafeAreaChanged);
  }
  ScreenFit::Resized(Refit::Content).Add(this, &CoinCardController::OnScreenResized);
}

void CoinCardController::OnStart() {
  // For other users _isInitialized stays false, and OnFrame leaves the card alone.
  if (IsBKUser() && _parentRect) StartRoutine(InitializePositionAfterLayout());
}

/// The positions at which the whole card is inside its parent.
Rect CoinCardController::Range() const {
  const Rect& parent = _parentRect->LocalRect();
  const Rect& card = _widgetRect->LocalRect();
  // A parent from -500 to 500 and a card from -100 to 100 about its pivot leave -400 to 400.
  return Rect::FromCorners(parent.Min() - card.Min(), parent.Max() - card.Max());
}

// Held to the screen, which may be shorter than the one that the place was meant for.
Vec2 CoinCardController::RestingPosition() const {
  // SavePosition writes its values together, so this one key tells whether a place was saved.
  const bool isStored = Stored::Has(Key(_traits.WIDGET_POSITION_KEY, "_y"));
  const Vec2 position = isStored ? LoadSavedPosition() : DefaultPosition();
  return {position.x, Clamp(position.y, Range().Min().y, Range().Max().y)};
}

Vec2 CoinCardController::DefaultPosition() const {
  const Vec2 min = Range().Min();
  const Vec2 max = Range().Max();
  if (!_metaService) return min + Vec2(0, INITIAL_OFFSET_FROM_BOTTOM);
  const MetaSettings& settings = _metaService->Settings();
  // The margin counts inwards from the chosen end: with heights from -800 to 800 and a margin of
  // 40, top gives 760 and bottom -760.
  return {settings.IsWidgetRight ? max.x : min.x,
          settings.IsWidgetTop ? max.y - settings.widgetMargin : min.y + settings.widgetMargin};
}

Vec2 CoinCardController::LoadSavedPosition() const {
  const Rect range = Range();
  // The stored x only tells the side; the edge itself comes from the present width. A missing x
  // equals the centre and so means right.
  const float x = Stored::GetFloat(Key(_traits.WIDGET_POSITION_KEY, "_x"), Centre().x);
  const std::string fromBottom = Key(_traits.WIDGET_POSITION_RELATIVE_KEY, "_fromBottom");
  // The distance from the bottom is preferred because it survives a change of height: 150 is -650
  // above a bottom of -800, and -450 above one of -600.
  return {x < Centre().x ? range.Min().x : range.Max().x,
          Stored::Has(fromBottom) ? range.y + Stored::GetFloat(fromBottom)
                                  : Stored::GetFloat(Key(_traits.WIDGET_POSITION_KEY, "_y"))};
}

void CoinCardController::SavePosition(Vec2 position) const {
  Stored::SetFloat(Key(_traits.WIDGET_POSITION_KEY, "_x"), position.x);
  Stored::SetFloat(Key(_traits.WIDGET_POSITION_KEY, "_y"), position.y);
  Stored::SetFloat(Key(_traits.WIDGET_POSITION_RELATIVE_KEY, "_fromBottom"),
                   position.y - Range().y);
  Stored::Flush();
}

Routine CoinCardController::InitializePositionAfterLayout() {
  // Range needs the parent's final size, so the layout gets two rebuilds, each with a frame to
  // take effect.
  for (int frame = 0; frame < 2; ++frame) {
    _parentRect->RebuildLayoutNow();
    co_await NextFrame{};
    // The card may be gone after any wait, hence a check here and one before the slide.
    if (!_widgetRect) co_return;
  }
  SettleAt(RestingPosition());
  // Set before the delay, so that a resize during it already moves the target.
  _isInitialized = true;
  co_await Seconds{INITIAL_DELAY_TIME};
  if (_widgetRect) co_await SlideInAnimation();
}

Routine CoinCardController::SlideInAnimation() {
  // Set before the card appears: OnFrame and presses must leave the position to the animation.
  _isSlidingIn = true;
  _widgetObject->SetActive(true);
  // From off the edge to the target, which a change of the screen's size may move meanwhile.
  const float side = _targetPosition.x < Centre().x ? -1 : 1;
  co_await Animate(SLIDE_ANIMATION_TIME, [this, side](float share) {
    // With a width of 200 and a target at -400, the card starts at -600 and is at -450 when the
    // share is 0.75.
    _widgetRect->SetAnchoredPosition(_targetPosition +
                                     Vec2(side * _widgetRect->Width() * (1 - share), 0));
  });
  // Also mirrors the images again, in case a resize moved the target during the slide.
  SettleAt(_targetPosition);
  _isSlidingIn = false;
}

// Position and target change together, or OnFrame would glide the card back; the velocity goes
// too, so that no old momentum carries on.
void CoinCardController::SettleAt(Vec2 position) {
  _widgetRect->SetAnchoredPosition(position);
  _targetPosition = position;
  _velocity = Vec2(0);
  UpdateImageBackgroundPosition(position);
}

void CoinCardController::OnSafeAreaChanged() {
  // Only the target moves, so OnFrame glides the card there, unlike the jump after a resize.
  if (_isInitialized && !_isSlidingIn) _targetPosition = RestingPosition();
}

void CoinCardController::OnScreenResized() {
  // Before it is placed, its first placement reads the new size.
  if (!_isInitialized || !_widgetRect || !_parentRect) return;
  const Vec2 resting = RestingPosition();
  if (_isSlidingIn) {
    // The animation reads the target at each step and ends there by itself.
    _targetPosition = resting;
  } else if (_isDragging) {
    // The card keeps its side and its height, and the drag goes on from the pointer's next
    // position, since the pointer's pixels are not those of the old size.
    const Rect range = Range();
    const float y = Clamp(_targetPosition.y, range.Min().y + _traits.dragMargin,
                          range.Max().y - _traits.dragMargin);
    SettleAt({_targetPosition.x < Centre().x ? range.Min().x : range.Max().x, y});
    _isDragRebased = false;
  } else {
    SettleAt(resting);
  }
}

void CoinCardController::OnFrame() {
  if (!_isInitialized || _isSlidingIn || !_widgetRect || IsHeldInPlace()) return;
  const Vec2 position = _widgetRect->AnchoredPosition();
  if (position == _targetPosition) return;
  if (glm::distance(position, _targetPosition) <= kArrivalDistance)
    return SettleAt(_targetPosition);
  // Limits the speed by limiting how far ahead the damping aims: 1000 at 0.05 seconds allows 50
  // units. The default, infinity, aims at the target itself.
  const Vec2 reachable = MoveTowards(position, _targetPosition, _maxSpeed * _smoothTime);
  _widgetRect->SetAnchoredPosition(
      SmoothDamp(position, reachable, _velocity, _smoothTime, Time::Delta()));
}

void CoinCardController::OnPointerDown(PointerEvent& event) {
  if (_isSlidingIn || !_parentRect || IsHeldInPlace()) return;
  // Clears _hasDragged, which the release after a drag leaves set; otherwise the next tap would
  // count as a drag.
  CancelDrag();
  _isDragging = true;
  _dragStartPosition = _parentRect->ScreenToLocal(event.position);
  _isDragRebased = true;
  // Making the present place the target stops a glide under the finger.
  _widgetStartPosition = _targetPosition = _widgetRect->AnchoredPosition();
}

// The card goes to the pointer's half of the screen.
void CoinCardController::OnDrag(PointerEvent& event) {
  if (!_isDragging || IsHeldInPlace()) return;
  _hasDragged = true;
  const Vec2 pointer = _parentRect->ScreenToLocal(event.position);
  if (!std::exchange(_isDragRebased, true)) {
    _dragStartPosition = pointer;
    _widgetStartPosition = _targetPosition;
  }
  const Vec2 min = Range().Min() + Vec2(0, _traits.dragMargin);
  const Vec2 max = Range().Max() - Vec2(0, _traits.dragMargin);
  // The height follows the pointer's movement, not its place: a card at -300 pressed at -280 goes
  // to -200 when the pointer reaches -180.
  const float y = _widgetStartPosition.y + pointer.y - _dragStartPosition.y;
  // The lower bound is applied last, so it wins where the margins leave no room between the two.
  _targetPosition = {pointer.x < Centre().x ? min.x : max.x, std::max(std::min(y, max.y), min.y)};
  UpdateImageBackgroundPosition(_targetPosition);
}

void CoinCardController::OnPointerUp(PointerEvent& event) {
  const bool isTap = std::exchange(_isDragging, false) && !_hasDragged;
  // The target and not the card's present place, as the glide towards it may still be under way.
  if (_parentRect) SavePosition(_targetPosition);
  if (isTap) OnWidgetClicked(event.position);
}

void CoinCardController::CancelDrag() {
  _isDragging = _hasDragged = false;
  _velocity = Vec2(0);
}

void CoinCardController::SetScale(Object& object, Axis axis, float scale) {
  Vec3 scales = object.LocalScale();
  scales[axis] = scale;
  object.SetLocalScale(scales);
}

}  // namespace BriskoSDK
