/*
 * Carries out the requests raised on its channels: OnEventRaised sorts them by record type, and
 * ProcessUIEvent routes panel requests to the methods that open, close or update panels. Names are
 * looked up in _containers, the panels found in the scene, and in _containerTemplates.
 * _openedContainers tracks what is open, and the top panel is sought from its end. Panel hooks may
 * open or close panels themselves, so loops that call them work on copies and test references
 * again.
 */
#include "sdk/ui/ui_manager.h"

#include <algorithm>

#include "base/log.h"
#include "engine/ui/ui_rect.h"
#include "sdk/ui/ui_button_extension.h"
#include "sdk/ui/ui_button_manager.h"

using namespace hx;

namespace BriskoSDK {
namespace {

bool Holds(const std::vector<Ref<UIPanel>>& panels, Ref<UIPanel> panel) {
  return std::find(panels.begin(), panels.end(), panel) != panels.end();
}

}  // namespace

void UIManager::OnCreate() {
  // A snapshot is needed because ClosePanel destroys a child that is not reused.
  for (const Ref<Object>& child : _panelContainer->ChildrenSnapshot()) {
    const Ref<UIPanel> panel = child->Get<UIPanel>();
    if (!panel) continue;
    _containers.push_back(panel);
    ClosePanel(panel, false);
  }
  if (_coverLoading) _coverLoading->SetActive(false);
}

void UIManager::OnEnable() {
  GameEventListener::OnEnable();
  if (_uiButtonManager) {
    _uiButtonManager->OnSmartButtonClicked.Add(this, &UIManager::LogSmartButtonClick);
  }
  Scenes::Loaded().Add(this, &UIManager::DrainMessageQueue);
}

void UIManager::OnDisable() {
  GameEventListener::OnDisable();
  if (_uiButtonManager) {
    _uiButtonManager->OnSmartButtonClicked.Remove(this, &UIManager::LogSmartButtonClick);
  }
  Scenes::Loaded().Remove(this, &UIManager::DrainMessageQueue);
}

void UIManager::LogSmartButtonClick(UIButtonExtension& button) {
  Log::Info("Smart button clicked: {}", button.Owner().Name());
}

void UIManager::OnEventRaised(const GameEventData* eventData, const Action& OnComplete) {
  if (const auto* request = dynamic_cast<const UIEventData*>(eventData)) {
    ProcessUIEvent(*request);
  } else if (const auto* popup = dynamic_cast<const MobileNativePopupEventData*>(eventData)) {
    ProcessMobileNativePopupEvent(*popup);
  } else {
    // An unknown record leaves without OnComplete, which is called only for requests handled here.
    return;
  }
  OnComplete();
}

void UIManager::ProcessUIEvent(const UIEventData& request) {
  const PanelData& data = request.AdditionalData;
  const bool checkModal = data && data->boolValue;
  switch (request.EventType) {
    case UIEventType::ShowPanel: return ShowPanel(request.TargetName, data);
    case UIEventType::HidePanel: return HidePanel(request.TargetName, checkModal);
    case UIEventType::HidePanelFromBackground: return HidePanelFromBackground(checkModal);
    case UIEventType::HideAllPanels: return CloseAllPanels();
    case UIEventType::SetData: return SetData(request.TargetName, data);
    default: return;
  }
}

Ref<UIPanel> UIManager::OpenPanel(Ref<UIPanel> container, const Action& OnOpen) {
  if (!container) return nullptr;
  // The cover becomes the last sibling here and the panel after it, which puts the cover directly
  // beneath the new panel and above the rest.
  _backCover->SetAsLastSibling();
  ShowFade(_backCover, container->HasBack, FADE_VALUE, container->HasBack ? kFadeSeconds : 0, {},
           true);
  // Runs before the new panel is stacked, so that a fresh one is not told that it is behind.
  UpdateOpenedContainers();

  Ref<UIPanel> panel = container;
  // Tested again because an OnBehind hook may have destroyed the panel. One that is not reused
  // serves as the source of a new copy.
  if (panel && !panel->IsReused) {
    panel = Instantiate(container->Owner(), {.parent = _panelContainer}).Get<UIPanel>();
  }
  if (!panel) return nullptr;
  // Stacked before its hooks run, so that one which closes at once leaves nothing behind.
  if (!Holds(_openedContainers, panel)) _openedContainers.push_back(panel);
  Object& object = panel->Owner();
  object.SetAsLastSibling();
  ExpandAndStretchRect(object);
  object.SetActive(true);
  OnOpen();
  return panel;
}

Ref<UIPanel> UIManager::OpenPanel(std::string_view containerName, const PanelData& data,
                                  const Action& OnOpen) {
  const Ref<UIPanel> panel = OpenPanel(GetPanelByName(containerName), OnOpen);
  // Init follows activation and OnOpen, so a panel's data is not there yet when those run.
  if (panel) panel->Init(data);
  return panel;
}

// First settles which panel is meant: null stands for the top one, and a template that is not
// reused for its topmost open copy. If that finds none, nothing happens.
void UIManager::ClosePanel(Ref<UIPanel> container, bool checkModal) {
  if (!container) {
    container = GetTopOpenedPanel(false);
  } else if (!container->IsReused && Holds(_containerTemplates, container)) {
    container = TopmostCopyOf(*container);
  }
  if (!container) return;
  if (checkModal && container->containerType == UIPanel::PanelType::PopupModal) return;

  // Unstacked before it is hidden or destroyed, so the search for the top panel below finds the
  // next one. Dead references go in the same pass.
  std::erase_if(_openedContainers,
                [&](const Ref<UIPanel>& panel) { return !panel || panel == container; });
  DimBehindTopPanel(*container);
  if (container->IsReused) {
    container->Owner().SetActive(false);
  } else {
    Destroy(container->Owner());
  }
  if (const Ref<UIPanel> top = GetTopOpenedPanel(false)) top->OnFront();
}

void UIManager::HidePanel(std::string_view name, bool fromBackground) {
  ClosePanel(GetPanelByName(name), fromBackground);
}

void UIManager::CloseAllPanels() {
  // The list is taken afresh each round, since closing one panel calls OnFront on another, which
  // may change what is open. Modal panels are closed too.
  for (auto open = OpenedPanels(); !open.empty(); open = OpenedPanels()) {
    ClosePanel(open.front(), false);
  }
}

void UIManager::SetData(std::string_view name, const PanelData& data) {
  if (const Ref<UIPanel> panel = GetPanelByName(name)) panel->SetData(data);
}

Ref<UIPanel> UIManager::GetPanelByName(std::string_view name) const {
  // A panel in the scene wins over a template of the same name.
  for (const auto* panels : {&_containers, &_containerTemplates}) {
    for (const Ref<UIPanel>& panel : *panels) {
      if (panel && panel->Owner().Name() == name) return panel;
    }
  }
  return nullptr;
}

Ref<UIPanel> UIManager::GetTopOpenedPanel(bool ShouldOnlyCheckFull) const {
  for (auto panel = _openedContainers.rbegin(); panel != _openedContainers.rend(); ++panel) {
    if (!*panel) continue;
    if (!ShouldOnlyCheckFull || (*panel)->containerType == UIPanel::PanelType::Full) return *panel;
  }
  return nullptr;
}

// A copy is recognised by sharing its Source with the template. The search runs from the end, so
// the copy stacked last is found first.
Ref<UIPanel> UIManager::TopmostCopyOf(const UIPanel& source) const {
  for (auto panel = _openedContainers.rbegin(); panel != _openedContainers.rend(); ++panel) {
    if (*panel && (*panel)->Owner().Source() == source.Owner().Source()) return *panel;
  }
  return nullptr;
}

std::vector<Ref<UIPanel>> UIManager::OpenedPanels() const {
  std::vector<Ref<UIPanel>> open = _openedContainers;
  // Drops references whose panel has been destroyed, so callers start with live ones.
  std::erase(open, nullptr);
  return open;
}

void UIManager::UpdateOpenedContainers() {
  for (const Ref<UIPanel>& panel : OpenedPanels()) {
    // An earlier hook in this loop may have closed this panel, so the live list is asked again.
    if (panel && Holds(_openedContainers, panel)) panel->OnBehind();
  }
}

void UIManager::ExpandAndStretchRect(Object& object) {
  if (const Ref<UiRect> rect = object.Get<UiRect>()) rect->Stretch();
}

}  // namespace BriskoSDK
