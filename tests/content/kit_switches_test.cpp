/*
 * Starts the game with its stored sound or vibration switch off and checks that the engine's
 * volume and both of the kit's haptic entry points obey it.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/device/vibration_event.h"
#include "support/test_app.h"

namespace {

using namespace BriskoSDK;
using hx::test::TestApp;

TEST(KitSwitches, TheSoundSwitchHoldsBeforeTheGameSceneIsUp) {
  TestApp app;
  app.Run(R"(store soundsOn 0
             set /standins/network/reachability "none"
             until "No connection")");
  EXPECT_EQ(hx::Audio::MasterVolume(), 0);
}

TEST(KitSwitches, TheVibrationSwitchHoldsForTheKitsHaptics) {
  TestApp app;
  const auto notify = [] {
    BriskoMeta::Existing()->GetMetaComponent<VibrationEvent>()->Haptic(
        Vibrations::HapticTypes::Notice);
    Vibrations::Vibration::Haptic(Vibrations::HapticTypes::Notice);
  };
  app.Run(R"(store vibrateOn 0
             expect calls sdk_all_services_initialized
             until "TAP TO PLAY")");
  notify();
  // The first notify must have added no call. The tap then turns the switch on, so the second
  // notify accounts for the 2 calls counted below, one for each entry point.
  app.Run(R"(expect-none calls vibrator.
             tap SettingsButton
             tap VibrationSwitch)");
  notify();
  app.Run("expect-count calls 2 vibrator.VibrateWaveform");
}

}  // namespace
