/*
 * Fills the level-complete panel each time it is enabled. The time used is shown in every mode;
 * the stamina reward and the next skin belong to normal play, so other modes return early. For the
 * skin, the table is searched from the top for the first one that is open, not owned and still has
 * a requirement to show, and `ProgressTowards` turns that requirement into a text and a bar fill.
 */
#include "game/meta/game_over_panel.h"

#include <optional>

#include "base/clock.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/base.h"
#include "game/core/config.h"
#include "game/core/mc.h"
#include "game/meta/support.h"
#include "game/meta/ui.h"

using namespace hx;

namespace {

struct SkinProgress {
  std::string text;
  float fill = 0;
};

// The requirements are tried in the order level, pieces, cash, and the first unmet one wins. A
// value below 1 in the level or material column means no such requirement. Nothing is returned
// when none applies, and the caller moves on to the next row.
std::optional<SkinProgress> ProgressTowards(int skinId, const CSV& skins, int row) {
  if (const int level = skins.getInt(row, "level"); level >= 1 && Base::currentLevel < level) {
    // With level 10 needed and `currentLevel` 7, the text says "3 LEVELS" and the bar is at 0.7.
    // With one left, the number is dropped and the text says "LEVEL".
    const int left = level - Base::currentLevel;
    return SkinProgress{ReplaceAll(Localized("LEFTBYLEVEL"), "XXX LEVELS",
                                   left <= 1 ? "LEVEL" : ToText(left) + " LEVELS"),
                        static_cast<float>(Base::currentLevel) / level};
  }
  const int pieces = Base::getMaterialData(skinId);
  // With 3 of 5 pieces the text names the 2 missing and the bar is at 0.6. The cast keeps the
  // division from being a whole-number one.
  if (const int needed = skins.getInt(row, "material"); needed >= 1 && pieces < needed) {
    return SkinProgress{Localized("LEFTBYMATERIAL", ToText(needed - pieces)),
                        static_cast<float>(pieces) / needed};
  }
  if (const float cash = skins.getFloat(row, "cash"); cash > 0) {
    return SkinProgress{Localized("LEFTBYCASH", ToText(cash)), 1};
  }
  return std::nullopt;
}

}  // namespace

void GameOverPanel::OnEnable() {
  // The two parts are truncated separately: 12.9 and 3.8 seconds give 12 + 3 = 15. The addition
  // saturates, so a clock that was moved far cannot overflow it.
  const int seconds =
      SaturatingAdd(TruncateToInt((WallClock::LocalNow() - mc::startTime).TotalSeconds()),
                    TruncateToInt(mc::_durTime));
  _finishTimeText->SetText(Localized("USETIME", ToText(seconds)));

  const bool isNormalPlay = Base::GameMode == 0;
  _finishSpirit->SetActive(isNormalPlay);
  SetShown(_finishSpiritText, isNormalPlay);
  // Hidden first, so that neither the early return nor a search without a result leaves the skin
  // of an earlier showing on the panel.
  SetSkinViewShown(false);
  if (!isNormalPlay) {
    _finishLevelText->SetText("THIS STAGE PASSED");
    return;
  }
  // The index has advanced already, which makes it the number of the level just passed.
  _finishLevelText->SetText("Level " + ToText(Base::currentLevel) + " passed");
  _finishSpiritText->SetText("+" + ToText(Config::Variable(Config::FinishGiveSpirit)));
  ShowNextSkin();
}

void GameOverPanel::ShowNextSkin() {
  const CSV& skins = Config::Instance().skindata();
  // Rows count from 1, so `length` itself is the last row.
  for (int row = 1; row <= skins.length; ++row) {
    const int id = skins.getInt(row, "skinid");
    if (id < 0 || Base::hasGotSkin(id) || skins.getInt(row, "open") != 1) continue;
    const std::optional<SkinProgress> progress = ProgressTowards(id, skins, row);
    if (!progress) continue;

    const std::vector<Sprite>& icons = UI::Instance()->icons;
    // The icon of a skin sits one place after its id: id 3 takes `icons[4]`. The signed size makes
    // the bound -1 for an empty list, which no id passes. An id without an icon keeps the sprite
    // already there.
    if (id < std::ssize(icons) - 1) finishSkinIcon->SetSprite(icons[id + 1]);
    finishSkinText->SetText(progress->text);
    finishSkinBarProcess->SetFillAmount(progress->fill);
    SetSkinViewShown(true);
    return;
  }
}

void GameOverPanel::SetSkinViewShown(bool shown) {
  SetShown(finishSkinIcon, shown);
  SetShown(finishSkinText, shown);
  SetShown(finishSkinBar, shown);
}
