#pragma once

#include "engine/scene/object.h"

class CSCell;
class CSV;

/// The skin list: one cell for each row of the skin table, in its child "layout".
class SkinSetting : public hx::Component {
 public:
  /// Skins are also won and worn while the list is hidden.
  void OnEnable() override { UpdateCells(true); }
  void OnFrame() override { mUpdate(false); }

  /// Builds the list anew; with `notify` it is then fitted and scrolled to the current skin.
  void UpdateCells(bool notify);
  void mUpdate(bool force);
  void ClearItemList();
  CSCell& CreateCell(const CSV& table, int row);

  /// Wears the cell's skin, or tells how to unlock it.
  void onClickCell(const CSCell& cell);
  void SetSkin(int id);
  int GetSkin();
  /// Unlocks the skins whose level the player has reached.
  void CheckSkin();

  hx::Ref<hx::Object> itemContainer;
  hx::Template itemCellTemplate;

 private:
  bool isChange = false;
  hx::Ref<hx::Object> copyLast;
};

/// The clicks of skin buttons.
class SkinChooseOnClick : public hx::Component {
 public:
  /// Passes a cell's click on to the list on the object named "backgroundSkin".
  void OnClickSkin(hx::Ref<hx::Object> cell);
  /// Shows a skin and stores the choice, but leaves the player data in memory as it is.
  void OnClick(int skinId);
};

/// Hides the parent of its object's parent.
class HideSkinUI : public hx::Component {
 public:
  void OnClick();
};
