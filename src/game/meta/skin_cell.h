#pragma once

#include <string_view>
#include <vector>

#include "game/meta/widgets.h"

class CSV;

/// One skin in the skin list, with what it takes to unlock it.
class CSCell : public hx::Component {
 public:
  enum class Condition { Level, Depth, Days, Cash, Material };

  void Init(const CSV& table, int row);
  void UpdateProperties(const CSV& table, int row);
  /// Of several conditions the last one shows: pieces, money, days, depth, level.
  void UpdateUnlockConditions(const CSV& table, int row);

  int id = -1;
  /// Whether the skin is in the game at all.
  bool open = false;
  /// Whether the player may wear it.
  bool active = false;
  hx::Ref<hx::Image> icon;
  hx::Ref<hx::Label> iname, desc, descbak;
  hx::Ref<hx::Object> choose, selected, bgimg, pbar;
  hx::Ref<hx::Image> process;
  /// The marks of a locked skin.
  std::vector<hx::Ref<hx::Object>> notGetList;
  /// By row of the skin table.
  std::vector<hx::Template> iconList;
  Condition type = Condition::Level;
  int now = 1;
  int need = 100;

 private:
  void SetCellIcon(int row);
  void SetNotOpenState();
  void HideLock();
  void ApplyUnlockCondition(std::string_view mainKey, std::string_view longKey, int requirement,
                            int current, Condition kind);
  void ApplyCashUnlockCondition(float amount);
  void ApplyMaterialUnlockCondition(int amount);
};
