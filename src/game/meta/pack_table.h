#pragma once

#include <string>
#include <vector>

#include "game/glue/firebase_remote_cached_value.h"
#include "game/meta/gift_item.h"

/// One pack that the store sells, with all that the product list, the shop, the stores'
/// catalogues and the grant read of it. Its texts are keys of the game's text table.
struct PackRow {
  /// "LifeSmall" names the product asset "ProductLifeSmall" and the shop's cell "LifeSmallPack".
  std::string name;
  /// The id of the store's package, which the buttons buy.
  std::string packageId;
  /// The store's product behind the package.
  std::string storeProductId;
  /// What the test store and the store stand-in ask for it; a real store sets its own.
  std::string price;
  /// What the store's sheet calls it.
  std::string titleKey;
  /// The line over its picture in the shop.
  std::string captionKey;
  std::string icon;
  /// How many it holds: a remote value with its default.
  FirebaseRemoteCachedValue<int> count;
  /// What each of them is: stamina or revive money for the game's packs.
  GiftItemType grants = GiftItemType::invalide;

  std::string AssetName() const { return "Product" + name; }
  std::string CellName() const { return name + "Pack"; }
};

/// The packs in the shop's order; the first four are those of `IapType`, in its order. Made once,
/// before anything reads it. A test may add a row before it builds the game.
std::vector<PackRow>& PackTable();
