/*
 * Tests sound from the recipe files up to the mixed samples. A recipe becomes a clip, a source on
 * an object plays it, and the mixer adds the running voices into one buffer. The source tests let
 * engine time pass and ask what is still playing, while the mixer test compares samples directly.
 */
#include "engine/audio/audio.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "support/test_engine.h"

namespace hx {
namespace {

class AudioTest : public testing::Test {
 protected:
  // The recipe has to be provided before the clip is loaded by its bare name. Each call makes an
  // object of its own, so sources can be switched off or changed separately.
  AudioSource& AddOneSecondSource() {
    Assets::ProvideFile("sounds/tone.json", R"({"layers": [{"notes": [69], "length": 1}]})");
    AudioSource& source = Object::Create("source").Add<AudioSource>();
    source.clip = AudioClip::Load("tone");
    return source;
  }

  test::TestEngine engine;
};

TEST_F(AudioTest, PitchLoopAndDisablingDecideHowLongASourcePlays) {
  AudioSource& plain = AddOneSecondSource();
  AudioSource& high = AddOneSecondSource();
  AudioSource& looping = AddOneSecondSource();
  // Twice the pitch halves the second to 0.5, so at 0.6 this source is done while the plain one
  // plays on until 1.
  high.pitch = 2;
  looping.loop = true;
  plain.Play();
  high.PlayOneShot(high.clip);
  looping.Play();
  engine.Wait(0.6);
  EXPECT_TRUE(plain.IsPlaying());
  EXPECT_FALSE(high.IsPlaying());
  engine.Wait(0.6);
  EXPECT_FALSE(plain.IsPlaying());
  EXPECT_TRUE(looping.IsPlaying());
  looping.Owner().SetActive(false);
  looping.Play();
  EXPECT_FALSE(looping.IsPlaying());
  // The three starts above; the refused Play on the inactive object is not counted.
  EXPECT_EQ(Audio::CountPlays("tone"), 3);
}

TEST_F(AudioTest, OnlyOverlaysPlayOnWhileTheAppIsPaused) {
  AudioSource& game = AddOneSecondSource();
  AudioSource& ad = AddOneSecondSource();
  // The overlay's tone runs out during the two seconds of pause. The other stands still meanwhile,
  // so 0.9 seconds after resuming it still has a tenth left.
  ad.Owner().MakeOverlay();
  game.Play();
  ad.Play();
  engine->Pause();
  engine.Wait(2);
  engine->Resume();
  EXPECT_FALSE(ad.IsPlaying());
  engine.Wait(0.9);
  EXPECT_TRUE(game.IsPlaying());
}

TEST_F(AudioTest, AMissingDeviceOrAFaultyRecipeIsLoggedAndHarmless) {
  // A driver name that SDL does not know makes opening the device fail. The variable belongs to
  // the whole process and is removed again, so that later tests do not inherit it.
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  Audio::OpenDevice();
  unsetenv("SDL_AUDIODRIVER");
  Assets::ProvideFile("sounds/bad.json", R"({"layers": [{"timbre": "kazoo", "notes": [60]}]})");
  AudioSource& source = AddOneSecondSource();
  // The clip has no usable samples because of its unknown timbre; playing it must end quietly, not
  // crash.
  source.PlayOneShot(AudioClip::Load("bad"));
  engine.Frames();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(engine.log.Has("No sound device"));
  EXPECT_TRUE(engine.log.Has("kazoo"));
}

TEST_F(AudioTest, EveryShippedSoundIsAudibleAndNeitherClipsNorClicks) {
  for (const auto& file : std::filesystem::directory_iterator(Assets::FilePath("sounds"))) {
    SCOPED_TRACE(file.path());
    const std::vector<float>& samples = *AudioClip::Load(file.path().stem().string()).Samples();
    // The checks below read the first, last and largest sample, which an empty clip does not have.
    ASSERT_FALSE(samples.empty());
    EXPECT_TRUE(
        std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.75f; }));
    EXPECT_GT(std::ranges::max(samples), 0.2f);
    // A sound that starts or ends away from zero makes the output jump, which is heard as a click.
    EXPECT_NEAR(samples.front(), 0, 0.001f);
    EXPECT_NEAR(samples.back(), 0, 0.001f);
  }
}

TEST(Mixer, ResamplesLoopsAndLimits) {
  const auto ramp = std::make_shared<std::vector<float>>(std::vector{0.0f, 0.5f});
  Mixer mixer;
  std::vector<float> out(6);
  // At half speed the voice reads positions 0, 0.5, 1 and 1.5: 0, then halfway 0.25, then 0.5,
  // then halfway down to silence. After that it adds nothing.
  mixer.Start(1, ramp, {.speed = 0.5f});
  mixer.Mix(out);
  EXPECT_THAT(out, testing::ElementsAre(0, 0.25f, 0.5f, 0.25f, 0, 0));

  // Eight looping ramps stand at 0.5 in the last sample, which sums to 4. The limiter has to bring
  // that down to at most 1 and still keep it loud.
  for (uint64_t id = 2; id < 10; ++id) mixer.Start(id, ramp, {.loop = true});
  mixer.Mix(out);
  EXPECT_THAT(out[5], testing::AllOf(testing::Gt(0.9f), testing::Le(1)));
}

}  // namespace
}  // namespace hx
