#pragma once

#include <string>

#include "base/record.h"
#include "sdk/ui/ui_panel.h"

namespace hx {
class Label;
}

namespace BriskoSDK {

class UIGameEvent;

/// Opens the countdown before an ad.
struct UIPanelPreAdLoadingData final : UIPanelData {
  static constexpr const char* kPanelName = "PanelPreAdLoading";
  UIPanelPreAdLoadingData() : UIPanelData(kPanelName) {}

  /// The countdown's length in real seconds.
  float timeToShow = 2;
  int startingCount = 3;
  hx::Predicate getterIsLoaded;
  hx::Action onShow;
  hx::Action onFail;
  /// Set by the panel. From then on it runs exactly one of the two actions.
  bool wasReceived = false;

  void Fields(hx::FieldList& field) override {
    UIPanelData::Fields(field);
    field("timeToShow", timeToShow)("startingCount", startingCount);
  }
};

/// Counts down to an ad, then shows it as soon as it is ready. It fails the show when the ad is not
/// ready within four seconds, or when the panel is closed first.
class UIPanelPreAdLoadingController final : public UIPanelController {
 public:
  hx::Ref<hx::Label> _textCounter;
  /// Optional: switched on just before the ad.
  hx::Ref<hx::Object> _panelBlack;
  hx::Ref<UIGameEvent> _uiEvent;

  void Init(const PanelData& data) override;
  /// Shows `count` down to 0 within `time`. While one countdown runs, another fails at once.
  void Show(hx::Predicate isLoaded, hx::Action onShow, hx::Action onFail, float time, int count);
  /// Closes the panel.
  void _Hide();

  void OnDisable() override { Abandon(); }

 private:
  hx::Routine CountDown(hx::Predicate isLoaded, hx::Action onShow, float time, int count);
  void Abandon();

  std::string _panelName = UIPanelPreAdLoadingData::kPanelName;
  hx::RoutineHandle _countdown;
  /// Held for as long as neither action has run.
  hx::Action _onFail;
};

}  // namespace BriskoSDK
