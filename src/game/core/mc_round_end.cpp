// mc: fail, revive, win, and the ways on to the next scene.

#include <algorithm>

#include "base/clock.h"
#include "base/numbers.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "engine/storage/stored.h"
#include "game/core/base.h"
#include "game/core/config.h"
#include "game/core/mc.h"
#include "game/core/objects.h"
#include "game/glue/hand_offs.h"
#include "game/glue/reward_bonus_helper.h"
#include "game/meta/game_over_panel.h"
#include "game/meta/hell_info_panel.h"
#include "game/meta/message_box_panel.h"
#include "game/meta/revive_panel.h"
#include "game/meta/ui.h"
#include "game/view/main_camera.h"
#include "game/view/sound_manager.h"
#include "shared/routines.h"

using namespace hx;

namespace {

const Vec3 kSquashedScale{2.3f, 1.7f, 2.3f};
const Vec3 kReviveLift{0, 20, 0};
constexpr float kOfferDelayAfterFail = 0.5f;
constexpr float kOfferDelayAfterWin = 0.1f;
constexpr float kLevelEndDelay = 0.2f;
constexpr float kRestartDelay = 0.2f;
constexpr char kGiftShowFlagKey[] = "2018.11.7GiftShowFlag";

bool IsHellStage() { return Base::GameMode != 0; }

void OfferEndGameBonusAfter(float seconds) {
  Routines::ActionDelayed([] { RewardBonusHelper::TryShowEndGameRewardOffer(); }, seconds);
}

}  // namespace

void mc::Fail() {
  // isActive is the latch here and in Win: whichever comes first clears it, and the other then
  // returns.
  if (!isActive) return;  // one physics step can bring two deadly contacts
  ToDracula();
  if (!IsHellStage()) Base::CountOne("FailCount");
  State = UserState::DEAD;

  UI& ui = *UI::Instance();
  SetShown(ui.InfoBox, false);
  if (ui.HelInfoBox) ui.HelInfoBox->Close();

  scoreInRow = 0;
  isActive = false;
  // Takes the ball out of the physics, so it stays where it died until Revive hands it back.
  _rigidBody->SetKinematic(true);
  PlaySound(&SoundManager::death);
  Owner().SetLocalScale(kSquashedScale);
  IsHellStage() ? ShowStageProgress() : ShowRunScore();
  PlayAnimation("die");
  SetShown(ui.gameScence, true);
  restartMenu->Show();

  // Adds only the stretch since startTime, which Revive sets anew, so time spent on the fail
  // screen is left out: 30 s before a fail and 12 s after the revive make 42 s.
  _durTime += (WallClock::LocalNow() - startTime).TotalSeconds();
  OfferEndGameBonusAfter(kOfferDelayAfterFail);
}

void mc::ShowStageProgress() {
  // Layer 7 with a last index of 28 gives 25 percent. The inner max avoids a division by zero on a
  // stage with a single layer, and the clamp shows at least 1 even for a fail on the first layer.
  const int percent = Clamp(currentPlayformId * 100 / std::max(LastLayerIndex(), 1), 1, 100);
  const int stageBest = Base::getHellData(Base::GameMode);
  if (percent > stageBest) Base::setHellData(Base::GameMode, percent);
  restartMenu->WithScores(percent, std::max(percent, stageBest), true);
}

void mc::ShowRunScore() {
  // Read before the new best is stored, so the menu gets the best from before this run.
  const int oldBest = Stored::GetInt("bestScore");
  if (score > oldBest) Stored::SetInt("bestScore", score);
  restartMenu->WithScores(score, oldBest, false);
  UI::Instance()->ShowRevive();
  HandOffs::ReportLevelFailed(LevelNumber());
}

// Undoes what Fail did: the info box, the physics, the scale and the state all come back. The ball
// returns one layer higher in the count, with a shield that takes its first landing.
void mc::Revive() {
  UI& ui = *UI::Instance();
  Base::CountOne("ReviveCount");
  SetShown(ui.InfoBox, true);
  SwitchSkinEffect(kShield, true);
  isActive = true;
  _rigidBody->SetKinematic(false);
  restartMenu->Close();

  // One layer back, but not before the first, so a ball that failed on layer 0 stays at 0.
  currentPlayformId = std::max(currentPlayformId - 1, 0);
  Owner().SetLocalScale(Vec3(kBallScale)).SetPosition(Owner().Position() + kReviveLift);
  Base::Instance()->Revive(currentPlayformId);
  PlayAnimation("stand");
  Object& camera = _mainCamera->Owner();
  // Lifted by the same amount as the ball, so the distance between the two is kept.
  camera.SetPosition(camera.Position() + kReviveLift);

  startTime = WallClock::LocalNow();
  State = UserState::PLAYING;
  if (IsHellStage() && ui.HelInfoBox) ui.HelInfoBox->Show(true);
}

void mc::Win() {
  if (!isActive) return;  // one physics step can bring two contacts with the finish
  UI& ui = *UI::Instance();
  SetShown(ui.InfoBox, false);
  // Lets a single NextLevel through; the routine takes it back as its first step.
  NextProcess = true;
  ToDracula();
  PlaySound(&SoundManager::openg);
  State = UserState::EVENT;
  OnPlaySkinEffect(kWinBurst);
  isActive = false;
  nextRewards = -1;
  _rigidBody->SetKinematic(true);
  if (IsHellStage()) return Next();

  go2Next = true;
  const int skin = checkSkin();
  // When the question is shown, Next is left to its answer. When no skin was unlocked or the box
  // is in use, the way leads on to Next below.
  if (skin >= 0 && AskToWearSkin(skin, skin + 1, {this, &mc::Next})) return;
  const bool isBoxOpen = ui.messagebox && ui.messagebox->activeSelf();
  if (!isBoxOpen && Stored::GetInt(kGiftShowFlagKey) == 1) Stored::SetInt(kGiftShowFlagKey, 0);
  Next();
}

void mc::Next() { StartRoutine(NextLevel()); }

Routine mc::NextLevel() {
  // Reads the permission and clears it in one step, so a second call to Next before another win
  // ends here and cannot count the level twice.
  if (!std::exchange(NextProcess, false)) co_return;
  Base::ClearAttemptCounters();
  // These two are cleared on a win only. A restart leaves them, so they run on over the attempts
  // at a level.
  Stored::SetInt("FailCount", 0);
  Stored::SetInt("GotPumpinCount", 0);
  co_await Seconds{kLevelEndDelay};

  if (IsHellStage()) {
    // A finished stage is set to 100 outright, whatever the layer index came to.
    Base::setHellData(Base::GameMode, 100);
  } else {
    HandOverCompletedLevel();
  }
  finishMenu->Owner().SetActive(true);
  startTime = WallClock::LocalNow();
  _durTime = 0;
  OfferEndGameBonusAfter(kOfferDelayAfterWin);
}

void mc::HandOverCompletedLevel() {
  // A dig level does not move the level number. In other levels it is raised before the report,
  // which therefore gets the new number.
  if (Base::gametype != Base::kDigLevel) Stored::SetInt("currentLevel", ++Base::currentLevel);
  HandOffs::ReportLevelComplete(Base::currentLevel, score);
  State = UserState::WAITTING;
  Base::AddUserSprite(Config::Variable(Config::FinishGiveSpirit), true);
  // Written out before the interstitial takes over, so the finished level does not depend on the
  // game coming back from it.
  Stored::Flush();
  HandOffs::ShowEarlyInterstitial();
}

void mc::Restart() {
  // A restart already under way makes further calls do nothing, so the stamina is charged once.
  if (!_restarting.IsSet()) _Restart();
}

void mc::_Restart() {
  if (IsHellStage()) {
    // Leaving a hell stage costs no stamina and leads back to the ordinary levels.
    Base::GameMode = 0;
  } else {
    Base::ClearAttemptCounters();
    const int cost = std::max(Config::Variable(Config::EnterUseSpirit), 0);
    // A price above what is left takes the rest: 3 stamina at a cost of 5 leaves 0. A negative
    // configured cost counts as 0, so a restart cannot add stamina.
    if (Base::currentSpirit > 0) setPrefs("spirit", std::max(Base::currentSpirit - cost, 0));
  }
  _restarting = StartRoutine(AddMoneyRestartRoutine());
}

Routine mc::AddMoneyRestartRoutine() {
  State = UserState::WAITTING;
  sessionsCount = SaturatingAdd(Stored::GetInt("sessionsCount", sessionsCount), 1);
  Stored::SetInt("sessionsCount", sessionsCount);
  score = 0;
  _durTime = 0;
  co_await Seconds{kRestartDelay};

  isShowAdsAfterRestart = true;
  ReloadScene();
}

void mc::NextStage() {
  // A hell stage goes through Restart, as that is where GameMode is put back to 0.
  if (IsHellStage()) return Restart();
  if (!_restarting.IsSet()) ReloadScene();
}

void mc::ReloadScene() {
  // The pause is lifted first, so that the reloaded scene does not begin with it.
  Unpause(true);
  Scenes::Load(Scenes::Active().name);
}

void mc::SwitchCohort(int version) {
  Stored::DeleteAll();
  // Must follow DeleteAll, which clears the whole store and would take the cohort with it.
  Stored::SetString("OvraneSetting_Cohort", versionNames.at(version));
  ReloadScene();
}
