#include "meta/widgets/ui_panel_widget_controller.h"

using namespace hx;

namespace BriskoSDK {
namespace {

/// Towards the middle of the screen.
constexpr float kBackgroundShift = 6;

}  // namespace

void UIPanelWidgetController::OnCreate() {
  CoinCardController::OnCreate();
  if (IsBKUser()) {
    _metaService->OnBalanceUpdated.Add(this, &UIPanelWidgetController::OnBalanceUpdated);
  }
}

// Unlike the multi-row widget, this one also announces a loss.
void UIPanelWidgetController::OnBalanceUpdated(const BalanceData& balance) {
  AddCoins(balance.coinAdded);
  AnnounceBalance(balance.coinBalance, balance.coinAdded != 0);
}

void UIPanelWidgetController::OnWidgetClicked(Vec2) {
  if (_metaService) _metaService->OpenBKAppIf(&MetaSettings::ShouldOpenBkAppFromWidget);
}

void UIPanelWidgetController::UpdateImageBackgroundPosition(Vec2 position) {
  if (!_imageBackground) return;
  const float side = position.x < Centre().x ? 1 : -1;
  SetScale(_imageBackground->Owner(), kHorizontal, side);
  _imageBackground->SetAnchoredPosition(
      {side * kBackgroundShift, _imageBackground->AnchoredPosition().y});
}

}  // namespace BriskoSDK
