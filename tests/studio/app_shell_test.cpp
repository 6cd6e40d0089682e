/*
 * Runs the application shell in the real boot scene and checks which scene it goes on to load,
 * from skins, remote values and the first launch. `Launch` prepares the shell while the boot scene
 * is active, and `LoadedScene` then waits for the shell to leave it, so they are called in that
 * order and `Launch` again after a restart. The last test covers the loading bar alone.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/storage/stored.h"
#include "game/glue/preloader.h"
#include "studio/app/fake_loading_bar.h"
#include "studio/app/tarsen_app.h"
#include "support/test_app.h"
#include "support/test_engine.h"

using namespace hx;
using TarsenSDK::App::TarsenApp;

namespace {

/// The real boot scene with the shell as its only loader, and three empty scenes to choose from.
class AppShell : public testing::Test {
 protected:
  TarsenApp& Launch() {
    EXPECT_TRUE(app.WaitUntil([] { return Scenes::Active().index == 0; }));
    // The game's own loader has to go before it loads anything, or the scene reached would not
    // show the shell's choice.
    DestroyNow(*Find<Preloader>());
    for (const char* name : {"Plain", "Neon", "Tutorial"}) Scenes::Register(name, [] {});
    TarsenApp& shell = *TarsenApp::instance();
    // The third name is the scene for the first launch: "neon" leads to Tutorial once and to Neon
    // after that, while "plain" has no such scene.
    shell.skins = {{"plain", "Plain"}, {"neon", "Neon", "Tutorial"}};
    return shell;
  }
  std::string LoadedScene() {
    EXPECT_TRUE(app.WaitUntil([] { return Scenes::Active().index != 0; }, 20));
    return Scenes::Active().name;
  }

  test::TestApp app;
};

TEST_F(AppShell, AnUnknownSkinIsTheFirstAndKeepsTheFirstLaunch) {
  Launch();
  // The blanks around the commit are trimmed before it is reported, as the expected call shows.
  Assets::ProvideFile(TarsenApp::kBuildCommitFile, " abc123\n");
  EXPECT_EQ(LoadedScene(), "Plain");
  // The first skin has no scene for the first launch, so that launch is not marked as used.
  EXPECT_FALSE(Stored::Has("TarsenApp.is_first_launch"));
  app.Run(R"(expect calls 'git_commit*"abc123"')");
}

TEST_F(AppShell, TheServersSkinBeatsTheRemoteOneAndHasItsFirstLaunchOnce) {
  // Both sources are set before the shell chooses. The server's "neon" wins over "plain", and the
  // restart keeps the record that the first launch is over.
  app.Run(R"(set /remoteConfig/skin_name "plain"
             set /backend/status/gameVariables {"skin_name": "neon"})");
  Launch();
  EXPECT_EQ(LoadedScene(), "Tutorial");
  app.Run("restart");
  Launch();
  EXPECT_EQ(LoadedScene(), "Neon");
}

TEST_F(AppShell, WithoutASceneToLoadItSaysSoAndStays) {
  TarsenApp& shell = Launch();
  // With no skins and no configuration only the default name is left, and no scene is registered
  // under it.
  shell.skins.clear();
  shell.remoteGameConfig = nullptr;
  shell.defaultSceneName = "Missing";
  app.Run(R"(expect errors "[TarsenSDK][App] Failed to start loading scene: Missing" 20)");
  EXPECT_TRUE(app.log.Has("remoteGameConfig is not set"));
  EXPECT_EQ(Scenes::Active().index, 0);
}

TEST_F(AppShell, WithBothLoadersTheGameIsLoadedOnceAndTheShellStillFinishes) {
  app.Run("set /remoteConfig/lives 7");
  int gameLoads = 0;
  // `Launch` is not used here, so the game's loader stays beside the shell. The counter is added
  // only once the boot scene is active, so that scene's own loading is not counted.
  EXPECT_TRUE(app.WaitUntil([] { return Scenes::Active().index == 0; }));
  Scenes::Loaded().Add([&](const SceneInfo&) { ++gameLoads; });
  app.Wait(8);
  EXPECT_EQ(gameLoads, 1);
  EXPECT_EQ(TarsenApp::instance()->RemoteGameConfig()->GetValue("lives", 0), 7);
}

TEST(FakeLoadingBar, ReachesOneOnceAndFallsSilent) {
  test::TestEngine engine;
  std::vector<float> reports;
  Object::Create("Bar").Add<TarsenSDK::Preloader::FakeLoadingBar>().onProgressUpdate.Bind(
      [&](float progress) { reports.push_back(progress); });
  engine.Wait(5);
  // About half is reached after 5 seconds. By 12 seconds the bar has reported exactly 1 a single
  // time, so it does not repeat its last value.
  EXPECT_NEAR(reports.back(), 0.5f, 0.005f);
  engine.Wait(7);
  EXPECT_EQ(std::count(reports.begin(), reports.end(), 1.0f), 1);
}

}  // namespace
