#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/core/forward.h"
#include "game/core/level_plan.h"
#include "game/core/player_data.h"
#include "game/glue/firebase_remote_cached_value.h"
#include "game/view/theme.h"
#include "shared/singleton_manager.h"
#include "studio/channels/game_event.h"

/// The game scene's controller: builds the tower as its own children, and turns it from swipes.
/// The scene is loaded again for every attempt, so one instance builds at most one tower.
class Base final : public SingletonManager<Base>, public PlayerData {
 public:
  static constexpr char REMOTE_DIFF_GROW_MIN[] = "difficulty_grow_per_level_min";
  static constexpr char REMOTE_DIFF_GROW_MAX[] = "difficulty_grow_per_level_max";
  static constexpr char REMOTE_DIFF_MOD[] = "difficulty_mod";

  /// The values of `gametype`.
  enum LevelType { kNormalLevel = 0, kChallengeLevel = 1, kDigLevel = 2 };

  /// The hell stage being played; 0 in normal play.
  static inline int GameMode;
  static inline int gametype;
  /// The colour scheme named by the level's table row.
  static inline int currentColor;
  /// Layers smashed in this round.
  static inline int forceCount;

  hx::Ref<MainCamera> _mainCamera;
  /// The swipe hint for a first-time player.
  hx::Ref<hx::Object> m_Beginer_RightLeft;
  /// The swipe threshold: a share of the screen's width while held, pixels on release.
  float minSwipeDistX = 0;
  /// Degrees of turn for a swipe across the whole screen.
  float rotateSpeed = 0;
  /// The most pixels that count in one frame.
  float maxRotSpeed = 0;
  hx::Ref<hx::Object> firstPlatform;
  /// The parent of the pole's segments.
  hx::Ref<hx::Object> mainBranch;
  /// One segment of the pole, 15 high with its pivot at its foot.
  hx::Template UnitGeom;
  hx::Template boost, flash, pumpin;
  hx::Template finish;
  /// The layer templates of grades 1 to 6.
  std::vector<hx::Template> begin, easy, mid, hard, harder, hell;
  /// Deletes every stored setting when this is created.
  bool reset = false;
  /// The layers from the top down: entry 0 comes with the scene, the finish is the last.
  std::vector<hx::Ref<hx::Object>> platforms;
  hx::Ref<TarsenSDK::IntGameEvent> evLevelStarted;
  hx::Ref<TarsenSDK::GameEvent> evGameStarted;
  /// The tower's turn in degrees.
  float currentAngle = 0;
  /// The spin after a release, in degrees per second.
  float currentAngleSpeed = 0;
  /// The height and the turn of the next layer.
  float currentYOffset = 0;
  float constructAngle = 0;

  /// Builds the level and starts its round. Without stamina it opens the shop instead.
  void StartGame();
  /// Loads the player data and shows what depends on it.
  void GetBaseData();
  /// Turns the tower back to the way it was built.
  void Revive(int layerIndex);
  /// The index of the finish layer, or 0 before a tower is built.
  int LastLayerIndex() const;
  /// The layers per grade of a counted level on this row, eased for a player who keeps failing it
  /// as the stored count of failures says.
  GradeCounts PlanGrades(int row) const;

  /// Shows a skin on the ball and stores it as the current one. An unknown id changes nothing.
  static void UISetSkin(int skinId);
  /// Shows a skin without storing it; false for an unknown id.
  static bool UITestSkin(int skinId);
  /// Marks a skin as owned or not, stores that and refreshes the skin list.
  static void SetSkinData(int skinId, bool got);

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  /// Frames per second in a round, and between rounds.
  static constexpr int kFrameRate = 60;
  static constexpr int kRestingFrameRate = 20;

 private:
  // base.cpp
  void deletePlatforms();
  void ShowLevelLabels();
  void SendPlayerToShop();

  // base_level.cpp
  void CreateLevel();
  void _GenerateMode1(int row, int budget);
  void _GenerateMode2(const std::vector<std::string>& layout);
  int LevelDifficultyModifyNew(int grade) const;
  const std::vector<hx::Template>& TemplatesOf(int grade) const;
  hx::Object& PlaceLayer(const hx::Template& source, float turn);
  void PlaceThemedLayer(const std::vector<hx::Template>& choices, int choice, float turn);
  void BuildPole();
  void PlaceFinish();
  void ShowRoundScreen();

  // base_pickups.cpp
  void AddExtraBoosts(int count);
  void addStageBuff();
  void PlacePickup(const hx::Template& source, int layerIndex, float angle);

  // base_theming.cpp
  void ThemeChangeFirstPlatform();
  void HidePlatformsObjectOnStart(ThemeType theme);
  void HidePlatformsObject(int index);
  static void HidePlatformPer(ThemeType theme, hx::Object& child);
  static void _ApplyThemeChilds(hx::Object& layer);
  static void _ApplyTheme(hx::Object& child);
  static void GiveMaterial(hx::Object& object, hx::Ref<hx::Material> material);

  // base_input.cpp
  static bool AcceptsSwipes();
  void UpdateInput();
  void FollowPointer(float x);
  void ReleasePointer(float x);

  FirebaseRemoteCachedValue<float> _difficultyGrowPerLevelMin{REMOTE_DIFF_GROW_MIN, 0.04f};
  FirebaseRemoteCachedValue<float> _difficultyGrowPerLevelMax{REMOTE_DIFF_GROW_MAX, 0.15f};
  FirebaseRemoteCachedValue<bool> _isDifficultyMod{REMOTE_DIFF_MOD, false};
  float startPosX = 0;
  GradeCounts GradeCount{};
  const CSV* currentdata = nullptr;
  /// The turns of the last four held frames.
  std::vector<float> speedHistory;
};
