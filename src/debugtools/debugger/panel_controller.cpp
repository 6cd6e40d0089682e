#include "debugtools/debugger/panel_controller.h"

#include <algorithm>

#include "debugtools/debugger/debugger_utilities.h"
#include "debugtools/debugger/log_console.h"
#include "debugtools/screens/ad_screens.h"
#include "debugtools/screens/feature_screens.h"
#include "debugtools/screens/fraud_screens.h"
#include "debugtools/screens/system_screens.h"
#include "engine/scene/object.h"
#include "sdk/core/brisko_meta.h"

using namespace hx;

namespace BriskoSDK::Debugger {
namespace {

using LogType = DebuggerUtilities::LogType;

template <class T>
void AppendIf(std::vector<Ref<DebugScreen>>& list, const Ref<T>& screen) {
  if (screen) list.emplace_back(*screen);
}

}  // namespace

void UIPanelDebuggerController::OnCreate() {
  if (!DebuggerUtilities::IsDebuggerEnabled()) return Destroy(Owner());
  if (_widgetCollectionData) WidgetFactory::Initialize(*_widgetCollectionData);
}

void UIPanelDebuggerController::Init(const PanelData& data) {
  UIPanelController::Init(data);
  // Without the debugger the panel is on its way out from the moment it was first shown.
  if (!DebuggerUtilities::IsDebuggerEnabled()) return;
  InitializeDebugScreens();
  Open();
}

void UIPanelDebuggerController::Open() {
  if (_canvas) _canvas->SetActive(true);
  if (_root) _root->SetActive(true);
}

void UIPanelDebuggerController::Close() {
  if (_canvas) _canvas->SetActive(false);
  if (_root) _root->SetActive(false);
}

void UIPanelDebuggerController::Push(DebugScreen& screen) {
  if (!_screenStack.empty() && _screenStack.back()) SetScreenVisible(*_screenStack.back(), false);
  SetScreenVisible(screen, true);
  _screenStack.emplace_back(screen);
  screen.OnScreenShow();
}

Ref<DebugScreen> UIPanelDebuggerController::Pop() {
  if (IsHomeScreen()) {
    Close();
    return nullptr;
  }
  const Ref<DebugScreen> popped = _screenStack.back();
  _screenStack.pop_back();
  if (popped) SetScreenVisible(*popped, false);
  if (_screenStack.back()) SetScreenVisible(*_screenStack.back(), true);
  return popped;
}

void UIPanelDebuggerController::ShowScreen(DebugScreen& screen) {
  if (!IsOpen()) Open();
  Push(screen);
}

void UIPanelDebuggerController::SetScreenVisible(DebugScreen& screen, bool visible) {
  if (!visible) {
    screen.OnScreenHide();
    screen.Owner().SetActive(false);
    if (_hiddenRoot) screen.Owner().SetParent(_hiddenRoot);
    return;
  }
  screen.Owner().SetActive(true);
  if (_root) screen.Owner().SetParent(_root);
  if (_screenNameText) _screenNameText->SetText(screen.ScreenName());
}

std::vector<Ref<DebugScreen>> UIPanelDebuggerController::AllScreens() const { return _allScreens; }

void UIPanelDebuggerController::AddTemplates(const std::vector<Template>& templates,
                                             std::string_view warning,
                                             std::vector<Ref<DebugScreen>>& into) {
  for (const Template& source : templates) {
    if (!source) {
      DebuggerUtilities::Log(warning, LogType::Warning);
      continue;
    }
    Object& copy = Instantiate(source, {.parent = _root});
    const Ref<DebugScreen> screen = copy.GetInChildren<DebugScreen>(Search::IncludeInactive);
    if (!screen) continue;
    into.push_back(screen);
    SetScreenVisible(*screen, false);
  }
}

void UIPanelDebuggerController::InitializeDebugScreens() {
  if (_isInitialized && !_screenStack.empty()) return;
  _isInitialized = true;

  std::vector<Ref<DebugScreen>> screens;
  if (_debuggerData) {
    AddTemplates(_debuggerData->staticScreenTemplates, "Found a null Screen template skipping it",
                 screens);
    AddTemplates(_debuggerData->customScreenTemplates,
                 "Found a null custom screen template skipping it", screens);
  }
  const std::vector<Ref<DebugScreen>> discovered = CreateSelfInstantiatedScreens();
  screens.insert(screens.end(), discovered.begin(), discovered.end());
  const std::vector<Ref<DebugScreen>> qaScreens = CreateQAScreens();
  screens.insert(screens.end(), qaScreens.begin(), qaScreens.end());
  std::vector<Ref<DebugScreen>> home;
  std::copy_if(screens.begin(), screens.end(), std::back_inserter(home), [](const auto& screen) {
    return screen && !dynamic_cast<const DebugAdTestScreen*>(screen.Get());
  });

  if (_backButton) _backButton->onClick.Add([this] { Pop(); });
  if (!_homeTemplate) return;
  Object& copy = Instantiate(_homeTemplate, {.parent = _root});
  const Ref<DebugHomeScreen> homeScreen = copy.GetInChildren<DebugHomeScreen>();
  if (!homeScreen) return;
  auto data = std::make_shared<DebugHomeScreen::HomeInputData>();
  data->screens = home;
  data->onButtonClicked = [this](DebugScreen& screen) { OnHomeButtonClicked(screen); };
  homeScreen->Initialize(data);
  _allScreens.insert(_allScreens.begin(), *homeScreen);
  _allScreens.insert(_allScreens.end(), screens.begin(), screens.end());
  Push(*homeScreen);
}

void UIPanelDebuggerController::OnHomeButtonClicked(DebugScreen& screen) {
  if (dynamic_cast<DebugLogShowTrigger*>(&screen)) return LogConsoleBridge::ShowLogWindow();
  ShowScreen(screen);
}

std::vector<Ref<DebugScreen>> UIPanelDebuggerController::CreateSelfInstantiatedScreens() {
  std::vector<Ref<DebugScreen>> result;
  if (!_debuggerData || !_debuggerData->_defaultScreenTemplate) {
    DebuggerUtilities::Log(
        "No default screen template found, fix it (Look for DebuggerScreenData asset)",
        LogType::Error);
    return result;
  }
  for (const auto& screenClass : _screenRegistry.GetRegisteredTypes()) {
    try {
      Object& shell = Instantiate(_debuggerData->_defaultScreenTemplate, {.parent = _root});
      AutoRegisterDebugScreen& screen = *screenClass.attach(shell);
      screen.SetupScreenInfo();
      screen.Initialize(std::make_shared<InputData>());
      result.emplace_back(screen);
      SetScreenVisible(screen, false);
    } catch (const std::exception& failure) {
      DebuggerUtilities::Log(
          "Failed to create custom screen " + screenClass.shortName + ": " + failure.what(),
          LogType::Error);
    }
  }
  std::stable_sort(result.begin(), result.end(),
                   [](const auto& a, const auto& b) { return a->SortOrder() < b->SortOrder(); });
  return result;
}

std::vector<Ref<DebugScreen>> UIPanelDebuggerController::CreateQAScreens() {
  const Ref<DebugSdkQaScreen> qa = CreateScreenFromDefault<DebugSdkQaScreen>();
  std::vector<Ref<DebugScreen>> group;
  AppendIf(group, CreateScreenFromDefault<DebugAdTestScreen>());
  const Ref<DebugLogShowTrigger> logTrigger = CreateScreenFromDefault<DebugLogShowTrigger>();
  AppendIf(group, CreateScreenFromDefault<DebugNotificationTestScreen>());
  AppendIf(group, CreateScreenFromDefault<DebugAATestScreen>());
  AppendIf(group, CreateScreenFromDefault<DebugFraudDetectorScreen>());
  AppendIf(group, CreateScreenFromDefault<DebugAppOpenAdsScreen>());
  AppendIf(group, CreateScreenFromDefault<DebugEventTrackerScreen>());
  AppendIf(group, CreateScreenFromDefault<DebugGyroHeartbeatScreen>());
  AppendIf(group, CreateScreenFromDefault<DebugVpnCheckScreen>());
  AppendIf(group, CreateScreenFromDefault<DebugMetaExperimentScreen>());

  std::vector<Ref<DebugScreen>> result;
  AppendIf(result, qa);
  AppendIf(result, logTrigger);
  _allScreens = group;
  if (qa) {
    auto data = std::make_shared<DebugSdkQaScreen::SdkQaInputData>();
    data->subScreens = group;
    data->onItemClicked = [this](DebugScreen& screen) { ShowScreen(screen); };
    qa->Initialize(data);
  }
  return result;
}

void UIPanelDebugger::OnCreate() {
  if (!Owner().Get<UIPanelDebuggerController>()) {
    DebuggerUtilities::Log("UIPanelDebuggerController not found on UIPanelDebugger",
                           LogType::Error);
  }
}

void DebugPanelAccessButton::OnCreate() {
  if (!DebuggerUtilities::IsDebuggerEnabled()) return Destroy(Owner());
  if (!_button) return;
  _button->onClick.Add([this] {
    if (BriskoMeta::IsInitialized() && _uiGameEvent) {
      _uiGameEvent->OpenPanel(UIPanelDebuggerController::kPanelName);
    }
  });
}

}  // namespace BriskoSDK::Debugger
