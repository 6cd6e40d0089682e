#include "content/purchases/purchases.h"

#include "ads/ad_service.h"
#include "content/kit/kit.h"
#include "content/purchases/test_store_sheet.h"
#include "game/core/player_data.h"
#include "game/meta/iap_handler.h"
#include "game/meta/pack_table.h"
#include "sdk/identity/user_service.h"
#include "sdk/purchases/brisko_iap_handler.h"
#include "sdk/purchases/iap_manager.h"
#include "sdk/purchases/iap_service.h"
#include "sdk/purchases/iap_transaction_handler.h"
#include "sdk/purchases/purchases.h"
#include "sdk/purchases/tarsen_iap_handlers.h"

using namespace hx;
using namespace BriskoSDK;

namespace content {
namespace {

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
  for (const PackRow& pack : PackTable()) {
    sheet.titles.Set(pack.packageId, pack.titleKey);
    manager._testStoreCatalogue.Set(pack.packageId, pack.price);
  }
  manager._testStoreSheet = sheet;
}

/// The game's grants and the product handlers bound to them, for the whole run: grants must not
/// stop at the first level reload.
void AddGrants() {
  Object& object = Object::Create("[IAPHandler]").KeepAcrossScenes();
  auto& grants = object.Add<IAPHandler>();
  auto& handlers = object.Add<BriskoIAPHandler>();
  // Sized first: a copied event loses its bindings.
  handlers.handlers.resize(PackTable().size());
  for (size_t pack = 0; pack < PackTable().size(); ++pack) {
    BriskoIAPHandler::IAPHandler& handler = handlers.handlers[pack];
    handler._product = PackProduct(pack);
    handler._onPurchaseSuccess.Bind({&grants, [&grants, pack] { grants.OnPurchased(pack); }});
  }
  // The studio kit's handlers of the same products, which its scene data may bind and raise.
  auto& studioHandlers = object.Add<TarsenIAPHandlers>();
  studioHandlers.handlers.resize(PackTable().size());
  for (size_t pack = 0; pack < PackTable().size(); ++pack) {
    studioHandlers.handlers[pack]._product = PackProduct(pack);
  }
}

}  // namespace

BriskoIAPProduct& PackProduct(size_t pack) {
  const PackRow& row = PackTable().at(pack);
  return Assets::Shared<BriskoIAPProduct>(row.AssetName(), [&row](BriskoIAPProduct& product) {
    product._packageId = row.packageId;
    product._googleProductId = row.storeProductId;
  });
}

void WhenGranted(size_t pack, Callback<void()> call) {
  const Ref<BriskoIAPHandler> handlers = BriskoIAPHandler::Instance();
  if (handlers && pack < handlers->handlers.size())
    handlers->handlers[pack]._onPurchaseSuccess.AddListener(std::move(call));
}

void AddPurchases(Kit& kit) {
  auto& service = kit.AddService<IAPService>(IAPService::kServiceName, &BuildServiceObject);
  service._userService = Assets::Find<UserService>();
  service._adService = Assets::Find<AdService>();
  AddGrants();
}

}  // namespace content
