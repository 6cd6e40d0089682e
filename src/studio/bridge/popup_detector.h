#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "studio/channels/response_event.h"

namespace BriskoSDK {
class UIGameEvent;
struct UIEventData;
}  // namespace BriskoSDK

namespace TarsenSDKAddition {

/// Knows whether a popup of the rewards kit or of the coin booster covers the game.
///
/// It hears each panel request before the panel manager carries it out. A new detector starts with
/// "no popup" and does not look at the screen until the next request.
class BriskoUIPopupDetector : public hx::Tracked {
 public:
  static constexpr std::string_view PANEL_FRAUD_CHECKER = "PanelFraudChecker";
  static constexpr std::string_view PANEL_NO_INTERNET = "PanelNoInternet";
  static constexpr std::string_view PANEL_PRE_AD = "PanelPreAdLoading";
  static constexpr std::string_view PANEL_MID_END_SESSION_BONUS = "PanelPopupMidEndSessionsBonus";
  static constexpr std::string_view PANEL_INACTIVITY_BONUS = "PanelPopupInactivityBonus";

  /// With the new state, on every change. Its subscribers stay across scene loads.
  static inline hx::Event<bool> BriskoPopupActiveChanged;

  /// `onChanged` must outlive the detector.
  BriskoUIPopupDetector(hx::Object& host, hx::Ref<BriskoSDK::UIGameEvent> uiEvent,
                        const TarsenSDK::BoolResponseEvent& onChanged);
  void Dispose();

  bool IsBriskoPopupActive() const { return _isBriskoPopupActive; }
  void SetBriskoPopupActive(bool isActive, std::string_view caller);
  /// Looks at what is on screen. `excludePanel` is one that is about to be closed.
  bool AnyBriskoPopupActive(std::string_view excludePanel = {});

  void HandleUiEvent(const BriskoSDK::UIEventData& request);
  void OnCoinBoosterPopupOpened();
  void OnCoinBoosterPopupClosed();
  void OnCoinBoosterConfirmationOpened();
  void OnCoinBoosterConfirmationClosed();

 private:
  class UiEventForwarder;

  /// A kit panel that covers the game while its object is active.
  struct WatchedPanel {
    std::string_view panelName;
    std::string_view logName;
    hx::Ref<hx::Object> object;
  };

  void InitUiEventListener();
  void RemoveUiEventListener();
  void SubscribeToCoinBoosterEvents();
  void UnsubscribeFromCoinBoosterEvents();
  void CheckAfterFrame();
  void FindMissingPanels();

  hx::Ref<hx::Object> sceneObject;
  hx::Ref<BriskoSDK::UIGameEvent> _uiEvent;
  const TarsenSDK::BoolResponseEvent& onBriskoPopupActiveChanged;
  bool _isBriskoPopupActive = false;
  hx::Ref<UiEventForwarder> _uiEventForwarder;
  std::vector<WatchedPanel> _panels{{PANEL_FRAUD_CHECKER, "_fraudPanel"},
                                    {PANEL_NO_INTERNET, "_noInetPanel"},
                                    {PANEL_MID_END_SESSION_BONUS, "_midEndSessionBonusPanel"},
                                    {PANEL_INACTIVITY_BONUS, "_inactivityBonusPanel"}};
};

}  // namespace TarsenSDKAddition
