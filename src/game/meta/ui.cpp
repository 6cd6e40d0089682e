/*
 * Switches the game's screens and popups and writes the counters on them. Opening a box hides the
 * menus and the other boxes through `OpenSecondBox`; closing it brings the main menu back only
 * while the game waits for a start. The skin popup also parks the game state in `mc::StateBack`
 * and puts it back on closing. Plain and yes-no messages share one panel, so only one of them can
 * be open at a time.
 */
#include "game/meta/ui.h"

#include "base/numbers.h"
#include "base/static_reset.h"
#include "engine/anim/animator.h"
#include "engine/storage/stored.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/base.h"
#include "game/core/config.h"
#include "game/core/mc.h"
#include "game/meta/gift_list.h"
#include "game/meta/hell_info_panel.h"
#include "game/meta/message_box_panel.h"
#include "game/meta/shop.h"
#include "game/meta/support.h"
#include "game/view/color_manager.h"
#include "game/view/sound_manager.h"

using namespace hx;

namespace {

constexpr int kFirstLevelWithHellStages = 20;
constexpr int kStartingTickets = 3;
constexpr int kPlainBox = 0;
constexpr int kYesNoBox = 1;

/// Once a launch, not at every load of the scene.
bool isToldCannotSave = false;
const StaticReset kReset{[] { isToldCannotSave = false; }};

void SetAllShown(const std::vector<Ref<Object>>& objects, bool shown) {
  for (const Ref<Object>& object : objects) SetShown(object, shown);
}

}  // namespace

void UI::OnCreate() {
  // Matches the height when the screen is wider for its height than the reference, else the
  // width: the rule of a canvas that fits its reference whole, which applies it anew at any size.
  _scaler->SetReferenceSizeToFit(_scaler->ReferenceSize());
  // The event is static, so `OnDestroy` has to take this handler off again; otherwise it would be
  // called on a destroyed object.
  mc::OnHellScoreChanged.Add(this, &UI::Mc_OnHellScoreChanged);
}

void UI::OnStart() {
  LoadSwitches();
  // Else a player would learn only at the next launch that a whole session of play is gone.
  if (!Stored::CanSave() && !std::exchange(isToldCannotSave, true)) {
    MessageBox(Localized("CANNOT_SAVE"), "", {});
  }
  Base::crazyStat = Stored::GetInt("crazyStat");
  // Left by the start of a hell stage. It is cleared in memory and in the store, so the box opens
  // by itself only once, even if the level limit refuses it.
  if (Base::crazyStat >= 1) {
    showHellModeBox();
    Base::crazyStat = 0;
    Stored::SetInt("crazyStat", 0);
  }
}

void UI::OnDestroy() { mc::OnHellScoreChanged.Remove(this, &UI::Mc_OnHellScoreChanged); }

void UI::GamePlay() {
  if (Base::GameMode >= 1) _colorManager->ChangeThemes();
  CloseSecondBox();
  clickProtection->SetActive(false);
  // Has to follow `CloseSecondBox`, which shows the main menu again while the state is still
  // waiting.
  mainScence->SetActive(false);
  InfoBox->SetActive(true);
  MM->SetActive(false);
  // Set before `StartGame`, so the ball already counts as started when the round begins.
  mc::Instance()->isGameStarted = true;
  Base::Instance()->StartGame();
}

void UI::Play() {
  SetShown(stageText, false);
  settingBox->SetActive(false);
}

void UI::Mc_OnHellScoreChanged(int current, int remaining) { HelInfoBox->Set(current, remaining); }

void UI::showMainMenu() { mainScence->SetActive(true); }

void UI::OpenSecondBox() {
  MM->SetActive(false);
  mainScence->SetActive(false);
  CloseSecondBoxChild();
  PlayClickSound();
}

void UI::CloseSecondBox() {
  CloseSecondBoxChild();
  // During a round the menu stays away, and only the boxes close.
  if (mc::State == UserState::WAITTING) showMainMenu();
}

void UI::CloseSecondBoxChild() { HideChildren(*secondFuncBox); }

void UI::opengift() {
  OpenSecondBox();
  PlayClickSound();
}

void UI::OpenGiftBox(int) { opengift(); }

void UI::CloseGiftBox(int) {
  CloseSecondBox();
  // The gift shop is told to close as well, in addition to hiding the boxes.
  _giftShop->Close();
  PlayClickSound();
}

void UI::OpenResourceBox(int kind) {
  // The shop makes room for itself, so the menus stay when it may not open.
  shopShowControll->ShowShop(kind);
  PlayClickSound();
}

void UI::CloseRsourceBox() { CloseSecondBox(); }

void UI::OpenSkinBox() {
  shopShowControll->ShowGift();
  PlayClickSound();
}

void UI::CloseSkinBox() {
  CloseSecondBox();
  PlayClickSound();
}

void UI::UpdateSkinBox() { skinBox->SetActive(false); }

void UI::showSkillInfoBox() { skillInfoBox->SetActive(true); }

void UI::closeSkillInfoBox() { skillInfoBox->SetActive(false); }

void UI::showHellModeBox() {
  // A `currentLevel` of 19 gets in, 18 is refused with a message.
  if (Base::currentLevel < kFirstLevelWithHellStages - 1) {
    MessageBox(Localized("HELLSTAGELIMIT"), "", nullptr);
    return;
  }
  // A player with no stored ticket count begins with three.
  Base::currentTickets = Stored::GetInt("currentTickets", kStartingTickets);
  hellTickets->SetText("x" + ToText(Base::currentTickets));
  hellModeBox->SetActive(true);
  // Blocks clicks behind the box. `closeHellModeBox` lifts the block, or `GamePlay` if a round
  // starts from here.
  ClickProtectionToggle(true);
}

void UI::closeHellModeBox() {
  hellModeBox->SetActive(false);
  ClickProtectionToggle(false);
}

void UI::ClickProtectionToggle(bool on) { clickProtection->SetActive(on); }

void UI::ShopClicked() {
  if (skinsComingSoon) skinsComingSoon->Play("Base Layer.comingSoon");
}

void UI::PlayClickSound() { SoundManager::Play(_soundManager, &SoundManager::click); }

void UI::showSkin(int skinId, int now, int need, const std::string& text) {
  // If the popup is already open, the saved state is kept. Saving again would store `ADING`
  // itself, and closing could not return to the real state.
  if (mc::State != UserState::ADING) mc::StateBack = mc::State;
  mc::State = UserState::ADING;

  SKINSSHOWTRATEEXT->SetText(ToText(now) + "/" + ToText(need));
  SKINSSHOWTEXT->SetText(text);
  // Without a requirement the bar is full for any progress above 0 and empty otherwise, which
  // avoids dividing by zero. With 3 of 40 it is filled to 0.075.
  SKINSSHOWTBARIMG->SetFillAmount(need == 0 ? now > 0 : static_cast<float>(now) / need);
  // With 0 of 0 there is nothing to measure, so the bar is hidden.
  SKINSSHOWTBAR->SetActive(now != 0 || need != 0);
  // An id outside the list hides all the pictures.
  for (int i = 0; i < std::ssize(SKINSLIST); ++i) SetShown(SKINSLIST[i], i == skinId);
  SetAllShown(SKINHIDELIST, false);
  SetAllShown(SKINSHOWLIST, true);
  PlayClickSound();
}

void UI::closeSkinShow() {
  // A round that ended behind the popup stays ended.
  if (mc::State == UserState::ADING) mc::State = mc::StateBack;
  SetAllShown(SKINHIDELIST, true);
  SetAllShown(SKINSHOWLIST, false);
  // Needs the state put back above, since `ADING` counts as no round and would hide a running one.
  if (!IsRoundOnScreen()) gameScence->SetActive(false);
  mainScence->SetActive(false);
  PlayClickSound();
}

void UI::showSkinChance() {
  Base::testedSkinStat = 1;
  Base::testSkinLevel = Base::currentLevel;
  // The level is kept with the flag, in memory and in the store, so both survive a restart.
  Stored::SetInt("testedSkinStat", Base::testedSkinStat);
  Stored::SetInt("testSkinLevel", Base::testSkinLevel);
  skinChanceBox->SetActive(true);
}

void UI::closeSkinChance() { skinChanceBox->SetActive(false); }

void UI::updateDataSpirit() {
  spiritCount->SetText(ToText(Base::currentSpirit));
  // Below the maximum the time text is left as it is.
  if (Base::currentSpirit >= Config::Variable(Config::SpiritMax)) spiritRemainTime->SetText("MAX");
  SetShown(spiritCount, true);
}

void UI::updateRivive() { ReviveCount->SetText(ToText(Base::currentReverseMoney)); }

void UI::updateDataCurrency() {
  updateDataSpirit();
  updateRivive();
}

void UI::MessageBox(const std::string& text, const std::string& title,
                    UI_Callback::Click callback) {
  // A message that comes while another is open is dropped together with its callback, so callers
  // cannot rely on either.
  if (messagebox->activeSelf()) return;
  messageboxType = kPlainBox;
  if (!title.empty()) messagebox->WithTitle(title);
  messagebox->WithBody(text).WithCloseCallback(std::move(callback));
  // The title is shown only if there is one; an empty title leaves the panel's title text
  // untouched but hidden.
  messagebox->Show(true, !title.empty(), true, false);
}

void UI::MessageBoxYes_No(const std::string& text, const std::string& title, UI_Callback::Click yes,
                          UI_Callback::Click no, int iconId) {
  // Dropped like a plain message: neither answer is called if a box is already open.
  if (messagebox->activeSelf()) return;
  messageboxType = kYesNoBox;
  const bool withIcon = iconId >= 0 && !icons.empty();
  // An id past the end takes the last icon: 9 with four icons gives index 3. A negative id means
  // no icon.
  if (withIcon) messagebox->WithIcon(icons[std::min<size_t>(iconId, icons.size() - 1)]);
  if (!title.empty()) messagebox->WithTitle(title);
  messagebox->WithBody(text).WithYesCallback(std::move(yes)).WithNoCallback(std::move(no));
  messagebox->Show(false, !title.empty(), false, withIcon);
}

void UI::CloseMessageBox(int kind) {
  // An open yes-no box ignores a close of its own kind and stays for an answer. Kind 0 closes
  // either box, and kind 1 still closes a plain one.
  if (kind == kYesNoBox && messageboxType == kYesNoBox) return;
  messagebox->Close();
}
