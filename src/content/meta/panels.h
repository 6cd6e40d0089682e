#pragma once

#include <string>

#include "content/kit/kit.h"
#include "content/style/style.h"
#include "meta/meta_service.h"

// The panels of the meta features, and the pieces that they share.

namespace content::meta {

void AddMultiRowWidget(Kit& kit, BriskoSDK::MetaService& service);
void AddSingleWidget(Kit& kit, BriskoSDK::MetaService& service);
void AddTopBar(Kit& kit, BriskoSDK::MetaService& service);
void AddNotification(Kit& kit);
void AddCashoutSheet(Kit& kit, BriskoSDK::MetaService& service);
void AddCoinBooster(Kit& kit, BriskoSDK::MetaService& service);

inline constexpr const char* kPlatformCoin = "icons/platform_coin";

/// Makes a label count along with one of the named numbers.
hx::Label& ShowBalance(hx::Label& label, std::string numberId);
/// Makes a label show one of them with its sign.
hx::Label& ShowGain(hx::Label& label, std::string numberId);

/// Puts a floating branch under the veil of any popup of the game, out of reach, for as long as
/// one is open; `overPages` also hides it over the game's full-width pages.
void FollowGameShade(hx::UiRect& branch, bool overPages);

}  // namespace content::meta
