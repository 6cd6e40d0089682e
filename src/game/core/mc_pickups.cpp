// mc: treasure, the Boost and Flash power-ups, and pumpkin boxes.

#include <algorithm>

#include "base/numbers.h"
#include "base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/base.h"
#include "game/core/config.h"
#include "game/core/mc.h"
#include "game/core/objects.h"
#include "game/core/tags.h"
#include "game/meta/skins_list_info.h"
#include "game/meta/ui.h"
#include "game/view/new_add_nan_gua_reward.h"
#include "game/view/pic_move_by_cruve.h"
#include "game/view/sound_manager.h"
#include "shared/language_localization_manager.h"

using namespace hx;

namespace {

constexpr int kBoostSteps = 5;
constexpr float kBoostStepSeconds = 0.15f;
constexpr float kFlashSeconds = 3.6f;
constexpr float kFlashDrag = 6.2f;
constexpr int kFrankPieces = 9;
constexpr int kVampirePieces = 66;

/// The rows of "pumpin.csv" that give something other than fireworks.
enum PumpkinRow { kBoostRow = 2, kFlashRow = 3, kStaminaRow = 4, kFrankRow = 6, kVampireRow = 7 };

/// A row drawn by its "rate", or 0 when no row has any.
int DrawRow(const CSV& table) {
  // A negative rate counts as 0, as it would otherwise shrink the total and upset the draw below.
  const auto rateOf = [&](int row) { return std::max(table.getInt(row, "rate"), 0); };
  int total = 0;
  for (int row = 1; row <= table.length; ++row) total = SaturatingAdd(total, rateOf(row));

  // Each row takes its rate off the drawn number, and the row that brings it below 0 wins. With
  // rates 5, 0 and 15 a draw of 12 goes to 7, 7 and then -8, which is row 3. A row with rate 0
  // cannot win, because it leaves the number as it was.
  int left = Random::Range(0, total);
  for (int row = 1; row <= table.length; ++row) {
    left -= rateOf(row);
    if (left < 0) return row;
  }
  return 0;
}

}  // namespace

// Acts on the tag of the trigger but hides the trigger's parent, which holds the visible pick-up.
// A tag that matches no case changes nothing and hides nothing.
void mc::HandlePickup(Object& trigger) {
  const std::string& tag = trigger.Tag();
  const auto collect = [&](int count, auto sound, SceneEffect effect) {
    // The tag doubles as the name of the pref, so a treasure is stored only if its tag equals a
    // name in the setPrefs table.
    setPrefs(tag, SaturatingAdd(count, 1));
    PlaySound(sound);
    OnPlayScenceEffect(effect);
  };

  if (tag == TAG_BOOST) {
    // Hidden first: the Boost smashes this very layer, which would collect it a second time.
    SetShown(trigger.Parent(), false);
    Boost();
  } else if (tag == TAG_FLASH) {
    Flash();
  } else if (tag == TAG_CROWN) {
    collect(Base::currentCrown, &SoundManager::crown, kCrownEffect);
  } else if (tag == TAG_DIAMOND) {
    collect(Base::currentDiamond, &SoundManager::diamond, kDiamondEffect);
  } else if (tag == TAG_COIN) {
    collect(Base::currentCoin, &SoundManager::gold, kCoinEffect);
  } else if (tag == TAG_PUMPIN) {
    // Hidden before the draw, as the prize may be a Boost or a Flash that breaks this layer.
    SetShown(trigger.Parent(), false);
    pumpin();
    return PlaySound(&SoundManager::diamond);
  } else {
    return;
  }
  SetShown(trigger.Parent(), false);
}

void mc::Boost() {
  OnPlayScenceEffect(kBoostEffect);
  // Set before the routine starts, because the routine clears it when its steps are over.
  isInBoost = true;
  StartRoutine(BoostRoutine());
  // A Flash still running would hold the ball back with its drag, so the Boost ends it.
  FlashDone();
  ToBatMan();
  Base::CountOne("BoostCount");
}

// Smashes up to five layers, 0.15 s apart, so the Boost lasts 0.75 s. The combo grows before each
// smash: from 5 at LevelNumber() 5 the layers score 10, 15, 20, 25 and 30, which is 100 points.
Routine mc::BoostRoutine() {
  for (int step = 0; step < kBoostSteps; ++step) {
    scoreInRow = SaturatingAdd(scoreInRow, LevelNumber());
    if (const Ref<Object> layer = CurrentLayer()) ForceDestroy(*layer, false);
    co_await RealSeconds{kBoostStepSeconds};
  }
  isInBoost = false;
}

void mc::Flash() {
  ToDracula();
  destroyCurrent();
  OnPlayScenceEffect(kFlashEffect);
  flashTime = kFlashSeconds;
  // The higher drag slows the fall. FlashDone must undo it together with the timer and the effect.
  _rigidBody->drag = kFlashDrag;
  SetShown(psFlash, true);
  isInBoost = false;
  Base::CountOne("FlashCount");
}

// Also called on each landing and by the Boost, whether or not a Flash is running; it then merely
// sets the resting values again.
void mc::FlashDone() {
  flashTime = 0;
  _rigidBody->drag = BaseDrag();
  SetShown(psFlash, false);
}

void mc::SetBatForm(bool bat) {
  // Nothing happens when the form is already right, so the effect plays once per change. The bat
  // belongs to the worn vampire skin or to a trial with testedSkinStat at 1.
  if (isBat == bat || (Base::currentSkin != Base::kVampireSkin && Base::testedSkinStat != 1))
    return;
  const Ref<SkinsListInfo> models = Find<SkinsListInfo>();
  if (!models || std::ssize(models->Skins) <= Base::kVampireSkin) return;

  if (bat && wBatEffect) wBatEffect->Play();
  // Changed only once the models are known to be there, so a call that found none can be repeated
  // later.
  isBat = bat;
  SetShown(models->Batman, bat);
  // On a trial the worn skin is another one, and it is that which gives way to the bat.
  SetShown(EntryAt(models->Skins, Base::currentSkin), !bat);
}

void mc::pumpin() {
  Base::CountOne("GotPumpinCount");
  switch (DrawRow(Config::Instance().pumpindata())) {
    case kBoostRow: Boost(); return ShowPumpkinPopUp("boost");
    case kFlashRow: Flash(); return ShowPumpkinPopUp("flash");
    // The false lifts the stamina cap, so the prize counts even for a player who is full.
    case kStaminaRow: Base::AddUserSprite(1, false); return picMove("spirit");
    // A skin that is owned already passes the prize on: from Frank to the vampire, and from there
    // to the fireworks. Rows without a case, and the 0 of an empty draw, go straight to the
    // fireworks.
    case kFrankRow:
      if (GrantSkinPiece(Base::kFrankSkin, kFrankPieces, "frank")) return;
      [[fallthrough]];
    case kVampireRow:
      if (GrantSkinPiece(Base::kVampireSkin, kVampirePieces, "vampire")) return;
      [[fallthrough]];
    default:
      if (wFireworks) wFireworks->Play();
      PlaySound(&SoundManager::fireworks);
      ShowPumpkinPopUp("lihua");
  }
}

void mc::ShowPumpkinPopUp(std::string_view name) const {
  if (m_newAddNanGuaReward) m_newAddNanGuaReward->Add(name);
}

// False when the skin is owned already.
bool mc::GrantSkinPiece(int skinId, int piecesNeeded, std::string_view popUp) {
  if (Base::hasGotSkin(skinId)) return false;
  // The piece is added before the count is read, so the tip includes it: with 9 vampire pieces
  // before, the count is 10 and 56 are missing.
  getSkinMarerial(skinId);
  ShowPumpkinPopUp(popUp);

  UI& ui = *UI::Instance();
  const int missing = std::max(piecesNeeded - Base::getMaterialData(skinId), 0);
  if (ui.skinText) {
    ui.skinText->SetText(
        LanguageLocalizationManager::Instance()->GetString("GETMETIP", ToText(missing)));
  }
  // The icon list is one ahead of the skin ids, so skin 3 takes icon 4.
  if (ui.skinIcon) ui.skinIcon->SetSprite(EntryAt(ui.icons, skinId + 1));
  SetShown(ui.skinTip, true);
  return true;
}

void mc::getSkinMarerial(int skinId) {
  Base::setMaterialData(skinId, 1);
  // checkSkin goes through the whole table, so the skin it unlocks need not be the one this piece
  // belongs to. If the message box is in use the skin is still granted, only without the question.
  if (const int unlocked = checkSkin(); unlocked >= 0) AskToWearSkin(unlocked, -1, nullptr);
}

void mc::picMove(std::string_view name) {
  struct Flight {
    std::string_view name;
    std::string_view targetTag;
    PicMoveByCruve::Type type;
  };
  constexpr Flight kFlights[] = {{"spirit", "spriteTargetPos", PicMoveByCruve::kStamina},
                                 {"revivemoney", "reveiveTargetPos", PicMoveByCruve::kReviveMoney},
                                 {"ticket", "ticketTargerpos", PicMoveByCruve::kTicket}};
  const Flight* flight = std::ranges::find(kFlights, name, &Flight::name);
  if (flight == std::end(kFlights) || !m_PicMoveTemplate) return;

  // The ticket's target is in the hell-stage box, and so is found only while that is open.
  const Ref<Object> target = FindByTag(flight->targetTag);
  const Ref<Object> canvas = FindByName("Canvas");
  // Both ends are looked up before the icon is made, so a failed lookup leaves no stray icon on
  // the canvas.
  if (!target || !canvas) return;

  Object& icon = Instantiate(m_PicMoveTemplate, {.parent = canvas}).SetActive(true);
  if (const Ref<PicMoveByCruve> mover = icon.Get<PicMoveByCruve>()) {
    // The target is set before init is called on the mover.
    mover->m_targetPos = target->Position();
    mover->init(flight->type);
  }
}
