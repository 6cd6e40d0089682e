/*
 * Parses the gift table into records on first access and keeps them for later callers. The
 * component makes itself the shared instance when it is created, so instance() returns null before
 * that. Each table row becomes one record, which asks the player's data whether its limit is
 * reached.
 */
#include "game/meta/gift_shop_config.h"

#include "game/core/csv.h"
#include "game/core/player_data.h"

using namespace hx;

namespace {

GiftItemConfigInstanceCSV ReadGift(const CSV& table, int row) {
  const auto number = [&](std::string_view column) { return table.getInt(row, column); };
  GiftItemConfigInstanceCSV gift{.nID = number("nid"),
                                 .nType = number("type"),
                                 .item = {._Times = number("time")},
                                 .limit = number("limit"),
                                 .dayLimit = number("daycount"),
                                 .money = {.usemoney = table.getFloat(row, "usemoney"),
                                           .seead = number("seead"),
                                           .usecoin = number("usecoin"),
                                           .usecrown = number("usecrown"),
                                           .usespirit = number("usespirit")},
                                 .strStoreType = table.getString(row, "storetype"),
                                 .StoreType_subType = number("storetype_subtype"),
                                 .img = number("img"),
                                 .version = number("version")};
  // The initialiser above sets only the item's _Times; its map of rewards is filled here.
  GiftItem::loadItemData(row, gift.item, table);
  return gift;
}

}  // namespace

bool GiftItemConfigInstanceCSV::IsSoldOut() const {
  // A limit of 0 or less means no limit. With a limit of 3, a stored count of 2 still sells and a
  // count of 3 does not.
  return limit > 0 && PlayerData::getShopData(nID) >= limit;
}

Ref<GiftShopConfig> GiftShopConfig::_instance;

Ref<GiftShopConfig> GiftShopConfig::instance() {
  if (_instance && !_instance->_Gifts) _instance->LoadConfig();
  return _instance;
}

void GiftShopConfig::OnCreate() { _instance = this; }

void GiftShopConfig::LoadConfig() {
  // The list exists before the text is parsed, so a table that fails to load leaves an empty list,
  // and instance() does not try again on each call.
  _Gifts.emplace();
  CSV table;
  if (!table.loadDataPublic(text)) return;
  // Rows count from 1, and the row numbered length is the last.
  for (int row = 1; row <= table.length; ++row) _Gifts->push_back(ReadGift(table, row));
}
