#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/meta/widgets.h"

/// One offer of the resource panel.
class initBuyCellItem : public hx::Component {
 public:
  enum class BuyType { Tili, Coin, Revive };

  void setValue(BuyType type, int amount, const std::string& caption, hx::Sprite picture);
  /// Grants the amount, which costs nothing.
  void buy();
  void closeShop();

  hx::Ref<hx::Object> shop;

 private:
  int _Count = 0;
  BuyType _buyType = BuyType::Tili;
};

/// The offers of one kind of resource.
struct BuyConfigInstance {
  std::vector<int> counts;
  std::vector<std::string> texts;
  hx::Sprite sprite;
  int len = 0;
};

/// What the resource panel on the same object offers.
class BuyConfig : public hx::Component {
 public:
  /// Empty for an unknown kind.
  BuyConfigInstance GetConfig(initBuyCellItem::BuyType type) const;

  /// The amounts of stamina, coins and revive money.
  std::vector<int> TCounts_0, TCounts_1, TCounts_2;
  std::vector<std::string> TTexts;
  std::vector<hx::Sprite> TSprites;
};

/// The resource panel: three offers of one kind, listed in child 0 of its child 1.
class TiliAddChild : public hx::Component {
 public:
  static constexpr std::array<std::string_view, 3> Titiles = {"Stamina", "Coins", "Resurrections"};

  void OnFrame() override;

  /// Opens the panel for a `BuyType`.
  void ShowType(int kind);
  void InitAddInfo(const std::vector<int>& amounts, const std::vector<std::string>& captions,
                   hx::Sprite picture, int count, initBuyCellItem::BuyType kind);
  void Close();

  hx::Template ItemCell;

 private:
  hx::Object& Container() const { return Owner().Child(1).Child(0); }

  hx::Ref<hx::Object> copyLast;
  bool isChange = false;
};
