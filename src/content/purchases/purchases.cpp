#include "content/purchases/purchases.h"

#include "ads/ad_service.h"
#include "content/kit/kit.h"
#include "content/purchases/test_store_sheet.h"
#include "game/core/player_data.h"
#include "sdk/identity/user_service.h"
#include "sdk/purchases/brisko_iap_handler.h"
#include "sdk/purchases/iap_manager.h"
#include "sdk/purchases/iap_service.h"
#include "sdk/purchases/iap_transaction_handler.h"
#include "sdk/purchases/purchases.h"

using namespace hx;
using namespace BriskoSDK;

namespace content {
namespace {

struct Pack {
  IapType type;
  const char* assetName;
  const char* packageId;
  const char* googleProductId;
  /// The key of its name in the game's text table.
  const char* titleKey;
  void (IAPHandler::*grant)();
};

// Package ids differ from the store's product ids, as in the store's own offering.
constexpr Pack kPacks[] = {
    {IapType::LIFE_SMALL, "ProductLifeSmall", "pack_life_small", "helix.life.small",
     "PACK_LIFE_SMALL", &IAPHandler::OnPurchasedLifeSmall},
    {IapType::LIFE_LARGE, "ProductLifeLarge", "pack_life_large", "helix.life.large",
     "PACK_LIFE_LARGE", &IAPHandler::OnPurchasedLifeLarge},
    {IapType::REVIVE_SMALL, "ProductReviveSmall", "pack_revive_small", "helix.revive.small",
     "PACK_REVIVE_SMALL", &IAPHandler::OnPurchasedShieldSmall},
    {IapType::REVIVE_LARGE, "ProductReviveLarge", "pack_revive_large", "helix.revive.large",
     "PACK_REVIVE_LARGE", &IAPHandler::OnPurchasedShieldLarge},
};

void BuildServiceObject(Object& object) {
  // The store's own component stands in the scene whichever store serves the packs, as it does on
  // a phone, so that the transaction listener finds it.
  object.Add<Purchases>();
  auto& handler = object.Add<IAPTransactionHandler>();
  // A grant before the game has read the player's data would be overwritten by it.
  handler.canGrant = &PlayerData::IsLoaded;
  auto& manager = object.Add<IAPManager>();
  manager._transactionHandler = handler;
  TestStoreSheet& sheet = TestStoreSheet::Create();
  for (const Pack& pack : kPacks) sheet.titles.Set(pack.packageId, pack.titleKey);
  manager._testStoreSheet = sheet;
}

/// The game's grants and the product handlers bound to them, for the whole run: grants must not
/// stop at the first level reload.
void AddGrants() {
  Object& object = Object::Create("[IAPHandler]").KeepAcrossScenes();
  auto& grants = object.Add<IAPHandler>();
  auto& handlers = object.Add<BriskoIAPHandler>();
  // Sized first: a copied event loses its bindings.
  handlers.handlers.resize(std::size(kPacks));
  for (const Pack& pack : kPacks) {
    BriskoIAPHandler::IAPHandler& handler = handlers.handlers[static_cast<size_t>(pack.type)];
    handler._product = PackProduct(pack.type);
    handler._onPurchaseSuccess.Bind({&grants, pack.grant});
  }
}

}  // namespace

BriskoIAPProduct& PackProduct(IapType type) {
  const Pack& pack = kPacks[static_cast<size_t>(type)];
  return Assets::Shared<BriskoIAPProduct>(pack.assetName, [&pack](BriskoIAPProduct& product) {
    product._packageId = pack.packageId;
    product._googleProductId = pack.googleProductId;
  });
}

void AddPurchases(Kit& kit) {
  auto& service = kit.AddService<IAPService>(IAPService::kServiceName, &BuildServiceObject);
  service._userService = Assets::Find<UserService>();
  service._adService = Assets::Find<AdService>();
  AddGrants();
}

}  // namespace content
