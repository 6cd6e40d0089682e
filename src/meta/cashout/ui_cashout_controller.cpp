/*
 * Drives the cashout sheet, which slides up from below, can be dragged down to dismiss it, and
 * shows either a ready or a pending form. `SetData` stores the record, fills the form and measures
 * the sheet; the slides depend on those measures. The pending form runs a countdown, which at its
 * end builds a ready record from the service and passes it through `SetData` again. `_isAnimating`
 * keeps drags and buttons out while the sheet moves.
 */
#include "meta/cashout/ui_cashout_controller.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "base/text.h"
#include "meta/close_panel.h"
#include "meta/meta_service.h"
#include "meta/meta_service_utilities.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/ui/ui_button_extension.h"

using namespace hx;

namespace BriskoSDK {
namespace {

constexpr std::pair<std::string_view, std::string_view> kCurrencySymbols[] = {
    {"CAD", "C$"}, {"JPY", "¥"}, {"AUD", "A$"}, {"CNY", "¥"}, {"USD", "$"},
    {"KRW", "₩"},  {"EUR", "€"}, {"GBP", "£"},  {"INR", "₹"}, {"BRL", "R$"}};

std::string FormatCountdown(TimeSpan left) {
  // Total hours keep whole days in the count: 1 day, 2 hours and 5 minutes give "26h 5m". Under an
  // hour it is "45m 10s".
  const int32_t hours = TruncateToInt(left.TotalHours());
  return hours > 0 ? fmt::format("{}h {}m", hours, left.Minutes())
                   : fmt::format("{}m {}s", left.Minutes(), left.Seconds());
}

}  // namespace

// Fills in the time, balance and link. Readiness, the amount and the callbacks are for the caller
// to set, as `RefreshFromService` does.
UICashoutController::UICashoutPanelData::UICashoutPanelData(const MetaService& service)
    : UICashoutPanelData() {
  nextCashoutTime = service.CurrentCashoutData().nextCashoutTime.ToLocal();
  coinBalanceText = ToText(service.CurrentBalance().coinBalance);
  cashoutDeepLink = service.CurrentCashoutData().cashoutDeepLink;
}

std::string UICashoutController::GetCurrencySymbol(std::string_view code) {
  for (const auto& [known, symbol] : kCurrencySymbols) {
    // "usd" finds "$" too. An unknown code stands in for its symbol, with a space before the
    // amount: "CHF 12.50".
    if (EqualsIgnoreCase(code, known)) return std::string(symbol);
  }
  return std::string(code) + " ";
}

void UICashoutController::OnCreate() {
  if (_cashoutButton && _cashoutButton->button) {
    _cashoutButton->button->onClick.Add(this, &UICashoutController::OnCashoutButtonClicked);
  }
  if (_getLaterButton && _getLaterButton->button) {
    _getLaterButton->button->onClick.Add(this, &UICashoutController::OnGetLaterButtonClicked);
  }
  // Read before any slide or drag has moved the sheet; all later positions are derived from it.
  if (_sheetRect) _openPosition = _sheetRect->AnchoredPosition();
}

void UICashoutController::Init(const PanelData& data) {
  // `SetData` ignores a wrong record silently, so the error is logged here, before anything
  // changes or moves.
  if (!std::dynamic_pointer_cast<UICashoutPanelData>(data)) {
    return BriskoMeta::LogError("UICashoutController: Invalid data type provided");
  }
  _isDragging = false;
  // Must come before `SlideIn`, which starts from the closed position measured here.
  SetData(data);
  SlideIn();
}

void UICashoutController::SetData(const PanelData& data) {
  auto record = std::dynamic_pointer_cast<UICashoutPanelData>(data);
  if (!record) return;
  // From here on `_data` is set, as `UpdateUI` and the countdown need it to be.
  _data = std::move(record);
  UpdateUI();
}

void UICashoutController::UpdateUI() {
  const bool isReady = _data->isCashoutReady;
  if (_cashoutReadyContent) _cashoutReadyContent->SetActive(isReady);
  if (_cashoutPendingContent) _cashoutPendingContent->SetActive(!isReady);
  if (isReady) {
    if (_totalEarningsText) _totalEarningsText->SetText(_data->cashoutAmountText);
  } else {
    if (_coinBalanceText) _coinBalanceText->SetText(_data->coinBalanceText);
    StartCountdownIfNeeded();
  }
  if (_cashoutButton) _cashoutButton->SetInteractableState(isReady);
  if (_getLaterButton) _getLaterButton->Owner().SetActive(isReady);
  // Comes last, because the contents switched above decide the height.
  CachePositions();
}

// For every new record, since the two forms need not be equally high.
void UICashoutController::CachePositions() {
  if (!_sheetRect) return;
  // Without this the height would still be that of the previous form.
  _sheetRect->RebuildLayoutNow();
  _sheetHeight = _sheetRect->Height();
  // The sheet is closed one full height below its open place: open at y = 0 and 800 high, it rests
  // at -800.
  _closedPosition = _openPosition - Vec2(0, _sheetHeight);
}

// Moving

void UICashoutController::SlideIn() {
  if (!_sheetRect) return;
  _sheetRect->SetAnchoredPosition(_closedPosition);
  SlideTo(_openPosition, _animationDuration, _showEaseType);
}

void UICashoutController::SlideOut(Action onComplete) {
  SlideTo(_closedPosition, _animationDuration, _hideEaseType, std::move(onComplete));
}

void UICashoutController::SnapToOpen() {
  // Takes half the time of a full slide, as the sheet is already partly open.
  SlideTo(_openPosition, _animationDuration / 2, _showEaseType);
}

void UICashoutController::SlideTo(Vec2 position, float duration, EaseType ease, Action onComplete) {
  // `onComplete` must run even with nothing to move, or the panel would never close.
  if (!_sheetRect) return onComplete();
  if (!_animationTween) {
    // Without a tween service the sheet jumps to its place.
    _sheetRect->SetAnchoredPosition(position);
    return onComplete();
  }
  _isAnimating = true;
  const auto move = [this](Vec3 now) { _sheetRect->SetAnchoredPosition(Vec2(now)); };
  const auto arrive = [this, onComplete] {
    // Cleared first, so that `onComplete` finds the sheet at rest.
    _isAnimating = false;
    onComplete();
  };
  // Starts from where the sheet is now, so a dragged sheet goes on without a jump.
  _animationTween->AnimateVector3(TweenKey, Vec3(_sheetRect->AnchoredPosition(), 0),
                                  Vec3(position, 0), duration, {this, move}, {this, arrive}, ease);
}

void UICashoutController::Dismiss() { SlideOut({this, &UICashoutController::ClosePanel}); }

void UICashoutController::ClosePanel() { ClosePanelOrHide(_panel, Owner()); }

// A drag that begins during a slide is ignored to its end, even if the slide finishes meanwhile.
void UICashoutController::OnBeginDrag(PointerEvent&) { _isDragging = !_isAnimating && _sheetRect; }

void UICashoutController::OnDrag(PointerEvent& event) {
  if (!_isDragging) return;
  const float y = _sheetRect->AnchoredPosition().y + event.delta.y;
  // The sheet can't be pulled above its open place or sideways: from 10 below, a move of 30 up
  // stops at the open place.
  _sheetRect->SetAnchoredPosition({_openPosition.x, std::min(y, _openPosition.y)});
}

void UICashoutController::OnEndDrag(PointerEvent&) {
  // Also resets the flag, so one drag is settled once.
  if (!std::exchange(_isDragging, false)) return;
  const float lowered = _openPosition.y - _sheetRect->AnchoredPosition().y;
  // With a height of 800 and a threshold of 0.25, the sheet must be more than 200 down to be
  // dismissed; at exactly 200 it goes back up.
  lowered > _sheetHeight* _dismissThreshold ? Dismiss() : SnapToOpen();
}

// Buttons

void UICashoutController::OnCashoutButtonClicked() {
  // A second press during the slide would otherwise run the callback twice.
  if (_isAnimating) return;
  SlideOut([this] {
    // The callback runs once the sheet is down, then the panel closes, and the link opens last.
    if (_data) _data->onCashoutClick();
    ClosePanel();
    MetaServiceUtilities::TryOpenDeepLink(_data ? _data->cashoutDeepLink : "");
  });
}

void UICashoutController::OnGetLaterButtonClicked() {
  if (_isAnimating) return;
  SlideOut([this] {
    if (_data) _data->onGetLaterClick();
    ClosePanel();
  });
}

// Countdown

TimeSpan UICashoutController::TimeLeft() const {
  // Zero or negative once the time has come.
  return _data->nextCashoutTime.ToLocal() - WallClock::LocalNow();
}

void UICashoutController::StartCountdownIfNeeded() {
  // A new record may arrive while the old countdown still runs; two would write to the same text.
  StopCountdown();
  if (TimeLeft() > TimeSpan{} && Owner().IsActive()) _countdown = StartRoutine(RunCountdown());
}

Routine UICashoutController::RunCountdown() {
  while (_countdownText && TimeLeft() > TimeSpan{}) {
    // Worked out from the clock at each pass, so late frames don't add up to an error.
    _countdownText->SetText(FormatCountdown(TimeLeft()));
    co_await Seconds{1};
  }
  if (_countdownText) _countdownText->SetText("0s");
  // The record may have been replaced by a ready one during the wait.
  if (!_data->isCashoutReady) RefreshFromService();
}

void UICashoutController::RefreshFromService() {
  const Ref<MetaService> service = BriskoMeta::GetServiceStatic<MetaService>();
  if (!service) return BriskoMeta::LogError("MetaService not found");

  const EarningsDataInfo& earnings = service->CurrentEarningsData();
  const auto ready = std::make_shared<UICashoutPanelData>(*service);
  // Readiness follows from the countdown having run out; the service isn't asked for it.
  ready->isCashoutReady = true;
  ready->cashoutAmountText =
      GetCurrencySymbol(earnings.userCurrencyCode) + earnings.userCurrencyAmount;
  // The callbacks belong to whoever opened the panel, and the service doesn't know them, so they
  // are carried over from the old record.
  ready->onCashoutClick = _data->onCashoutClick;
  ready->onGetLaterClick = _data->onGetLaterClick;
  // Not `Init`: the open sheet changes its form in place, without sliding in again.
  SetData(ready);
}

}  // namespace BriskoSDK
