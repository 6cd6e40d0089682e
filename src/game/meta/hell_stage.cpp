/*
 * Builds a cell for each row of the hell table when the list starts, and turns a click on a cell
 * into the start of that stage. The click comes through SkinStageCheck, which finds the list by
 * its object's name, and the cell's id goes on to the start animation.
 */
#include "game/meta/hell_stage.h"

#include "base/numbers.h"
#include "engine/scene/find.h"
#include "engine/ui/label.h"
#include "game/core/config.h"
#include "game/core/player_data.h"
#include "game/meta/start_game_with_animation.h"
#include "game/meta/support.h"

using namespace hx;

void HellStage::UpdateCells() {
  if (!itemList || !itemCell) return;
  // Old cells go first, so that a repeated call does not list the stages twice.
  DestroyChildrenNow(*itemList);
  const CSV& stages = Config::Instance().helldata();
  for (int row = 1; row <= stages.length; ++row) {
    StageCell& cell = *Instantiate(itemCell, {itemList}).Get<StageCell>();
    cell.id = row;
    cell.rate->SetText(ToText(PlayerData::getHellData(row)) + "%");
    cell.name->SetText(stages.getString(row, "name"));
    cell.desc->SetText(stages.getString(row, "desc"));
  }
}

void HellStage::onClickCell(Ref<StageCell> cell) {
  // Ids are table rows and begin at 1, so the default id 0 marks a cell that UpdateCells has not
  // filled.
  if (!cell || cell->id < 1) return;
  if (const auto start = PartOf<startGameWithAnimation>(FindByName("mainstart"))) {
    start->StartAnimation(cell->id);
  }
}

void SkinStageCheck::onClickStageCess(Ref<StageCell> cell) {
  if (const auto list = PartOf<HellStage>(FindByName("HellStage"))) list->onClickCell(cell);
}
