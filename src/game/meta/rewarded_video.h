#pragma once

#include <string>

#include "base/callback.h"

/// The screens' way to the rewards kit's ad manager, which may be missing.
namespace RewardedVideo {

bool HasManager();
bool IsManagerInitialised();
bool IsLoaded();
/// Loaded, and allowed by the ad rules at this moment (they hold one back just after another ad).
bool CanShowNow();
void ShowNotReadyPopup();
/// `onResult` gets true only when the reward was earned.
void Show(const std::string& placement, hx::Callback<void(bool)> onResult);

}  // namespace RewardedVideo
