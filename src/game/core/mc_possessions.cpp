// mc: writing the player's currencies, unlocking skins and buying world objects.

#include <variant>

#include "base/numbers.h"
#include "engine/anim/animator.h"
#include "engine/storage/stored.h"
#include "engine/ui/label.h"
#include "game/core/base.h"
#include "game/core/config.h"
#include "game/core/mc.h"
#include "game/core/objects.h"
#include "game/meta/message_box_panel.h"
#include "game/meta/ui.h"
#include "shared/language_localization_manager.h"

using namespace hx;

namespace {

/// Something that `setPrefs` can set.
struct Pref {
  // The name callers use, which may differ from the storage key: "coin" is kept under
  // "currentCoin".
  std::string_view name;
  std::string_view key;
  // The static field that mirrors the stored value; counts are int and switches are bool.
  std::variant<int*, bool*> field;
};

constexpr Pref kPrefs[] = {
    {"coin", "currentCoin", &Base::currentCoin},
    {"crown", "currentCrown", &Base::currentCrown},
    {"diamond", "currentDiamond", &Base::currentDiamond},
    {"spirit", "currentSpirit", &Base::currentSpirit},
    {"revivemoney", "revivemoney", &Base::currentReverseMoney},
    {"currentTickets", "currentTickets", &Base::currentTickets},
    {"vip", "vip", &Base::isVIP},
    {"NoAds", "NoAds", &Base::isNoAds},
    {"inifiteSpirite", "inifiteSpirite", &Base::isInifiteSpirite},
    {"inifiteRevive", "inifiteRevive", &Base::isInifiteRevive},
};

}  // namespace

// Sets the field and the stored value together, so that the two agree, and then refreshes the
// currency display. A negative value is ignored altogether. An unknown name stores nothing, though
// the display is still refreshed.
void mc::setPrefs(std::string_view name, int value) {
  if (value < 0) return;
  for (const Pref& pref : kPrefs) {
    if (pref.name != name) continue;
    // For a bool field any value but 0 becomes true, while the stored number stays as it was
    // passed.
    std::visit([value](auto* field) { *field = value; }, pref.field);
    Stored::SetInt(pref.key, value);
  }

  const Ref<UI> ui = UI::Instance();
  // The value is saved by now, so the absence of a UI costs only the refresh.
  if (!ui) return;
  if (name == "currentTickets" && ui->hellTickets) ui->hellTickets->SetText("x" + ToText(value));
  ui->updateDataCurrency();
}

// Grants the first skin in table order that is not owned and has met any one of its three goals,
// and returns its id, or -1. One call grants at most one skin; further ones wait for later calls.
int mc::checkSkin() {
  const CSV& skins = Config::Instance().skindata();
  for (int row = 1; row <= skins.length; ++row) {
    const int id = skins.getInt(row, "skinid");
    if (id < 0 || id >= Base::kSlots || Base::hasGotSkin(id)) continue;
    const auto hasReached = [&](std::string_view column, int progress) {
      const int needed = skins.getInt(row, column);
      // A goal below 1 means that the column offers no way to the skin. Without this test a 0
      // would be reached at once.
      return needed >= 1 && progress >= needed;
    };
    if (hasReached("level", LevelNumber()) || hasReached("dig", Base::currentDepth) ||
        hasReached("material", Base::getMaterialData(id))) {
      Base::SetSkinData(id, true);
      return id;
    }
  }
  return -1;
}

// False when the question cannot be asked, because the message box is in use.
bool mc::AskToWearSkin(int skinId, int iconId, Action afterAnswer) {
  const Ref<UI> ui = UI::Instance();
  if (!ui || !ui->messagebox || ui->messagebox->activeSelf()) return false;
  // Builds the action for either button. It captures by value because the buttons are pressed long
  // after this function has returned. Both answers run afterAnswer and then close the box; only
  // yes changes the skin.
  const auto answer = [=, this](bool wear) -> Action {
    return {this, [=] {
              if (wear) Base::UISetSkin(skinId);
              afterAnswer();
              ui->messagebox->Close();
            }};
  };
  ui->MessageBoxYes_No(LanguageLocalizationManager::Instance()->GetString("GETSKIN"), "",
                       answer(true), answer(false), iconId);
  return true;
}

void mc::addDepth() {
  Base::currentDepth = SaturatingAdd(Base::currentDepth, 1);
  Stored::SetInt("currentDepth", Base::currentDepth);
  // The new depth may meet a "dig" goal. The skin is then granted in the middle of the round
  // without a question, since the result is not used.
  checkSkin();
}

// A negative amount spends money. The caller checks first that there is enough, as LevelUp does.
void mc::AddMoney(int money) {
  currency = SaturatingAdd(currency, money);
  Stored::SetInt("currency", currency);
}

void mc::UpdateObjects() {
  for (int i = 0; i < currentObjectLevel && i < std::ssize(objects); ++i)
    SetShown(objects[i], true);
}

void mc::LevelUp() {
  // Beyond the end of the price list this is 0, so the money test lets the call through and the
  // object count below decides.
  const int price = EntryAt(currencyList, currentObjectLevel);
  if (currency < price) return;
  if (currentObjectLevel >= std::ssize(objects)) return UI::Instance()->ShopClicked();

  // Fetched before currentObjectLevel goes up, which would make it the next object instead.
  const Ref<Object> bought = EntryAt(objects, currentObjectLevel);
  AddMoney(-price);
  Stored::SetInt("currentObjectLevel", ++currentObjectLevel);
  UpdateObjects();
  if (const Ref<Animator> appearance = bought ? bought->Get<Animator>() : nullptr) {
    appearance->Play("Base Layer.appear");
  }
}
