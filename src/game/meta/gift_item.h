#pragma once

#include <map>

class CSV;

/// The kinds of reward, in the order of the tables' columns.
enum class GiftItemType {
  invalide,
  Removead,
  Coin,
  Crown,
  Spirit,
  Revive,
  InfiniteSpirit,
  InfiniteRevive,
  Skin,
};

/// A bundle of rewards.
struct GiftItem {
  /// Adds the row's non-zero reward columns to `item`.
  static void loadItemData(int row, GiftItem& item, const CSV& table);

  /// 0 for a kind that the bundle does not hold.
  int AmountOf(GiftItemType type) const;

  std::map<GiftItemType, int> _typecounts;
  int _Times = 0;
};
