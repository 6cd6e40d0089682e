#pragma once

#include "engine/scene/assets.h"
#include "game/meta/gift_item.h"
#include "game/meta/widgets.h"

/// The game's four packs, by their place in `PackTable`.
enum class IapType { LIFE_SMALL, LIFE_LARGE, REVIVE_SMALL, REVIVE_LARGE };

/// Hands what was bought or won to the player. Bind each pack's grant to its product handler's
/// event.
class IAPHandler : public hx::Component {
 public:
  static constexpr char PACK_REMOTE_KEY_LIFE_SMALL[] = "iap_pack_life_small_count";
  static constexpr char PACK_REMOTE_KEY_LIFE_LARGE[] = "iap_pack_life_large_count";
  static constexpr char PACK_REMOTE_KEY_SHIELD_SMALL[] = "iap_pack_revive_small_count";
  static constexpr char PACK_REMOTE_KEY_SHIELD_LARGE[] = "iap_pack_revive_large_count";
  static constexpr int PACK_COUNT_DEFAULT_LIFE_SMALL = 20;
  static constexpr int PACK_COUNT_DEFAULT_LIFE_LARGE = 80;
  static constexpr int PACK_COUNT_DEFAULT_SHIELD_SMALL = 15;
  static constexpr int PACK_COUNT_DEFAULT_SHIELD_LARGE = 60;

  /// Grants one reward and plays the purchase sound. A skin's value is its id plus one.
  static void BuyOne(GiftItemType type, int value, bool withLimit = false);
  /// The size of a pack at this moment; 0 for a number that is no pack.
  static int GetIapCountValue(IapType type);

  void OnPurchasedLifeSmall() { OnPurchased(static_cast<size_t>(IapType::LIFE_SMALL)); }
  void OnPurchasedLifeLarge() { OnPurchased(static_cast<size_t>(IapType::LIFE_LARGE)); }
  void OnPurchasedShieldSmall() { OnPurchased(static_cast<size_t>(IapType::REVIVE_SMALL)); }
  void OnPurchasedShieldLarge() { OnPurchased(static_cast<size_t>(IapType::REVIVE_LARGE)); }
  /// Grants one bought pack of `PackTable`, with its size at this moment.
  void OnPurchased(size_t pack);
};

/// Keeps the size of a pack on its button up to date.
class IAPButtonHandler : public hx::Component {
 public:
  void OnStart() override { ShowCount(); }
  void OnEnable() override { ShowCount(); }

  IapType type = IapType::LIFE_SMALL;
  /// The purchase kit's definition of the product that the button sells.
  hx::Ref<hx::Asset> product;
  hx::Ref<hx::Label> textCount;

 private:
  void ShowCount();
};
