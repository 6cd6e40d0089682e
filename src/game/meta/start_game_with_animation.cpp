/*
 * Takes the start tap through its checks, plays the camera clip and hands over to `UI::GamePlay`
 * when the clip ends. `StartAnimation` sets everything up, and `OnFrame` waits for the end of the
 * clip.
 */
#include "game/meta/start_game_with_animation.h"

#include "engine/anim/animation.h"
#include "engine/storage/stored.h"
#include "engine/ui/label.h"
#include "game/core/base.h"
#include "game/core/config.h"
#include "game/core/mc.h"
#include "game/meta/shop.h"
#include "game/meta/support.h"
#include "game/meta/ui.h"
#include "game/view/color_manager.h"
#include "game/view/main_camera.h"

using namespace hx;

namespace {

constexpr std::string_view kClip = "MainCameraTap";

}  // namespace

void startGameWithAnimation::StartAnimation(int stage) {
  if (_isStarting || mc::State != UserState::WAITTING) return;
  UI& ui = *UI::Instance();
  const bool isHellStage = stage >= 1;
  if (isHellStage && Base::currentTickets <= 0) {
    ui.MessageBox(Localized("NOTICKET"), "", nullptr);
    return;
  }
  // Checked before `EnterHellStage`, which spends the ticket, so a player without stamina keeps
  // it.
  if (!Base::HasStamina()) {
    ui.MessageBox(Localized("NOSPIRIT"), "", {&ui, [&ui] { ui.shopShowControll->ShowShop(); }});
    return;
  }

  Base::GameMode = isHellStage ? EnterHellStage(stage) : 0;
  _colorManager->ChangeThemes();
  ui.hellModeBox->SetActive(false);
  // A box opened during the swing would be left over the round. `GamePlay` lifts this.
  ui.ClickProtectionToggle(true);
  _isStarting = true;
  anim->Play(kClip);
}

int startGameWithAnimation::EnterHellStage(int stage) {
  mc::setPrefs("currentTickets", Base::currentTickets - 1);
  const CSV& stages = Config::Instance().helldata();
  // With 30 rows in the table, stage 45 is played as stage 30.
  stage = std::min(stage, stages.length);
  Label& title = *UI::Instance()->stageText;
  title.SetText(stages.getString(stage, "name"));
  SetShown(title, true);
  Base::crazyStat = 1;
  // `UI::OnStart` finds this at the next scene start, opens the stage box again and clears it.
  Stored::SetInt("crazyStat", 1);
  return stage;
}

void startGameWithAnimation::OnFrame() {
  if (!_isStarting) return;
  const float progress = anim->NormalizedTime(kClip);
  if (progress != 0) isPlay = true;
  // A clip that has stopped reads 0 again.
  if (progress < 1 && !(isPlay && progress == 0)) return;

  _isStarting = isPlay = false;
  _cameraScript->isFolloving = true;
  Owner().SetActive(false);
  UI::Instance()->GamePlay();
}
