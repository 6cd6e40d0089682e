#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/date_time.h"
#include "base/event.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "game/core/forward.h"
#include "game/core/user_state.h"
#include "shared/singleton_manager.h"
#include "studio/channels/variable.h"

enum class RelaxGameType {
  RELAX_GAME_NORMAL,
  RELAX_GAME_WORLD,
  RELAX_GAME_SHORT,
  RELAX_GAME_ANIM,
  RELAX_GAME_SHORT_BIG,
  RELAX_GAME_COLOR,
  RELAX_GAME_POWERUP,
  RELAX_GAME_TYPE_MAX,
};

/// The ball, and the owner of the round: passing and smashing layers, pickups, fail, revive and
/// win. It is made anew with every scene load; its statics carry the run across.
class mc final : public SingletonManager<mc>, public hx::ContactListener {
 public:
  /// The places in `skinEffectList`. The auras and the shield are switched; the rest are copied.
  enum SkinEffect {
    kLandingBurst = 0,
    kSmashBurst = 1,
    kWarmAura = 2,
    kSuperAura = 3,
    kSplat = 4,
    kShield = 6,
    kWinBurst = 7,
    kGlassBurst = 8,
  };
  /// The places in `wScenceEffect`.
  enum SceneEffect { kBoostEffect = 1, kFlashEffect, kCoinEffect, kDiamondEffect, kCrownEffect };

  static constexpr float kBallScale = 1.816f;
  static constexpr std::array<std::string_view, 7> versionNames{
      "Base",        "WorldBuilder", "ShorterLevels", "Animations", "ShorterLevelsBigger",
      "ColorChange", "Powerup"};

  static inline UserState State;
  /// The state to go back to when the locked-skin popup closes.
  static inline UserState StateBack;
  /// When the current attempt began.
  static inline hx::DateTime startTime;
  /// The seconds spent on this level's earlier attempts.
  static inline double _durTime;
  static inline int nextRewards = -1;
  /// The score of all levels since the last restart.
  static inline int score;
  /// Makes the next scene start its round without a tap.
  static inline bool go2Next;
  /// True from a win until its level end has begun.
  static inline bool NextProcess;
  static inline bool isShowAdsAfterRestart;
  /// In hell stages: layers passed and layers left.
  static inline hx::Event<int, int> OnHellScoreChanged;

  static bool IsPaused() { return _isPaused; }
  static void SetIsPaused(bool paused) { _isPaused = paused; }

  /// Sets and stores "coin", "crown", "diamond", "spirit", "revivemoney", "currentTickets", "vip",
  /// "NoAds", "inifiteSpirite" or "inifiteRevive", and refreshes the counters on screen.
  /// A negative value is ignored.
  static void setPrefs(std::string_view name, int value);
  /// Unlocks the first skin whose condition holds and returns its id, or -1.
  static int checkSkin();
  static void Log(std::string_view message);
  static void LogError(std::string_view message);

  hx::Ref<MainCamera> _mainCamera;
  hx::Ref<colorManager> colorSchemen;
  hx::Ref<SoundManager> _soundManager;
  hx::Ref<GameOverPanel> finishMenu;
  hx::Ref<RevivePanel> restartMenu;
  hx::Ref<hx::RigidBody> _rigidBody;
  hx::Ref<hx::ParticleSystem> psSplash, psGlow, extraSplash, wBatEffect, wFireworks;
  /// The parents of effects that follow the ball, of those that stay, and of falling pieces.
  hx::Ref<hx::Object> wEffM, wEffS, wPlatforms;
  std::vector<hx::Template> wScenceEffect;
  /// By level type.
  std::vector<hx::Template> endScenceEffect, randomScenceEffect;
  std::vector<hx::Ref<hx::Object>> frontScenceEffect, backScenceEffect;
  /// The progress bar's colour and the ball's drag, at the top and at the bottom of the tower.
  hx::Color colorStart, colorEnd;
  float startDrag = 0;
  float finalDrag = 0;
  hx::Ref<TarsenSDK::GameEvent> evMovePerformed;
  hx::Ref<TarsenSDK::BoolVariable> preventIconShowingVariable, preventAutoOpenPopupVariable;
  hx::Vec3 _velocity{0, 60, 0};
  hx::Ref<hx::Label> scoreNowText, scoreText, best, levelFrom, levelTo;
  hx::Ref<hx::Image> progression;
  std::shared_ptr<hx::PhysicsMaterial> mat;
  /// Recolours smashed pieces when the theme has no material of its own for them.
  hx::Ref<hx::Material> mcMat;
  /// The burst of a passed or smashed layer.
  hx::Template psPickup;
  hx::Ref<hx::Object> psFlash;
  /// World objects and their prices.
  std::vector<hx::Ref<hx::Object>> objects;
  std::vector<int> currencyList;
  /// Set by the worn skin, as is `animator`.
  std::vector<hx::Ref<hx::Object>> skinEffectList;
  hx::Ref<hx::Animator> animator;
  hx::Ref<NewAddCoreText> m_newAddCoreText;
  hx::Ref<NewAddNanGuaReward> m_newAddNanGuaReward;
  hx::Template m_PicMoveTemplate;

  /// Seconds since the last landing.
  float dropTime = 0;
  /// Seconds of Flash left.
  float flashTime = 0;
  int currentObjectLevel = 0;
  int fallingCount = 0;
  int sessionsCount = 0;
  /// The combo.
  int scoreInRow = 1;
  /// At 0 the ball does not bounce, and landing twice on one segment ends the round.
  int scoreNow = 3;
  int currency = 0;
  bool isBat = false;
  bool isInBoost = false;
  /// The index of the layer that the ball is above.
  int currentPlayformId = 0;
  /// The sound of a smash in this theme: 0 none, 1 glass, 2 stone.
  int isGlass = 0;
  /// Each gives the ball its bounce at the end of this frame.
  bool setUpvelocity = false;
  bool setStartUp = false;
  /// False from a fail or a win until a revive.
  bool isActive = true;
  bool isGameStarted = false;
  RelaxGameType gameId = RelaxGameType::RELAX_GAME_NORMAL;

  // mc.cpp

  /// How far down the tower the ball is, from 0 to 1.
  float Progress() const;
  /// Freezes the round.
  void Pause();
  /// Goes on at once with a bounce when forced, else from rest after a moment.
  void Unpause(bool isForced);
  void OnBriskoPopup(bool isPopupActive);
  void UpdateHellModeText(const Base& tower, bool forced) const;

  // mc_landing.cpp

  /// The ball has touched a segment.
  void HandleLanding(hx::Object& segment);
  void onM_CollideDefualt() { fallingCount = 0; }
  /// Shakes the camera if vibration is on.
  void mcshark(float level, float time);

  // mc_layers.cpp

  /// Whether the combo is high enough for the next landing to smash its layer.
  bool IsSmashReady() const;
  /// Smashes a layer, at most once, and moves on to the next.
  void ForceDestroy(hx::Object& layer, bool isBounce);
  /// Breaks the current layer apart without scoring.
  void destroyCurrent();

  // mc_pickups.cpp

  /// The ball has touched the trigger child of a pickup.
  void HandlePickup(hx::Object& trigger);
  /// Smashes the next five layers.
  void Boost();
  /// Opens the current layer and slows the fall.
  void Flash();
  void FlashDone();
  /// Draws and grants the reward of a pumpkin box.
  void pumpin();
  /// Flies a "spirit", "revivemoney" or "ticket" icon to its counter.
  void picMove(std::string_view name);

  // mc_effects.cpp

  void playFrontScenceEffect();
  void playBackScenceEffect();

  // mc_round_end.cpp

  void Fail();
  void Revive();
  void Win();
  /// Starts the level end, if a win is waiting for it.
  void Next();
  /// Gives up the run and loads the scene again. Ignored while a restart is under way.
  void Restart();
  /// Goes on to the next level, or leaves a hell stage.
  void NextStage();
  // Each deletes every stored setting, notes a cohort and loads the scene again.
  void StartBase() { SwitchCohort(0); }
  void StartWorld() { SwitchCohort(1); }
  void StartShort() { SwitchCohort(2); }
  void StartAnimations() { SwitchCohort(3); }

  // mc_possessions.cpp

  void AddMoney(int money);
  void UpdateObjects();
  /// Buys the next world object.
  void LevelUp();

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDestroy() override;
  void OnContact(const hx::Collision& hit) override { HandleLanding(hit.collider->Owner()); }
  void OnTrigger(hx::Collider& trigger) override { HandlePickup(trigger.Owner()); }

 private:
  // mc.cpp
  hx::Ref<hx::Object> CurrentLayer() const;
  float BaseDrag() const;
  static int LevelNumber();
  static int LastLayerIndex();
  void _SetDataUI(float progress);
  void _UpdateHellData(int latest) const;
  void HoldOrReleaseBall();
  void _UpdatePlayerPhysics();
  void UpdateBoosterFlags();
  hx::Routine ResumeAfterDelay();

  // mc_landing.cpp
  void LandOnDeadlySegment(hx::Object& segment, hx::Object& layer);
  void LandOnNewSegment(hx::Object& segment, hx::Object& layer);
  void LandOnSameSegment();
  void FinishLanding();
  void EndRoundOnSegment();
  void RequestEarlyInterstitialAfterTouch();

  // mc_layers.cpp
  void _DestroyCurrentPlatform(int latest, hx::Object& layer);
  void AddScore(int points);
  void PlayPassSound();
  hx::Routine destroyLayerRoutine(hx::Ref<hx::Object> layer, bool force);
  void CollectPickupsAmong(const std::vector<hx::Ref<hx::Object>>& pieces);

  // mc_possessions.cpp
  bool AskToWearSkin(int skinId, int iconId, hx::Action afterAnswer);
  static void addDepth();

  // mc_pickups.cpp
  hx::Routine BoostRoutine();
  void ToBatMan() { SetBatForm(true); }
  void ToDracula() { SetBatForm(false); }
  void SetBatForm(bool bat);
  void ShowPumpkinPopUp(std::string_view name) const;
  bool GrantSkinPiece(int skinId, int piecesNeeded, std::string_view popUp);
  void getSkinMarerial(int skinId);

  // mc_effects.cpp
  bool HasSkinEffects() const;
  bool IsSkinEffectOn(SkinEffect id) const;
  void SwitchSkinEffect(SkinEffect id, bool on);
  void _UpdateSkinEffects();
  void OnPlaySkinEffect(SkinEffect id, bool followBall = false);
  void PlayLandingBurst();
  void OnPlayScenceEffect(SceneEffect id);
  void playScenceEndEffect();
  void playRandomScenceEffect();
  void PlayAtBall(const std::vector<hx::Template>& effects, int index, hx::Ref<hx::Object> parent);
  void PlayGlassEffects();
  void RemoveDebrisAndEffects() const;
  void PlayLayerBurst(hx::Vec3 position);
  void LeaveSplat(hx::Object& segment);
  void PlayAnimation(std::string_view state);
  void PlaySound(hx::Ref<hx::AudioSource> SoundManager::*sound) const;

  // mc_round_end.cpp
  void ShowStageProgress();
  void ShowRunScore();
  hx::Routine NextLevel();
  void HandOverCompletedLevel();
  void _Restart();
  hx::Routine AddMoneyRestartRoutine();
  void ReloadScene();
  void SwitchCohort(int version);

  static inline bool _isPaused;

  hx::RoutineHandle unpausing;
  hx::RoutineHandle _restarting;
  double lastInputTime = 0;
  hx::Ref<hx::Object> lastDestroyedForce;
  /// The segment landed on last; none once a layer is passed.
  hx::Ref<hx::Object> currentPlatform;
};
