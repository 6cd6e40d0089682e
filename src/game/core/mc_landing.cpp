// mc: what happens when the ball touches a segment.

#include "base/random.h"
#include "engine/render/particle_system.h"
#include "game/core/base.h"
#include "game/core/mc.h"
#include "game/core/tags.h"
#include "game/glue/hand_offs.h"
#include "game/view/main_camera.h"
#include "game/view/sound_manager.h"
#include "sdk/device/vibration.h"

using namespace hx;

namespace {

constexpr int kVibrationMilliseconds = 20;
constexpr int kRandomEffectPercent = 20;
/// A landing this soon after a touch is a moment for an early interstitial.
constexpr double kRecentTouchSeconds = 2;
// Well below the clock's own readings, so once it stands in lastInputTime the age of the touch
// comes out above the two-second limit.
constexpr double kNoRecentTouch = -5;

}  // namespace

// The landing runs through in a fixed order: shield or deadly segment first, then finish, new
// segment or same segment, then the closing effects. The steps are not exclusive. After a smash on
// a deadly segment currentPlatform already is that segment, so the same-segment branch follows.
void mc::HandleLanding(Object& segment) {
  // Taken first, since breaking a layer moves its segments elsewhere.
  Object& layer = segment.Parent() ? *segment.Parent() : segment;
  const bool isFinish = segment.Tag() == TAG_FINISH;

  dropTime = 0;
  ToDracula();
  RequestEarlyInterstitialAfterTouch();

  if (IsSkinEffectOn(kShield)) {
    // The shield is tested before the deadly tag, so a shielded ball breaks the layer instead of
    // failing. The finish is spared, or there would be nothing left to win on.
    if (!isFinish) StartRoutine(destroyLayerRoutine(CurrentLayer(), true));
  } else if (segment.Tag() == TAG_FAIL) {
    LandOnDeadlySegment(segment, layer);
  }
  if (segment.Tag() == TAG_UNTAGGED) fallingCount = 0;

  if (isFinish) {
    Win();
    scoreInRow = 0;
  } else if (currentPlatform != &segment) {
    LandOnNewSegment(segment, layer);
  } else {
    LandOnSameSegment();
  }
  FinishLanding();
}

void mc::LandOnDeadlySegment(Object& segment, Object& layer) {
  if (!IsSmashReady()) {
    OnPlaySkinEffect(kSmashBurst);
    return EndRoundOnSegment();
  }
  // The combo is cut to one step before ForceDestroy scores it. With LevelNumber() at 5 and a
  // combo of 20, this smash gives 5 points.
  currentPlatform = segment;
  scoreInRow = LevelNumber();
  ForceDestroy(layer, true);
  PlayGlassEffects();
  OnPlaySkinEffect(kSmashBurst);
}

void mc::LandOnNewSegment(Object& segment, Object& layer) {
  currentPlatform = segment;
  if (IsSmashReady()) {
    PlayGlassEffects();
    // Here the combo is cut only after the smash, so the whole of it is scored: a combo of 20
    // gives 20 points.
    ForceDestroy(layer, true);
    scoreInRow = LevelNumber();
    OnPlaySkinEffect(kSmashBurst);
  } else if (HasSkinEffects()) {
    scoreInRow = LevelNumber();
    LeaveSplat(segment);
    PlaySound(&SoundManager::splash);
    setUpvelocity = true;
    PlayLandingBurst();
  }
}

void mc::LandOnSameSegment() {
  scoreInRow = LevelNumber();
  if (HasSkinEffects()) {
    PlayLandingBurst();
    LeaveSplat(*currentPlatform);
  }
  setUpvelocity = true;
  if (scoreNow != 0) {
    PlaySound(&SoundManager::splash);
  } else {
    EndRoundOnSegment();
  }
}

// A dig level has no way to lose: it is over where the ball gets stuck.
void mc::EndRoundOnSegment() {
  playScenceEndEffect();
  Base::gametype == Base::kDigLevel ? Win() : Fail();
}

void mc::FinishLanding() {
  if (psSplash) psSplash->Play();
  FlashDone();
  if (Base::vibrateOn == 1) BriskoSDK::Vibrations::Vibration::Vibrate(kVibrationMilliseconds);
  // Switched off at the end of the landing, after HandleLanding has tested it, so one shield
  // covers one landing.
  SwitchSkinEffect(kShield, false);
  if (Random::Range(0, 100) < kRandomEffectPercent) playRandomScenceEffect();
}

void mc::RequestEarlyInterstitialAfterTouch() {
  if (Time::Now() - lastInputTime >= kRecentTouchSeconds) return;
  // Uses the touch up, so that one touch brings at most one request. For a touch at 10 s and a
  // landing at 11.5 s the age is 1.5 and the request goes out; a landing at 11.8 s then sees an
  // age of 16.8 and returns.
  lastInputTime = kNoRecentTouch;
  HandOffs::ShowEarlyInterstitial();
}

void mc::mcshark(float level, float time) {
  // The vibration setting also governs the camera shake.
  if (Base::vibrateOn == 1 && _mainCamera) _mainCamera->Shake(level, time);
}
