#pragma once

#include <vector>

#include "debugtools/debugger/frame_screens.h"
#include "debugtools/debugger/screen_registry.h"
#include "sdk/ui/ui_game_event.h"
#include "sdk/ui/ui_panel.h"

namespace BriskoSDK::Debugger {

/// What the debugger panel is made of: its screen templates and the empty shell that screen
/// classes are attached to.
class DebuggerScreenData final : public hx::Asset {
 public:
  std::vector<hx::Template> staticScreenTemplates;
  std::vector<hx::Template> customScreenTemplates;
  /// An object with a scroll view, whose content receives the widgets.
  hx::Template _defaultScreenTemplate;
};

/// The panel "PanelDebugger": a stack of screens with the home screen at the bottom. In a build
/// without the debugger it removes itself as soon as it is created.
class UIPanelDebuggerController final : public UIPanelController {
 public:
  static constexpr const char* kPanelName = "PanelDebugger";

  hx::Ref<DebuggerScreenData> _debuggerData;
  hx::Ref<WidgetCollectionData> _widgetCollectionData;
  hx::Ref<hx::Label> _screenNameText;
  hx::Ref<hx::Button> _backButton;
  /// Holds the screen on top.
  hx::Ref<hx::Object> _root;
  /// Where hidden screens wait.
  hx::Ref<hx::Object> _hiddenRoot;
  hx::Template _homeTemplate;
  /// Shown exactly while the panel is open.
  hx::Ref<hx::Object> _canvas;

  void OnCreate() override;
  void Init(const PanelData& data) override;

  void Open();
  /// Hides the panel; the panel manager is not told.
  void Close();
  bool IsOpen() const { return _canvas && _canvas->IsActiveSelf(); }
  bool IsHomeScreen() const { return _screenStack.size() < 2; }

  void Push(DebugScreen& screen);
  /// On the home screen closes the panel. Does not draw the screen below again.
  hx::Ref<DebugScreen> Pop();
  void ShowScreen(DebugScreen& screen);
  void SetScreenVisible(DebugScreen& screen, bool visible);

  const std::vector<hx::Ref<DebugScreen>>& ScreenStack() const { return _screenStack; }
  /// Every screen that was built: the home screen, the QA group's members, then the listed ones.
  std::vector<hx::Ref<DebugScreen>> AllScreens() const;

 private:
  void InitializeDebugScreens();
  std::vector<hx::Ref<DebugScreen>> CreateSelfInstantiatedScreens();
  std::vector<hx::Ref<DebugScreen>> CreateQAScreens();
  void OnHomeButtonClicked(DebugScreen& screen);
  void AddTemplates(const std::vector<hx::Template>& templates, std::string_view warning,
                    std::vector<hx::Ref<DebugScreen>>& into);

  template <class T>
  hx::Ref<T> CreateScreenFromDefault() {
    if (!_debuggerData || !_debuggerData->_defaultScreenTemplate) return nullptr;
    hx::Object& shell = hx::Instantiate(_debuggerData->_defaultScreenTemplate, {.parent = _root});
    T& screen = shell.Add<T>();
    screen.SetupScreenInfo();
    if constexpr (!std::is_same_v<T, DebugSdkQaScreen>) screen.Initialize(nullptr);
    SetScreenVisible(screen, false);
    return screen;
  }

  std::vector<hx::Ref<DebugScreen>> _screenStack;
  std::vector<hx::Ref<DebugScreen>> _allScreens;
  bool _isInitialized = false;
  AutoRegisterDebugScreenRegistry _screenRegistry;
};

/// Looks for the controller beside it, and says so when there is none.
class UIPanelDebugger final : public hx::Component {
 public:
  void OnCreate() override;
};

/// Opens the debugger, once the kit has started. Removes itself in a build without the debugger.
class DebugPanelAccessButton final : public hx::Component {
 public:
  hx::Ref<UIGameEvent> _uiGameEvent;
  hx::Ref<hx::Button> _button;
  void OnCreate() override;
};

}  // namespace BriskoSDK::Debugger
