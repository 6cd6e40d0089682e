#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/meta/gift_item.h"

/// What a gift costs.
struct GiftShopMoney {
  float usemoney = 0;
  int seead = 0;
  int usecoin = 0;
  int usecrown = 0;
  int usespirit = 0;
};

/// One row of the gift table.
struct GiftItemConfigInstanceCSV {
  /// Whether the player has bought it as often as its limit allows.
  bool IsSoldOut() const;

  int nID = 0;
  int nType = 0;
  GiftItem item;
  int limit = 0;
  int dayLimit = 0;
  GiftShopMoney money;
  std::string strStoreType;
  int StoreType_subType = 0;
  int img = 0;
  int version = 0;
};

/// The gift table and the template of its cells.
class GiftShopConfig : public hx::Component {
 public:
  /// Loads the table on first use.
  static hx::Ref<GiftShopConfig> instance();

  void OnCreate() override;
  void LoadConfig();

  hx::Template _T1_Item;
  std::optional<std::vector<GiftItemConfigInstanceCSV>> _Gifts;
  /// The table's text.
  std::string text;

 private:
  static hx::Ref<GiftShopConfig> _instance;
};
