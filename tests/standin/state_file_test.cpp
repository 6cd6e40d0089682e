#include <filesystem>

#include <gmock/gmock.h>

#include "platform/remote_config_service.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "standin/stand_ins.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

namespace standin {
namespace {

using namespace hx;
namespace fs = std::filesystem;

class StateFileTest : public testing::Test {
 protected:
  /// Starts a new run on the same data folder.
  void Launch() {
    engine.emplace();
    Engine::Install<StandIns>(folder.Path(), true, Desktop{}, Json::Parse("{}"));
  }

  /// Has the remote configuration stand-in keep `n`, which it writes to its state file.
  void Activate(int n) {
    Engine::Use<platform::Settings>().values = JsonObject{{"remoteConfig", JsonObject{{"n", n}}}};
    auto& service = platform::Get<platform::RemoteConfigService>();
    // The fetch gets its frames before the activation, which publishes what was fetched.
    service.Fetch({}, nullptr);
    engine->Frames(3);
    service.Activate(nullptr);
    engine->Frames(3);
  }

  // Starts a new run first, so the number comes from the file and not from memory. The old engine
  // and its log are gone afterwards.
  int64_t Kept() {
    Launch();
    return platform::Get<platform::RemoteConfigService>().GetInt64("n");
  }

  std::string File() const { return folder.Path() + "/standins/remoteConfig.json"; }

  TempFolder folder;
  std::optional<test::TestEngine> engine;
};

TEST_F(StateFileTest, AFullDiskLeavesNoDraftAndTheWriteIsRetried) {
  Launch();
  Activate(1);
  test::FullDisk disk;
  Activate(2);
  Activate(3);
  EXPECT_FALSE(fs::exists(File() + ".new"));
  // Two activations failed to write, yet the failure is reported once.
  EXPECT_EQ(engine->log.Count("Could not write"), 1);

  disk.MakeRoom();
  // The retry comes by itself within 1.1 seconds and writes the newest value, 3, not the 2 that
  // failed first.
  engine->Wait(1.1);
  EXPECT_EQ(engine->log.Count("is being written again"), 1);
  EXPECT_EQ(Kept(), 3);
}

TEST_F(StateFileTest, ADraftThatAKillLeftIsRemovedAndTheFileKept) {
  Launch();
  Activate(4);
  // An empty draft looks like a write that ended before its first byte. The finished file beside
  // it still counts.
  folder.Write("standins/remoteConfig.json.new", "");
  EXPECT_EQ(Kept(), 4);
  EXPECT_FALSE(fs::exists(File() + ".new"));
}

}  // namespace
}  // namespace standin
