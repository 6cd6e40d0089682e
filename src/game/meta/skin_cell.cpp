/*
 * Fills one cell of the skin list from its table row and the player's progress. The calls build on
 * each other: `Init` sets `id` and `open`, `UpdateProperties` uses them to find `active`, and
 * `UpdateUnlockConditions` uses all three to show either the worn mark or what is still needed.
 * The results stay in `type`, `now` and `need`, which the list reads when the cell is clicked.
 */
#include "game/meta/skin_cell.h"

#include "base/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/csv.h"
#include "game/core/player_data.h"
#include "game/meta/support.h"
#include "game/meta/ui.h"

using namespace hx;

namespace {

/// So that a bar never looks empty.
constexpr float kSmallestFill = 0.1f;

}  // namespace

void CSCell::Init(const CSV& table, int row) {
  SetShown(choose, false);
  SetShown(selected, false);
  id = table.getInt(row, "skinid");
  open = table.getInt(row, "open") > 0;
}

void CSCell::UpdateProperties(const CSV& table, int row) {
  if (!open || id < 0) {
    // Returns before ownership is looked up, so `active` keeps its value.
    SetNotOpenState();
    return;
  }
  iname->SetText(Localized(table.getString(row, "name")));
  desc->SetText(Localized(table.getString(row, "desc")));
  active = PlayerData::hasGotSkin(id);
  SetCellIcon(row);
}

void CSCell::SetNotOpenState() {
  const std::vector<Sprite>& icons = UI::Instance()->icons;
  if (!icons.empty()) icon->SetSprite(icons.front());
  icon->SetEnabled(true);
  iname->SetText(Localized("NOTOPEN"));
  HideLock();
}

void CSCell::HideLock() {
  desc->SetText("");
  for (const Ref<Object>& mark : notGetList) SetShown(mark, false);
}

void CSCell::SetCellIcon(int row) {
  icon->SetEnabled(false);
  // Row 1 takes the first template. A row beyond the list gets no picture, and `icon` itself stays
  // switched off as the mere parent of the picture.
  if (row >= 1 && row <= std::ssize(iconList)) Instantiate(iconList[row - 1], {icon->Owner()});
}

void CSCell::UpdateUnlockConditions(const CSV& table, int row) {
  if (active) {
    HideLock();
    SetShown(choose, open && id == PlayerData::currentSkin);
    // An owned skin needs no conditions, so the table's requirements are not read for it.
    return;
  }
  if (const int level = table.getInt(row, "level"); level > 0) {
    ApplyUnlockCondition("GETBYLEVELS", "GETBYLEVEL", level, PlayerData::currentLevel,
                         Condition::Level);
  }
  if (const int depth = table.getInt(row, "dig"); depth > 0) {
    ApplyUnlockCondition("GETBYDEEPTHS", "GETBYDEEPTH", depth, PlayerData::currentDepth,
                         Condition::Depth);
  }
  if (const int days = table.getInt(row, "days"); days > 0) {
    ApplyUnlockCondition("GETBYDAYSS", "GETBYDAYS", days, PlayerData::loginDays, Condition::Days);
  }
  if (const float cash = table.getFloat(row, "cash"); cash > 0) ApplyCashUnlockCondition(cash);
  if (const int pieces = table.getInt(row, "material"); pieces > 0) {
    ApplyMaterialUnlockCondition(pieces);
  }
}

void CSCell::ApplyUnlockCondition(std::string_view mainKey, std::string_view longKey,
                                  int requirement, int current, Condition kind) {
  desc->SetText(Localized(mainKey, ToText(requirement)));
  // The long text is the one that the list passes to the popup when a locked cell is clicked.
  descbak->SetText(Localized(longKey, ToText(requirement)));
  // Callers pass only requirements above 0, so this never divides by zero. Level 2 of 40 gives
  // 0.05, which is raised to 0.1.
  process->SetFillAmount(std::max(static_cast<float>(current) / requirement, kSmallestFill));
  type = kind;
  now = current;
  need = requirement;
  pbar->SetActive(true);
  SetShown(desc, false);
}

void CSCell::ApplyCashUnlockCondition(float amount) {
  const float spent = PlayerData::spendedMoney();
  desc->SetText(Localized("GETBYCASHS", ToText(amount)));
  descbak->SetText(Localized("GETBYCASH", ToText(amount)));
  process->SetFillAmount(std::max(spent / amount, kSmallestFill));
  type = Condition::Cash;
  // Whole numbers for display only; the comparison below uses the exact amounts. With 4.5 spent of
  // 5, `now` is 4 and the skin stays locked.
  now = TruncateToInt(spent);
  need = TruncateToInt(amount);
  // Enough spending makes the skin wearable even where `hasGotSkin` said no.
  active = spent >= amount;
  pbar->SetActive(spent <= amount);
  // A level, depth or days condition in the same row has hidden this text, so it is shown again.
  SetShown(desc, true);
}

void CSCell::ApplyMaterialUnlockCondition(int amount) {
  ApplyUnlockCondition("GETBYMATERIALS", "GETBYMATERIAL", amount, PlayerData::getMaterialData(id),
                       Condition::Material);
}
