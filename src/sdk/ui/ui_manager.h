#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "sdk/ui/ui_game_event.h"
#include "sdk/ui/ui_panel.h"

namespace BriskoSDK {

class AnimationTween;
class UIButtonExtension;
class UIButtonManager;

/// Holds the kit's panels and carries out the requests of the `UIGameEvent` in `eventItems`: the
/// stack of open panels, the dimmed cover below the top one, and native dialogs.
class UIManager final : public GameEventListener {
 public:
  /// The alpha of a dimmed cover.
  static constexpr float FADE_VALUE = 0.4f;
  /// The seconds between one native dialog and a deferred next.
  static constexpr float TIME_DELAY = 0.3f;

  hx::Ref<UIButtonManager> _uiButtonManager;
  /// An image among the panels, moved to just below the top one.
  hx::Ref<hx::Object> _backCover;
  /// The loading cover. Built from a template, since input blockers are copies of it.
  hx::Ref<hx::Object> _frontCover;
  /// Its children are the reused panels.
  hx::Ref<hx::Object> _panelContainer;
  hx::Ref<hx::Object> _blockerContainer;
  /// Optional; shown with the loading cover.
  hx::Ref<hx::Object> _coverLoading;
  /// Panels that are copied for each opening: built from templates, outside `_panelContainer`.
  std::vector<hx::Ref<UIPanel>> _containerTemplates;
  hx::Ref<AnimationTween> _animationTween;

  // Panels

  /// Returns the opened panel, which for a template is its copy.
  hx::Ref<UIPanel> OpenPanel(hx::Ref<UIPanel> container, const hx::Action& OnOpen);
  /// Also hands `data` to the panel's `Init`.
  hx::Ref<UIPanel> OpenPanel(std::string_view containerName, const PanelData& data,
                             const hx::Action& OnOpen);
  void ShowPanel(std::string_view name, const PanelData& data) { OpenPanel(name, data, {}); }
  /// No panel means the top one, and a template its topmost open copy.
  void ClosePanel(hx::Ref<UIPanel> container, bool checkModal);
  void HidePanel(std::string_view name, bool fromBackground);
  /// Closes the top panel, but only while the back cover is fully dimmed.
  void HidePanelFromBackground(bool fromBackground);
  void CloseAllPanels();
  void HideAllPanels() { CloseAllPanels(); }
  void SetData(std::string_view name, const PanelData& data);

  /// A reused panel or a template, open or not; never a copy.
  hx::Ref<UIPanel> GetPanelByName(std::string_view name) const;
  hx::Ref<UIPanel> GetTopOpenedPanel(bool ShouldOnlyCheckFull) const;
  /// The stack, bottom first.
  std::vector<hx::Ref<UIPanel>> OpenedPanels() const;
  /// Sends `OnBehind` to every open panel.
  void UpdateOpenedContainers();
  static void ExpandAndStretchRect(hx::Object& object);

  // Covers

  /// Fades an object's image to `target`, or out, replacing a fade of it that is running.
  void ShowFade(hx::Ref<hx::Object> object, bool show, float target, float duration,
                hx::Action OnComplete, bool useUnscaledTime);
  void ShowLoadingCover(bool isShow, const std::string& loadingText, hx::Action OnComplete);
  /// Puts up or takes down the invisible input blocker named `targetId`.
  void ShowFrontCover(bool isShow, const std::string& targetId);
  /// Switches the back cover on as an invisible input blocker, or off.
  void ShowBackCover(bool isShow);

  // Native dialogs

  void ShowCustom(const std::string& title, const std::string& message,
                  std::vector<NativePopupAction> actions, hx::Action onDismiss);
  void ShowMessage(const std::string& title, const std::string& message, std::string btText,
                   hx::Action onAction, hx::Action onDismiss);
  void ShowDialog(const std::string& title, const std::string& message, std::string btOne,
                  std::string btTwo, hx::Action onActionFirst, hx::Action onActionSecond,
                  hx::Action onDismiss);

  void ProcessUIEvent(const UIEventData& request);
  void ProcessMobileNativePopupEvent(const MobileNativePopupEventData& request);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnEventRaised(const GameEventData* eventData, const hx::Action& OnComplete) override;

 private:
  static constexpr float kFadeSeconds = 0.2f;

  hx::Ref<UIPanel> TopmostCopyOf(const UIPanel& source) const;
  void DimBehindTopPanel(const UIPanel& closed);
  void LogSmartButtonClick(UIButtonExtension& button);

  void OnDialogClosed();
  void CheckMessageQueue();
  void DrainMessageQueue(const hx::SceneInfo& scene);

  std::vector<hx::Ref<UIPanel>> _containers;
  std::vector<hx::Ref<UIPanel>> _openedContainers;
  /// Dialogs that wait for the one on screen. At present none is ever deferred.
  std::deque<hx::Action> _msgQueue;
  double _timeShow = -1000;
  bool _isShowingNow = false;
};

}  // namespace BriskoSDK
