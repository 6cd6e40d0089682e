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

// Every harness gets its seeds, which show that it runs at all, and every input that once
// broke it (kept in cases/<harness>/ by tools/fuzz), which must pass now that it is mended.
TEST(Fuzz, SeedsAndKeptCasesPass) {
  for (const Harness& harness : Harnesses()) {
    const fs::path root(HELIX_FUZZ_FOLDER);
    ASSERT_TRUE(fs::is_directory(root / "seeds" / harness.name)) << harness.name;
    for (const char* kind : {"seeds", "cases"}) {
      const fs::path folder = root / kind / harness.name;
      if (!fs::is_directory(folder)) continue;
      for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        EXPECT_NO_THROW(harness.feed(ReadFile(entry.path())));
      }
    }
  }
}

}  // namespace
}  // namespace fuzz
