/*
 * Counts sessions, games, moves and the highest level, and decides from them when the booster's
 * icon is visible and when the offer opens by itself. Setting up needs both the started SDK and
 * the Zolmeta root, so the physics step retries until both are there; then the thresholds are read
 * and the game's events are listened to. Each event updates its counter, then checks the icon,
 * then the popup. The physics step rechecks the icon alone, which catches changes in the flags or
 * the booster that no game event announces.
 */
#include "studio/zolmeta/zolmeta_booster_holder.h"

#include <algorithm>

#include "ads/ad_service.h"
#include "ads/audio/audio_ads_handler.h"
#include "sdk/core/brisko_meta.h"
#include "studio/app/remote_game_config.h"
#include "studio/zolmeta/zolmeta.h"

namespace TarsenSDK::Zolmeta {

using namespace hx;
using BriskoSDK::BriskoMeta;
using BriskoSDK::CachedSettingVariableInt;

namespace {

// Empty lists and null entries hold nothing back.
bool AnyHolds(const std::vector<Ref<BoolVariable>>& flags) {
  return std::ranges::any_of(flags,
                             [](const Ref<BoolVariable>& flag) { return flag && flag->Value(); });
}

// Null both before the root is made and when it is switched off, so callers need one test.
Ref<Zolmeta> Kit() {
  const Ref<Zolmeta> root = Zolmeta::instance();
  return root && root->IsEnabled() ? root : nullptr;
}

// True until the root resets the data, even if the time has just run out.
bool HasBooster() {
  const auto root = Kit();
  return root && root->CoinBoosterHandler() && root->CoinBoosterHandler()->BoosterData();
}

}  // namespace

bool ZolmetaBoosterHolder::IsKitOn() const { return static_cast<bool>(Kit()); }

void ZolmetaBoosterHolder::AwakeSingleton() {
  sessionsPlayed = std::make_unique<CachedSettingVariableInt>("CoinBoosterHolder_SessionsPlayed");
  gamesPlayed = std::make_unique<CachedSettingVariableInt>("CoinBoosterHolder_gamesPlayed");
  maxLevelReached = std::make_unique<CachedSettingVariableInt>("CoinBoosterHolder_maxLevelReached");
  sessionsPlayed->Inc();
}

void ZolmetaBoosterHolder::OnStart() {
  if (BriskoMeta::IsInitialized()) return Initialize(true);
  BriskoMeta::OnInitialized().Add(this, &ZolmetaBoosterHolder::Initialize);
}

void ZolmetaBoosterHolder::Initialize(bool) {
  // The SDK's event and the physics step both lead here, and the set-up must run once.
  if (initialized) return;
  BriskoMeta::OnInitialized().Remove(this, &ZolmetaBoosterHolder::Initialize);
  // The shell makes the root a little after the kit has started: until then the holder waits,
  // and its physics step asks again.
  if (!Zolmeta::instance()) return;
  // Set before the switch is tested, so a kit that is off is not tried again at each physics step.
  initialized = true;
  if (!IsKitOn()) return;
  if (const Ref<BriskoMeta> root = BriskoMeta::Existing()) {
    adService = root->GetService<BriskoSDK::AdService>(false);
    audioAdsHandler = root->GetHandler<BriskoSDK::AudioAdsHandler>();
  }
  // A missing configuration or key reads as 0, a threshold that holds nothing back.
  const auto read = [this](const char* key) {
    return gamec ? gamec->GetValue<int32_t>(key, 0) : 0;
  };
  minLevelToPlayToUnlock = read(MIN_LEVEL_TO_PLAY_TO_UNLOCK_KEY);
  minGamesToPlayToUnlock = read(MIN_GAMES_TO_PLAY_TO_UNLOCK_KEY);
  minSessionsToPlayToUnlock = read(MIN_SESSIONS_TO_ACTIVATE_BOOSTER_KEY);
  minLevelToPlayToUnlockPopup = read(MIN_LEVEL_TO_PLAY_TO_UNLOCK_POPUP_KEY);
  minGamesToPlayToUnlockPopup = read(MIN_GAMES_TO_PLAY_TO_UNLOCK_POPUP_KEY);
  minSessionsToPlayToUnlockPopup = read(MIN_SESSIONS_TO_ACTIVATE_BOOSTER_POPUP_KEY);
  minMovesToPlayToUnlockPopup = read(MIN_MOVES_IN_SESSION_TO_SHOW_POPUP_KEY);
  Setup();
}

void ZolmetaBoosterHolder::Setup() {
  // Initialize and OnEnable both call this; the flag keeps the listeners from being added twice.
  if (!IsKitOn() || hasSubscribedToEvents) return;
  if (evGameStarted) evGameStarted->AddListener({this, &ZolmetaBoosterHolder::OnGameStarted});
  if (evLevelStarted) {
    evLevelStarted->AddListener(
        Callback<void(int32_t)>(this, &ZolmetaBoosterHolder::OnLevelStarted));
  }
  if (evMovePerformed) evMovePerformed->AddListener({this, &ZolmetaBoosterHolder::OnMovePerformed});
  hasSubscribedToEvents = true;
  ValidateState();
  ValidateAutoPopup();
  isIconVisibleCached = IsIconVisible();
  // Raised even without a change, so that listeners learn the first state; ValidateState reports
  // only differences.
  isIconVisible.Invoke(isIconVisibleCached);
}

void ZolmetaBoosterHolder::Unsubscribe() {
  if (evGameStarted) evGameStarted->RemoveListener({this, &ZolmetaBoosterHolder::OnGameStarted});
  if (evLevelStarted) {
    evLevelStarted->RemoveListener(
        Callback<void(int32_t)>(this, &ZolmetaBoosterHolder::OnLevelStarted));
  }
  if (evMovePerformed) {
    evMovePerformed->RemoveListener({this, &ZolmetaBoosterHolder::OnMovePerformed});
  }
  hasSubscribedToEvents = false;
}

void ZolmetaBoosterHolder::OnEnable() {
  // Before initialization there is nothing to restore, and Initialize calls Setup itself.
  if (initialized) Setup();
}

void ZolmetaBoosterHolder::OnDisable() { Unsubscribe(); }

void ZolmetaBoosterHolder::HandleDestroy() {
  Unsubscribe();
  // The holder may go before the SDK has started, with this listener still in place.
  BriskoMeta::OnInitialized().Remove(this, &ZolmetaBoosterHolder::Initialize);
  SingletonBehaviour::HandleDestroy();
}

void ZolmetaBoosterHolder::OnPhysicsStep() {
  if (!initialized && BriskoMeta::IsInitialized()) Initialize(true);
  if (initialized && IsKitOn()) ValidateState();
}

bool ZolmetaBoosterHolder::IsIconVisible() const {
  const auto root = Kit();
  if (!root || !root->CoinBoosterHandler() || !root->CoinBoosterHandler()->IsOn()) return false;
  // A running booster keeps its icon, whatever the counters and flags say.
  if (root->CoinBoosterHandler()->BoosterData()) return true;
  // Every threshold must be reached, and equality is enough: with a minimum level of 5, level 4
  // hides the icon and level 5 passes.
  if (MaxLevelReached() < minLevelToPlayToUnlock || SessionsPlayed() < minSessionsToPlayToUnlock ||
      GamesPlayed() < minGamesToPlayToUnlock) {
    return false;
  }
  return !AnyHolds(preventIconShowingVariables);
}

void ZolmetaBoosterHolder::ValidateState() {
  if (const bool shown = IsIconVisible(); shown != isIconVisibleCached) {
    isIconVisibleCached = shown;
    isIconVisible.Invoke(shown);
  }
  // A booster lifts the suspension, so the offer may open by itself again once that booster has
  // ended.
  if (HasBooster() && boosterPopupAutoShowSuspended) boosterPopupAutoShowSuspended = false;
}

void ZolmetaBoosterHolder::ValidateAutoPopup() {
  const auto root = Kit();
  if (!root || boosterPopupAutoShowSuspended) return;
  if (!IsIconVisible() || HasBooster()) return;
  const auto manager = BriskoSDK::AdService::FindManager();
  // The offer is paid for with a rewarded video, so it opens by itself only when one is loaded.
  if (!manager || !manager->IsInitialised() || !manager->RewardedVideoLoaded() ||
      manager->IsShowingInterstitial()) {
    return;
  }
  // These come on top of the icon's thresholds, tested above: an icon level of 5 and a popup level
  // of 3 still mean 5.
  if (MaxLevelReached() < minLevelToPlayToUnlockPopup ||
      SessionsPlayed() < minSessionsToPlayToUnlockPopup ||
      GamesPlayed() < minGamesToPlayToUnlockPopup ||
      movesPerformedInGame < minMovesToPlayToUnlockPopup) {
    return;
  }
  if (audioAdsHandler && audioAdsHandler->IsPlaying()) return;
  if (AnyHolds(preventAutoOpenPopupVariables)) return;
  // One automatic offer, even if rejected, blocks further ones until a booster is held.
  boosterPopupAutoShowSuspended = true;
  root->ShowBoosterPopup();
}

void ZolmetaBoosterHolder::OnGameStarted() {
  gamesPlayed->Inc();
  // Moves count per game, so the check below can open the popup only if the move threshold is 0 or
  // less.
  movesPerformedInGame = 0;
  ValidateState();
  ValidateAutoPopup();
}

void ZolmetaBoosterHolder::OnLevelStarted(int level) {
  // Only a new highest level counts: after level 7, starting level 5 changes nothing.
  if (level <= MaxLevelReached()) return;
  maxLevelReached->Set(level);
  ValidateState();
  ValidateAutoPopup();
}

void ZolmetaBoosterHolder::OnMovePerformed() {
  // Counted before the checks, so with a threshold of 3 the third move can already open the popup.
  ++movesPerformedInGame;
  ValidateState();
  ValidateAutoPopup();
}

}  // namespace TarsenSDK::Zolmeta
