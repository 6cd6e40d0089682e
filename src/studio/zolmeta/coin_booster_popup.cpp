#include "studio/zolmeta/coin_booster_popup.h"

#include <fmt/core.h>

#include "ads/ad_service.h"
#include "base/static_reset.h"
#include "base/text.h"
#include "sdk/core/brisko_meta.h"
#include "studio/zolmeta/zolmeta.h"

namespace TarsenSDK::Zolmeta {

using namespace hx;

namespace {

const StaticReset kReset{[] {
  CoinBoosterPopup::IsActive = false;
  CoinBoosterPopup::IsBeenSeen = false;
  CoinBoosterPopup::OnOpen.Clear();
  CoinBoosterPopup::OnBoosterAccepted.Clear();
  CoinBoosterPopup::OnBoosterRejected.Clear();
}};

Ref<BoosterModel> Handler() {
  const Ref<Zolmeta> root = Zolmeta::instance();
  return root ? root->CoinBoosterHandler() : nullptr;
}

}  // namespace

void CoinBoosterPopup::OnCreate() {
  if (const Ref<BriskoSDK::BriskoMeta> root = BriskoSDK::BriskoMeta::Existing()) {
    adService = root->GetService<BriskoSDK::AdService>(false);
  }
  if (_closeButtonComp) _closeButtonComp->onClick.Add(this, &CoinBoosterPopup::OnRejected);
}

void CoinBoosterPopup::OnDestroy() {
  if (_closeButtonComp) _closeButtonComp->onClick.Remove(this, &CoinBoosterPopup::OnRejected);
}

std::string CoinBoosterPopup::DescribeDuration(int seconds) {
  const int minutes = seconds / 60;
  return minutes >= 1 ? fmt::format("{} minutes", minutes) : fmt::format("{:02} seconds", seconds);
}

void CoinBoosterPopup::SetText() {
  const auto handler = Handler();
  if (!_descriptionText || !handler) return;
  const std::string part = DescribeDuration(handler->BoosterDuration);
  _descriptionText->SetText(FormatPattern(DESC, {part}).value_or(part));
}

void CoinBoosterPopup::Show() {
  const auto handler = Handler();
  if (!handler || !handler->IsOn()) return;
  SetText();
  IsActive = true;
  IsBeenSeen = true;
  if (_animator) _animator->Play("Show");
  OnOpen.Raise();
}

void CoinBoosterPopup::Confirm() {
  // Its controls can still be reached while the window plays its way out; each showing is
  // answered once, or a quick second tap would ask for a second video.
  if (!IsActive) return;
  // Closed first: the video may refuse at once, and its answer must find the popup gone.
  Hide();
  ShowRewardedAds();
}

void CoinBoosterPopup::Hide() {
  if (_animator) _animator->Play("Hide");
  IsActive = false;
}

void CoinBoosterPopup::OnRejected() {
  // A second tap would start the closing clip over, and taps quicker than the clip would keep
  // the window up for good.
  if (!IsActive) return;
  Hide();
  OnBoosterRejected.Raise();
}

void CoinBoosterPopup::ShowRewardedAds() {
  IsShowingAds = true;
  const auto answered = Callback<void(bool)>(this, [this](bool earned) {
    IsShowingAds = false;
    if (earned) return GrantReward();
    // Nothing was earned: those who saw the popup open hear that it is over.
    if (IsActive) Hide();
    OnBoosterRejected.Raise();
  });
  if (!adService) return answered(false);
  adService->ShowRewarded(kPlacement, answered);
}

void CoinBoosterPopup::GrantReward() {
  const Ref<Zolmeta> root = Zolmeta::instance();
  if (!root || !root->CoinBoosterHandler()) return;
  root->CoinBoosterHandler()->AddBoosterData();
  root->ShowConfirmationPopup();
  OnBoosterAccepted.Raise();
}

}  // namespace TarsenSDK::Zolmeta
