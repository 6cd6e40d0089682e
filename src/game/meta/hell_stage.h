#pragma once

#include "game/meta/widgets.h"

/// One stage in the list of hell stages.
class StageCell : public hx::Component {
 public:
  int id = 0;
  hx::Ref<hx::Label> rate, name, desc;
};

/// The list of hell stages, each with the player's best percentage.
class HellStage : public hx::Component {
 public:
  void OnStart() override { UpdateCells(); }

  void UpdateCells();
  void onClickCell(hx::Ref<StageCell> cell);

  hx::Ref<hx::Object> itemList;
  hx::Template itemCell;
};

/// Passes a cell's click on to the list on the object named "HellStage".
class SkinStageCheck : public hx::Component {
 public:
  void onClickStageCess(hx::Ref<StageCell> cell);
};
