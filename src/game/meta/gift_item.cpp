/*
 * Copies a table row's reward columns into a map from kind to amount, and reads amounts back from
 * that map.
 */
#include "game/meta/gift_item.h"

#include "game/core/csv.h"

void GiftItem::loadItemData(int row, GiftItem& item, const CSV& table) {
  using enum GiftItemType;
  constexpr std::pair<std::string_view, GiftItemType> kColumns[] = {
      {"noad", Removead},
      {"coin", Coin},
      {"crown", Crown},
      {"spirit", Spirit},
      {"revive", Revive},
      {"infiniteSpirit", InfiniteSpirit},
      {"infiniteRevive", InfiniteRevive},
      {"skin", Skin}};
  for (const auto& [column, type] : kColumns) {
    // A zero leaves the map untouched, so an item loaded twice keeps its earlier amount wherever
    // the new row has 0.
    if (const int amount = table.getInt(row, column)) item._typecounts[type] = amount;
  }
}

int GiftItem::AmountOf(GiftItemType type) const {
  const auto entry = _typecounts.find(type);
  return entry == _typecounts.end() ? 0 : entry->second;
}
