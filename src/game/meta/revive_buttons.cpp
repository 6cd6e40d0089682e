/*
 * Connects the revive buttons to the UI and to rewarded videos. guidRevive revives at once with
 * Revive(false), while ReviveByRewardedVideo waits for the video's result and then calls
 * Revive(true). seeAdGetRevive only opens the video box, whose kind depends on whether the time is
 * registered.
 */
#include "game/meta/revive_buttons.h"

#include "base/clock.h"
#include "base/numbers.h"
#include "engine/storage/stored.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/meta/revive_offer.h"
#include "game/meta/rewarded_video.h"
#include "game/meta/support.h"
#include "game/meta/ui.h"

using namespace hx;

void guidRevive::OnClick() {
  UI::Instance()->Revive(false);
  SetShown(Owner().Parent(), false);
  Stored::SetInt("PlayerFirst80PerDie", 1);
}

void ReviveByRewardedVideo::OnCreate() {
  Owner().Get<Button>()->onClick.Add(this, &ReviveByRewardedVideo::ShowAds);
}

void ReviveByRewardedVideo::ShowAds() {
  if (!RewardedVideo::HasManager()) return;
  // With no manager a click does nothing, but with a manager and no loaded video the player gets a
  // popup.
  if (!RewardedVideo::IsLoaded()) {
    RewardedVideo::ShowNotReadyPopup();
    return;
  }
  RewardedVideo::Show("reviveOnFail", {this, &ReviveByRewardedVideo::OnRewarded});
}

void ReviveByRewardedVideo::OnRewarded(bool rewarded) {
  // A result of false changes nothing, so the player can try again.
  if (rewarded) UI::Instance()->Revive(true);
}

void seeAdGetRevive::startADS(bool registerTime) {
  if (registerTime) RegisterTime();
  UI::Instance()->OpenNOADBox(registerTime ? UI::kVideoForThreeRevives : UI::kVideoForFreeRevive);
}

void seeAdGetRevive::RegisterTime() {
  // M_ChanceToGetReviveShowCheck parses this text back. The format must stay one that
  // DateTime::Parse reads, or the offer will not appear again.
  Stored::SetString(M_ChanceToGetReviveShowCheck::strLoginSeeAdGetReward,
                    WallClock::LocalNow().Format());
}

void FirstReviveInit::Init(float percent, int pay) {
  // The percentage is cut, not rounded: 79.9 shows as 79%.
  m_per->SetText(ToText(TruncateToInt(percent)) + "%");
  m_pay->SetText("(-" + ToText(pay) + ")");
}
