#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "harness.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Every input that once broke a harness is kept in cases/<harness>/, and must now pass.
TEST(Fuzz, KeptCasesPass) {
  for (const Harness& harness : Harnesses()) {
    const fs::path folder = fs::path(HELIX_FUZZ_FOLDER) / "cases" / harness.name;
    if (!fs::is_directory(folder)) continue;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      SCOPED_TRACE(entry.path().string());
      EXPECT_NO_THROW(harness.feed(ReadFile(entry.path())));
    }
  }
}

// The seeds show that each harness reaches the code it is meant for without a fault.
TEST(Fuzz, SeedsPass) {
  for (const Harness& harness : Harnesses()) {
    const fs::path folder = fs::path(HELIX_FUZZ_FOLDER) / "seeds" / harness.name;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      SCOPED_TRACE(entry.path().string());
      EXPECT_NO_THROW(harness.feed(ReadFile(entry.path())));
    }
  }
}

}  // namespace
}  // namespace fuzz
