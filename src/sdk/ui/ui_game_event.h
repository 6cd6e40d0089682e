#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "sdk/ui/game_event.h"
#include "sdk/ui/ui_panel_data.h"

namespace BriskoSDK {

/// What a UI request asks for.
enum class UIEventType {
  ShowPanel,
  HidePanel,
  HidePanelFromBackground,
  HideAllPanels,
  SetData,
  ShowNativeCustomPopup,
  ShowNativeMessagePopup,
  ShowNativeDialogPopup,
};

/// A request that concerns a panel.
struct UIEventData final : GameEventData {
  UIEventData(UIEventType type, std::string target, PanelData data)
      : EventType(type), TargetName(std::move(target)), AdditionalData(std::move(data)) {}

  UIEventType EventType;
  std::string TargetName;
  PanelData AdditionalData;
};

/// A button of a native dialog.
struct NativePopupAction {
  std::string buttonText;
  hx::Action action;
};

/// A request for a native dialog. Its type says which of the button fields apply.
struct MobileNativePopupEventData final : GameEventData {
  UIEventType eventType = UIEventType::ShowNativeCustomPopup;
  std::string title;
  std::string message;
  std::string btText;
  hx::Action onAction;
  hx::Action onDismiss;
  std::string btOne;
  std::string btTwo;
  hx::Action onActionFirst;
  hx::Action onActionSecond;
  std::vector<NativePopupAction> actions;
};

/// The one channel on which panels and native dialogs are asked for. The panel manager has carried
/// a request out by the time its call returns.
class UIGameEvent final : public GameEvent {
 public:
  void OpenPanel(const std::string& name);
  /// Opens the panel that the record names.
  void OpenPanel(PanelData data);
  template <std::derived_from<UIPanelData> T>
  void OpenPanel(T data) {
    OpenPanel(std::make_shared<T>(std::move(data)));
  }

  /// Hands a panel new data, whether it is open or not.
  void SetData(PanelData data);
  void SetData(const std::string& name, PanelData data);
  template <std::derived_from<UIPanelData> T>
  void SetData(T data) {
    SetData(std::make_shared<T>(std::move(data)));
  }

  /// A name that no panel has, such as the empty one, closes whichever panel is on top.
  void ClosePanel(const std::string& name);
  /// For a tap on the dimmed background: closes the top panel unless it is modal.
  void ClosePanelFromBackgroud();

  void ShowNativeCustomPopup(std::string title, std::string message,
                             std::vector<NativePopupAction> actions, hx::Action onDismiss);
  void ShowNativeMessagePopup(std::string title, std::string message, std::string btText,
                              hx::Action onAction, hx::Action onDismiss);
  void ShowNativeDialogPopup(std::string title, std::string message, std::string btOne,
                             std::string btTwo, hx::Action onActionFirst, hx::Action onActionSecond,
                             hx::Action onDismiss);

 private:
  void Request(UIEventType type, const std::string& target, PanelData data);
};

}  // namespace BriskoSDK
