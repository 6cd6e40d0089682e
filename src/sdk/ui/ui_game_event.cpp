/*
 * Turns method calls into request records and raises them on this channel. Panel calls meet in
 * Request, while the native popup calls start from PopupRequest and add their own fields. Each
 * record is a local variable, so a listener has to copy whatever it needs after Raise returns.
 */
#include "sdk/ui/ui_game_event.h"

#include "base/log.h"

using namespace hx;

namespace BriskoSDK {
namespace {

// Carries the modal check in boolValue, where UIManager::ProcessUIEvent reads it. With true, a
// PopupModal panel stays open.
PanelData CloseRequest(bool checkModal) {
  auto data = std::make_shared<UIPanelData>();
  data->boolValue = checkModal;
  return data;
}

// Fills what the three dialogs share; fields that a caller leaves alone keep their defaults.
MobileNativePopupEventData PopupRequest(UIEventType type, std::string title, std::string message,
                                        Action onDismiss) {
  MobileNativePopupEventData request;
  request.eventType = type;
  request.title = std::move(title);
  request.message = std::move(message);
  request.onDismiss = std::move(onDismiss);
  return request;
}

// Must pass before panelName is read. Null data is logged and the request dropped.
bool NamesPanel(const PanelData& data) {
  if (!data) Log::Error("A panel request came with neither a name nor data");
  return data != nullptr;
}

}  // namespace

void UIGameEvent::Request(UIEventType type, const std::string& target, PanelData data) {
  const UIEventData request(type, target, std::move(data));
  Raise(&request);
}

void UIGameEvent::OpenPanel(const std::string& name) {
  // A panel opened by name alone gets null data in its Init.
  Request(UIEventType::ShowPanel, name, nullptr);
}

void UIGameEvent::OpenPanel(PanelData data) {
  // The data is copied, not moved, because another argument reads through it and the order in
  // which arguments are evaluated is not fixed.
  if (NamesPanel(data)) Request(UIEventType::ShowPanel, data->panelName, data);
}

void UIGameEvent::SetData(PanelData data) {
  if (NamesPanel(data)) SetData(data->panelName, data);
}

void UIGameEvent::SetData(const std::string& name, PanelData data) {
  Request(UIEventType::SetData, name, std::move(data));
}

void UIGameEvent::ClosePanel(const std::string& name) {
  Request(UIEventType::HidePanel, name, CloseRequest(false));
}

void UIGameEvent::ClosePanelFromBackgroud() {
  // UIManager reads only the flag for this type, not the target.
  Request(UIEventType::HidePanelFromBackground, "", CloseRequest(true));
}

void UIGameEvent::ShowNativeCustomPopup(std::string title, std::string message,
                                        std::vector<NativePopupAction> actions, Action onDismiss) {
  auto request = PopupRequest(UIEventType::ShowNativeCustomPopup, std::move(title),
                              std::move(message), std::move(onDismiss));
  // Each action brings its own text and callback, so the single-button and two-button fields stay
  // unset.
  request.actions = std::move(actions);
  Raise(&request);
}

void UIGameEvent::ShowNativeMessagePopup(std::string title, std::string message, std::string btText,
                                         Action onAction, Action onDismiss) {
  auto request = PopupRequest(UIEventType::ShowNativeMessagePopup, std::move(title),
                              std::move(message), std::move(onDismiss));
  request.btText = std::move(btText);
  request.onAction = std::move(onAction);
  Raise(&request);
}

void UIGameEvent::ShowNativeDialogPopup(std::string title, std::string message, std::string btOne,
                                        std::string btTwo, Action onActionFirst,
                                        Action onActionSecond, Action onDismiss) {
  auto request = PopupRequest(UIEventType::ShowNativeDialogPopup, std::move(title),
                              std::move(message), std::move(onDismiss));
  request.btOne = std::move(btOne);
  request.btTwo = std::move(btTwo);
  request.onActionFirst = std::move(onActionFirst);
  request.onActionSecond = std::move(onActionSecond);
  Raise(&request);
}

}  // namespace BriskoSDK
