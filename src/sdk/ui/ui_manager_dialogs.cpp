/*
 * Turns popup requests into native dialogs. ShowMessage and ShowDialog only build a button list
 * and pass it to ShowCustom, which wraps the callbacks so that OnDialogClosed runs after them.
 * That records the time in _timeShow and schedules CheckMessageQueue, which starts waiting dialogs
 * one at a time.
 */
#include "platform/dialogs.h"
#include "platform/services.h"
#include "sdk/ui/ui_manager.h"

using namespace hx;

namespace BriskoSDK {

void UIManager::ProcessMobileNativePopupEvent(const MobileNativePopupEventData& request) {
  switch (request.eventType) {
    case UIEventType::ShowNativeCustomPopup:
      return ShowCustom(request.title, request.message, request.actions, request.onDismiss);
    case UIEventType::ShowNativeMessagePopup:
      return ShowMessage(request.title, request.message, request.btText, request.onAction,
                         request.onDismiss);
    case UIEventType::ShowNativeDialogPopup:
      return ShowDialog(request.title, request.message, request.btOne, request.btTwo,
                        request.onActionFirst, request.onActionSecond, request.onDismiss);
    default: return;
  }
}

void UIManager::ShowCustom(const std::string& title, const std::string& message,
                           std::vector<NativePopupAction> actions, Action onDismiss) {
  // The caller's action runs first and the bookkeeping second, so whatever the action does happens
  // before _isShowingNow is cleared.
  const auto thenClose = [onClosed = Action{this, &UIManager::OnDialogClosed}](Action action) {
    return [action, onClosed] {
      action();
      onClosed();
    };
  };
  platform::Dialog dialog{.title = title, .message = message, .onDismiss = thenClose(onDismiss)};
  for (NativePopupAction& button : actions) {
    dialog.buttons.push_back({std::move(button.buttonText), thenClose(button.action)});
  }
  platform::Get<platform::Dialogs>().Show(std::move(dialog));
}

void UIManager::ShowMessage(const std::string& title, const std::string& message,
                            std::string btText, Action onAction, Action onDismiss) {
  ShowCustom(title, message, {{std::move(btText), onAction}}, onDismiss);
}

void UIManager::ShowDialog(const std::string& title, const std::string& message, std::string btOne,
                           std::string btTwo, Action onActionFirst, Action onActionSecond,
                           Action onDismiss) {
  ShowCustom(title, message,
             {{std::move(btOne), onActionFirst}, {std::move(btTwo), onActionSecond}}, onDismiss);
}

void UIManager::OnDialogClosed() {
  _timeShow = Time::Now();
  _isShowingNow = false;
  RunAfter(TIME_DELAY, {this, &UIManager::CheckMessageQueue});
}

void UIManager::CheckMessageQueue() {
  constexpr float kRecheckMargin = 0.1f;
  const auto elapsed = static_cast<float>(Time::Now() - _timeShow);
  if (elapsed <= TIME_DELAY) {
    // The wait is the time already passed plus the margin, so it stays above zero even when the
    // dialog closed just now. With 0.25 s passed, the next check comes 0.35 s later, at about 0.6
    // s, which is beyond TIME_DELAY.
    RunAfter(elapsed + kRecheckMargin, {this, &UIManager::CheckMessageQueue});
  } else if (!_isShowingNow && !_msgQueue.empty()) {
    // Set before the dialog is shown and cleared by OnDialogClosed, so a check in between leaves
    // the rest of the queue waiting.
    _isShowingNow = true;
    _timeShow = Time::Now();
    // Taken off the queue before it runs, so that a callback which reaches the queue does not find
    // the same entry again.
    const Action show = std::move(_msgQueue.front());
    _msgQueue.pop_front();
    show();
  }
}

void UIManager::DrainMessageQueue(const SceneInfo&) {
  // Runs everything that waits without the usual gap. The queue is emptied first, so an entry
  // added during the loop stays for later and cannot disturb the iteration.
  for (const Action& show : std::exchange(_msgQueue, {})) show();
}

}  // namespace BriskoSDK
