#include <filesystem>

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

using namespace hx;

// The log alone would leave a player to learn at the next launch that a session of play is gone.
TEST(UnsavedLaunch, ThePlayerIsToldOnceOnScreenInTheirLanguage) {
  const test::TempFolder folder;
  // A folder where the file should be: it can be neither read nor set aside, whoever runs this.
  std::filesystem::create_directory(folder.Path() + "/settings.db");
  const test::LogCapture log;
  drive::Driver driver({.dataFolder = folder.Path()}, 1);
  // A German device, whose consent sheet was answered at an earlier launch.
  driver.Run(R"(set /standins/device/locale "de-DE"
                do consent {"consent": true}
                until "nicht gespeichert"
                expect-fit
                tap OK
                gone "nicht gespeichert"
                play fail
                tap RestartButton
                until "TIPPEN"
                wait 2
                expect-count texts 0 "nicht gespeichert")");
  EXPECT_EQ(log.Count("this launch cannot save"), 1);
}

}  // namespace
