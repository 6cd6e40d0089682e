/*
 * Holds the boot scene until two conditions are met, one after the other and polled once a frame,
 * then starts loading the game scene. One running total of frame time limits both waits.
 */
#include "game/glue/preloader.h"

#include "engine/scene/scenes.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/identity/user_service.h"

using namespace hx;
using BriskoSDK::BriskoMeta;

namespace {

constexpr int kGameScene = 1;

bool IsConsentSet() {
  const auto users = BriskoMeta::GetServiceStatic<BriskoSDK::UserService>();
  return users && users->IsConsentSet();
}

bool HasFetchEnded() {
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  return root && root->remoteConfigService && root->remoteConfigService->IsInitialized();
}

}  // namespace

Routine Preloader::Load() {
  while (!IsOutOfTime() && !IsConsentSet()) co_await NextFrame{};
  while (!IsOutOfTime() && !HasFetchEnded()) co_await NextFrame{};
  // The app shell may have asked for the game already.
  if (!Scenes::IsLoading()) Scenes::Load(kGameScene);
}

bool Preloader::HasWhatItWaitsFor() { return IsConsentSet() && HasFetchEnded(); }

// Not a plain query: each call adds the frame's time, so an extra call shortens the wait. If
// consent takes 3 of the 4 seconds, about 1 is left for the fetch.
bool Preloader::IsOutOfTime() {
  delta += Time::Delta();
  return delta >= MAX_LOAD_WAIT;
}
