#pragma once

#include "game/meta/iap_handler.h"
#include "sdk/purchases/brisko_iap_product.h"

namespace content {

class Kit;

/// Adds the purchases service with its test store sheet, the four packs and their grants.
/// Comes after the user service and advertising.
void AddPurchases(Kit& kit);

/// The product that a pack button sells.
BriskoSDK::BriskoIAPProduct& PackProduct(IapType type);

}  // namespace content
