#include "sdk/core/ui_panel_no_internet_controller.h"

#include "engine/scene/object.h"
#include "sdk/core/core_service.h"
#include "sdk/ui/ui_game_event.h"

using namespace hx;

namespace BriskoSDK {

void UIPanelNoInternetController::Init(const PanelData& data) {
  _checkLoop.Stop();
  _data = Expect<UIPanelNoInternetData>(data);
  if (_data && _data->isHidePanelOnConnection) _checkLoop = StartRoutine(CheckUntilConnected());
}

Routine UIPanelNoInternetController::CheckUntilConnected() {
  while (!co_await CheckAndDismissIfConnected()) co_await RealSeconds{CHECK_INTERVAL};
}

void UIPanelNoInternetController::OnRetryButtonClicked() {
  StartRoutine([this]() -> Routine { co_await CheckAndDismissIfConnected(); });
}

Task<bool> UIPanelNoInternetController::CheckAndDismissIfConnected() {
  const bool isOnline = co_await coreService->GetInternetConnectionStatus();
  if (!isOnline || !Owner().IsActive()) co_return false;

  const auto data = std::exchange(_data, nullptr);
  // By name: a notification may have opened above this panel.
  uiGameEvent->ClosePanel(UIPanelNoInternetData::kPanelName);
  if (data) data->onResume();
  co_return true;
}

}  // namespace BriskoSDK
