/*
 * Declares a singleton component that pairs stored play counters with thresholds named by remote
 * keys, and keeps separate limits for the icon and for the popup that opens by itself. Launches,
 * games and the highest level sit in cached setting variables, while the moves are a plain number.
 * Game, move and level events have handlers here, and the two Validate methods stand for the two
 * decisions. The result for the icon goes out through a response event, so that a view need not
 * poll for it.
 */
#pragma once

#include <memory>
#include <vector>

#include "sdk/util/cached_setting_variable.h"
#include "shared/singleton_behaviour.h"
#include "studio/channels/game_event.h"
#include "studio/channels/response_event.h"
#include "studio/channels/variable.h"

namespace BriskoSDK {
// Only hx::Ref members below name these two, so a declaration is enough here; a source file that
// calls into them needs their headers.
class AdService;
class AudioAdsHandler;
}  // namespace BriskoSDK

namespace TarsenSDK::RemoteConfig {
class RemoteGameConfig;
}

namespace TarsenSDK::Zolmeta {

/// Counts launches, games and the highest level, decides whether the booster's icon may show,
/// and offers the booster by itself once the player has played enough.
class ZolmetaBoosterHolder final : public SingletonBehaviour<ZolmetaBoosterHolder> {
 public:
  // Launches, games and level have one key for the icon and another for the popup. The moves have
  // a key for the popup only.
  static constexpr const char* MIN_LEVEL_TO_PLAY_TO_UNLOCK_KEY =
      "min_level_to_activate_meta_booster";
  static constexpr const char* MIN_GAMES_TO_PLAY_TO_UNLOCK_KEY =
      "min_games_to_play_to_activate_meta_booster";
  static constexpr const char* MIN_SESSIONS_TO_ACTIVATE_BOOSTER_KEY =
      "min_sessions_to_play_to_activate_meta_booster";
  static constexpr const char* MIN_LEVEL_TO_PLAY_TO_UNLOCK_POPUP_KEY =
      "min_level_to_activate_meta_booster_popup";
  static constexpr const char* MIN_GAMES_TO_PLAY_TO_UNLOCK_POPUP_KEY =
      "min_games_to_play_to_activate_meta_booster_popup";
  static constexpr const char* MIN_MOVES_IN_SESSION_TO_SHOW_POPUP_KEY =
      "min_moves_to_activate_meta_booster_popup";
  static constexpr const char* MIN_SESSIONS_TO_ACTIVATE_BOOSTER_POPUP_KEY =
      "min_sessions_to_play_to_activate_meta_booster_popup";

  std::vector<hx::Ref<BoolVariable>> preventIconShowingVariables;
  std::vector<hx::Ref<BoolVariable>> preventAutoOpenPopupVariables;
  hx::Ref<RemoteConfig::RemoteGameConfig> gamec;
  /// Raised with the icon's visibility.
  Events::Responses::BasicResponseEvent<bool> isIconVisible;
  hx::Ref<GameEvent> evGameStarted;
  hx::Ref<GameEvent> evMovePerformed;
  /// With the level's number, from 1.
  hx::Ref<IntGameEvent> evLevelStarted;

  void Initialize(bool ignored);
  bool IsIconVisible() const;
  void ValidateState();
  void ValidateAutoPopup();
  void OnGameStarted();
  void OnLevelStarted(int level);
  void OnMovePerformed();

  // Gives 0 while the counter does not exist yet, so 0 can mean "nothing played" as well as "not
  // set up". The next two getters work alike.
  int SessionsPlayed() const { return sessionsPlayed ? sessionsPlayed->Value() : 0; }
  int GamesPlayed() const { return gamesPlayed ? gamesPlayed->Value() : 0; }
  int MaxLevelReached() const { return maxLevelReached ? maxLevelReached->Value() : 0; }
  bool IsAutoShowSuspended() const { return boosterPopupAutoShowSuspended; }

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep() override;

 protected:
  void AwakeSingleton() override;
  void HandleDestroy() override;

 private:
  void Setup();
  void Unsubscribe();
  bool IsKitOn() const;

  // Owned here and null until created, which is why the getters above test them first.
  std::unique_ptr<BriskoSDK::CachedSettingVariableInt> sessionsPlayed;
  std::unique_ptr<BriskoSDK::CachedSettingVariableInt> gamesPlayed;
  std::unique_ptr<BriskoSDK::CachedSettingVariableInt> maxLevelReached;
  // Each of these seven limits has its own key among the constants above and holds 0 until it is
  // filled.
  int minLevelToPlayToUnlock = 0;
  int minGamesToPlayToUnlock = 0;
  int minSessionsToPlayToUnlock = 0;
  int minLevelToPlayToUnlockPopup = 0;
  int minGamesToPlayToUnlockPopup = 0;
  int minSessionsToPlayToUnlockPopup = 0;
  int minMovesToPlayToUnlockPopup = 0;
  // A plain member, not a cached setting like the three counters, so a new instance starts again
  // from 0.
  int movesPerformedInGame = 0;
  bool boosterPopupAutoShowSuspended = false;
  bool isIconVisibleCached = false;
  bool initialized = false;
  bool hasSubscribedToEvents = false;
  hx::Ref<BriskoSDK::AdService> adService;
  hx::Ref<BriskoSDK::AudioAdsHandler> audioAdsHandler;
};

}  // namespace TarsenSDK::Zolmeta
