/*
 * Requests rewarded videos and pays out their rewards. OpenNOADBox remembers the kind and passes
 * OnRewarded along as the callback; a positive answer goes on to CloseNOADBox, which grants the
 * reward and may revive a dead ball. The answer ends with both fields back at `kNoVideo`.
 */
#include "game/core/config.h"
#include "game/core/mc.h"
#include "game/core/player_data.h"
#include "game/meta/gift_cell.h"
#include "game/meta/rewarded_video.h"
#include "game/meta/ui.h"

namespace {

std::string PlacementOf(int kind) {
  switch (kind) {
    case UI::kVideoForStamina: return "getSpiritPoints";
    case UI::kVideoForReviveMoney: return "getOneReviveMoney";
    case UI::kVideoForFreeRevive: return "closeNoAdBox";
    case UI::kVideoForThreeRevives: return "getThreeReviveMoney";
    case UI::kVideoForTicket: return "getHellTicket";
    default: return "";
  }
}

void GrantVideoReward(int kind) {
  switch (kind) {
    case UI::kVideoForStamina:
      PlayerData::AddUserSprite(Config::Variable(Config::ADForSpirit), false);
      mc::Instance()->picMove("spirit");
      break;
    case UI::kVideoForReviveMoney:
      PlayerData::AddRiviveMoney(Config::Variable(Config::ADForRevive));
      PlayerData::CountOne("ADReviveUseCount");
      mc::Instance()->picMove("revivemoney");
      break;
    case UI::kVideoForThreeRevives:
      PlayerData::AddRiviveMoney(3);
      mc::Instance()->picMove("revivemoney");
      break;
    case UI::kVideoForTicket:
      PlayerData::AddHellTicket(1);
      mc::Instance()->picMove("ticket");
      break;
    // A free revive lands here too: it adds nothing to the balance, as its reward is the revive in
    // CloseNOADBox.
    default: break;
  }
}

}  // namespace

void UI::OpenNOADBox(int kind, int) {
  ADTYPE = ADRESULT = kind;
  if (!RewardedVideo::HasManager()) {
    RewardedVideo::ShowNotReadyPopup();
    return;
  }
  if (kind == kNoVideo) return;
  // The request still goes out: the manager's answer decides.
  if (!RewardedVideo::IsLoaded()) RewardedVideo::ShowNotReadyPopup();
  RewardedVideo::Show(PlacementOf(kind), {this, &UI::OnRewarded});
}

void UI::OnRewarded(bool rewarded) {
  if (rewarded) {
    CloseNOADBox();
  } else if (mc::State == UserState::ADING) {
    mc::Instance()->setUpvelocity = true;
  }
  ADTYPE = ADRESULT = kNoVideo;
}

void UI::CloseNOADBox() {
  // Copied first, because the fields are cleared before the revive is decided. Clearing them keeps
  // a second call from granting the reward again.
  const int kind = ADRESULT;
  GrantVideoReward(kind);
  ADTYPE = ADRESULT = kNoVideo;
  if (mc::State != UserState::DEAD) return;

  if (kind == kVideoForReviveMoney) {
    // The grant has already raised the balance, so it is compared with a fresh price. At a price
    // of 3 and a balance of 2, the gift box stays open and the ball stays dead.
    ShowReviveGuild();
    if (PlayerData::currentReverseMoney < _reviveMoneyCount) return;
  } else if (kind != kVideoForFreeRevive) {
    return;
  }
  CloseGiftBox();
  Revive(kind == kVideoForFreeRevive);
}

void UI::seeADGetTickets() { OpenNOADBox(kVideoForTicket); }

void UI::ADSLimitAdd(int& counter) {
  // Overwrites `counter` on each call: with a maximum of 3, two calls give 0, and the third gives
  // 1 and restarts the count.
  counter = ++initGiftItem1::ADSLimitCount >= initGiftItem1::ADSLimitCountMax ? 1 : 0;
  if (counter == 1) initGiftItem1::ADSLimitCount = 0;
}
