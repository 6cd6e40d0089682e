/*
 * Tracks one flag, whether a popup covers the game, from two sources: panel requests on the kit's
 * UI channel and the coin booster popups' static events. The constructor hooks up both and Dispose
 * undoes both. An opening sets the flag directly, while a closing asks AnyBriskoPopupActive, since
 * another popup may still be up. Both paths end in SetBriskoPopupActive, which tells subscribers
 * only about real changes.
 */
#include "studio/bridge/popup_detector.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "base/static_reset.h"
#include "engine/scene/find.h"
#include "sdk/ui/ui_game_event.h"
#include "sdk/ui/ui_panel.h"
#include "shared/routines.h"
#include "studio/zolmeta/coin_booster_confirmation_popup.h"
#include "studio/zolmeta/coin_booster_popup.h"

using namespace hx;
using BriskoSDK::UIEventData;
using BriskoSDK::UIEventType;
using TarsenSDK::Zolmeta::CoinBoosterConfirmationPopup;
using TarsenSDK::Zolmeta::CoinBoosterPopup;

namespace TarsenSDKAddition {
namespace {

// The event is static and outlives each detector, so its subscribers are dropped with the other
// statics and not in Dispose.
const StaticReset kReset{[] { BriskoUIPopupDetector::BriskoPopupActiveChanged.Clear(); }};

template <class... Args>
void Note(fmt::format_string<Args...> format, Args&&... args) {
  // The finished message goes in as an argument, so braces in a panel name are not read as
  // placeholders.
  Log::Info("[GameHelper][BKPopups]: [UIDetect] {}",
            fmt::format(format, std::forward<Args>(args)...));
}

std::string_view NameOf(UIEventType type) {
  switch (type) {
    case UIEventType::ShowPanel: return "ShowPanel";
    case UIEventType::HidePanel: return "HidePanel";
    case UIEventType::HidePanelFromBackground: return "HidePanelFromBackground";
    case UIEventType::HideAllPanels: return "HideAllPanels";
    case UIEventType::SetData: return "SetData";
    case UIEventType::ShowNativeCustomPopup: return "ShowNativeCustomPopup";
    case UIEventType::ShowNativeMessagePopup: return "ShowNativeMessagePopup";
    case UIEventType::ShowNativeDialogPopup: return "ShowNativeDialogPopup";
  }
  return "Unknown";
}

}  // namespace

/// Passes panel requests on to the detector, which registers it on the channel.
class BriskoUIPopupDetector::UiEventForwarder final : public BriskoSDK::GameEventListener {
 public:
  // Both are empty because registration belongs to InitUiEventListener and RemoveUiEventListener
  // and does not follow the host's enabled state.
  void OnEnable() override {}
  void OnDisable() override {}
  void OnEventRaised(const BriskoSDK::GameEventData* eventData, const Action&) override {
    // Null or any other kind of event data fails the cast and is dropped.
    if (const auto* request = dynamic_cast<const UIEventData*>(eventData)) OnUiEvent(*request);
  }

  Callback<void(const UIEventData&)> OnUiEvent;
};

BriskoUIPopupDetector::BriskoUIPopupDetector(Object& host, Ref<BriskoSDK::UIGameEvent> uiEvent,
                                             const TarsenSDK::BoolResponseEvent& onChanged)
    : sceneObject(host), _uiEvent(uiEvent), onBriskoPopupActiveChanged(onChanged) {
  InitUiEventListener();
  SubscribeToCoinBoosterEvents();
}

// Raises no final change: if a popup was active, subscribers have last heard true.
void BriskoUIPopupDetector::Dispose() {
  RemoveUiEventListener();
  UnsubscribeFromCoinBoosterEvents();
  EndLifetime();  // a check that is still to come must not speak for the next scene
}

void BriskoUIPopupDetector::InitUiEventListener() {
  if (!_uiEvent) {
    return Log::Warning("[UIDetect] _uiEvent is not assigned! UI event tracking will not work.");
  }
  _uiEventForwarder = sceneObject->Add<UiEventForwarder>();
  // Set before registering, so that the first raise already finds its handler.
  _uiEventForwarder->OnUiEvent = {this, &BriskoUIPopupDetector::HandleUiEvent};
  _uiEvent->RegisterListener(*_uiEventForwarder);
  Note("UI event listener registered successfully");
}

void BriskoUIPopupDetector::RemoveUiEventListener() {
  if (!_uiEvent || !_uiEventForwarder) return;
  _uiEvent->UnregisterListener(*_uiEventForwarder);
  Destroy(*_uiEventForwarder);
}

void BriskoUIPopupDetector::SubscribeToCoinBoosterEvents() {
  // Removing first keeps a repeated call from adding the handlers twice.
  UnsubscribeFromCoinBoosterEvents();
  CoinBoosterPopup::OnOpen.Add(this, &BriskoUIPopupDetector::OnCoinBoosterPopupOpened);
  CoinBoosterPopup::OnBoosterAccepted.Add(this, &BriskoUIPopupDetector::OnCoinBoosterPopupClosed);
  CoinBoosterPopup::OnBoosterRejected.Add(this, &BriskoUIPopupDetector::OnCoinBoosterPopupClosed);
  CoinBoosterConfirmationPopup::OnOpen.Add(this,
                                           &BriskoUIPopupDetector::OnCoinBoosterConfirmationOpened);
  CoinBoosterConfirmationPopup::OnClose.Add(
      this, &BriskoUIPopupDetector::OnCoinBoosterConfirmationClosed);
}

void BriskoUIPopupDetector::UnsubscribeFromCoinBoosterEvents() {
  CoinBoosterPopup::OnOpen.Remove(this, &BriskoUIPopupDetector::OnCoinBoosterPopupOpened);
  CoinBoosterPopup::OnBoosterAccepted.Remove(this,
                                             &BriskoUIPopupDetector::OnCoinBoosterPopupClosed);
  CoinBoosterPopup::OnBoosterRejected.Remove(this,
                                             &BriskoUIPopupDetector::OnCoinBoosterPopupClosed);
  CoinBoosterConfirmationPopup::OnOpen.Remove(
      this, &BriskoUIPopupDetector::OnCoinBoosterConfirmationOpened);
  CoinBoosterConfirmationPopup::OnClose.Remove(
      this, &BriskoUIPopupDetector::OnCoinBoosterConfirmationClosed);
}

void BriskoUIPopupDetector::HandleUiEvent(const UIEventData& request) {
  const std::string& name = request.TargetName;
  Note("UI Event: {0} | Panel: {1}", NameOf(request.EventType), name);
  switch (request.EventType) {
    case UIEventType::ShowPanel:
      // The pre-ad panel is tested by itself because _panels does not hold it, so
      // AnyBriskoPopupActive does not count it. Showing a panel that is not watched leaves the
      // flag as it was.
      if (name != PANEL_PRE_AD && !std::ranges::count(_panels, name, &WatchedPanel::panelName))
        break;
      Note("Popup active for panel: {}", name);
      return SetBriskoPopupActive(true, "HandleUiEvent");
    case UIEventType::HidePanel:
    case UIEventType::HidePanelFromBackground:
      if (name.empty()) {
        Note("HidePanel with empty name - checking all panels after frame");
        return CheckAfterFrame();
      }
      Note("Checking if popup still active (excluding: {})...", name);
      // The closing panel is still active at this point, so it has to be left out by name. With
      // PanelNoInternet and PanelFraudChecker both up, hiding the first still finds the second and
      // the flag stays true; hiding the second then finds nothing and the flag turns false.
      return SetBriskoPopupActive(AnyBriskoPopupActive(name), "HandleUiEvent");
    case UIEventType::HideAllPanels:
      Note("HideAllPanels - checking all popups after frame");
      return CheckAfterFrame();
    // Data updates and native popups do not touch the flag.
    default: break;
  }
}

// A request that names no panel can be judged only once the manager has carried it out.
void BriskoUIPopupDetector::CheckAfterFrame() {
  Routines::ActionDelayed(
      {this, [this] { SetBriskoPopupActive(AnyBriskoPopupActive(), "HandleUiEvent"); }});
}

bool BriskoUIPopupDetector::AnyBriskoPopupActive(std::string_view excludePanel) {
  // The coin booster flags come first, as they need no scene search. excludePanel does not apply
  // to them.
  if (CoinBoosterPopup::IsActive) {
    Note("AnyBriskoPopupActive: CoinBoosterPopup.IsActive = true");
    return true;
  }
  if (CoinBoosterConfirmationPopup::IsActive) {
    Note("AnyBriskoPopupActive: CoinBoosterConfirmationPopup.IsActive = true");
    return true;
  }
  FindMissingPanels();
  for (const WatchedPanel& panel : _panels) {
    // A panel not found yet counts as closed. An empty excludePanel leaves out nothing, since each
    // watched panel has a name.
    if (!panel.object || !panel.object->IsActive() || panel.panelName == excludePanel) continue;
    Note("AnyBriskoPopupActive: {} active", panel.logName);
    return true;
  }
  return false;
}

void BriskoUIPopupDetector::FindMissingPanels() {
  if (std::ranges::all_of(_panels, [](const WatchedPanel& panel) { return bool(panel.object); }))
    return;
  // The search covers inactive objects too, so a hidden panel is remembered and later checks can
  // return early once all are found.
  for (const auto& candidate : FindAll<BriskoSDK::UIPanel>(Search::IncludeInactive)) {
    const auto panel =
        std::ranges::find(_panels, candidate->Owner().Name(), &WatchedPanel::panelName);
    // If several objects share a name, the first one found is kept.
    if (panel != _panels.end() && !panel->object) panel->object = candidate->Owner();
  }
}

void BriskoUIPopupDetector::SetBriskoPopupActive(bool isActive, std::string_view caller) {
  // Repeats stop here: showing two watched panels in a row raises true once. The flag is stored
  // before the calls below, so a subscriber that asks IsBriskoPopupActive gets the new state.
  if (isActive == _isBriskoPopupActive) return;
  Note("SetBriskoPopupActive: {0} | Caller: {1}", ToText(isActive), caller);
  _isBriskoPopupActive = isActive;
  onBriskoPopupActiveChanged.Invoke(isActive);
  BriskoPopupActiveChanged.Raise(isActive);
}

void BriskoUIPopupDetector::OnCoinBoosterPopupOpened() {
  Note("CoinBoosterPopup opened via event");
  SetBriskoPopupActive(true, "OnCoinBoosterPopupOpened");
}

void BriskoUIPopupDetector::OnCoinBoosterPopupClosed() {
  Note("CoinBoosterPopup closed via event");
  // Accepting and rejecting both end here. The popup must have cleared its own IsActive before
  // raising the event, or the check finds it still open and the flag stays true.
  SetBriskoPopupActive(AnyBriskoPopupActive(), "OnCoinBoosterPopupClosed");
}

void BriskoUIPopupDetector::OnCoinBoosterConfirmationOpened() {
  Note("CoinBoosterConfirmationPopup opened via event");
  SetBriskoPopupActive(true, "OnCoinBoosterConfirmationOpened");
}

void BriskoUIPopupDetector::OnCoinBoosterConfirmationClosed() {
  Note("CoinBoosterConfirmationPopup closed via event");
  SetBriskoPopupActive(AnyBriskoPopupActive(), "OnCoinBoosterConfirmationClosed");
}

}  // namespace TarsenSDKAddition
