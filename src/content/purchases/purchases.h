#pragma once

#include <cstddef>

#include "base/callback.h"
#include "sdk/purchases/brisko_iap_product.h"

namespace content {

class Kit;

/// Adds the purchases service with its test store sheet, the packs of `PackTable` and their
/// grants. Comes after the user service and advertising.
void AddPurchases(Kit& kit);

/// Calls `call` each time the pack is handed to the player, whichever way its payment was learnt,
/// while the call's owner lives.
void WhenGranted(size_t pack, hx::Callback<void()> call);

/// The product that a pack button sells, by the pack's place in `PackTable`.
BriskoSDK::BriskoIAPProduct& PackProduct(size_t pack);

}  // namespace content
