// The stored settings' file and its good copy, damaged in any way, as a launch opens them.

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <sqlite3.h>

#include "base/temp_folder.h"
#include "engine/storage/store_folder.h"
#include "harness.h"

namespace fuzz {
namespace {

using namespace hx;
namespace fs = std::filesystem;

constexpr const char* kFileName = "settings.db";

std::optional<std::string> ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// What the game would read from these bytes, read by SQLite alone from a copy of them; nothing
/// when they hold no readable settings table.
std::optional<StoredValues> ValuesIn(std::string_view bytes) {
  const TempFolder folder;
  const std::string path = folder.Write("judged.db", bytes);
  sqlite3* opened = nullptr;
  const std::string uri = "file:" + path + "?mode=ro&immutable=1";
  const int code =
      sqlite3_open_v2(uri.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
  sqlite3_stmt* compiled = nullptr;
  if (code != SQLITE_OK || sqlite3_prepare_v2(opened, "SELECT key, value FROM settings", -1,
                                              &compiled, nullptr) != SQLITE_OK) {
    sqlite3_finalize(compiled);
    return std::nullopt;
  }
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> rows(compiled, sqlite3_finalize);
  StoredValues values;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(compiled)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(compiled, 0));
    const std::string name = key ? std::string(key, sqlite3_column_bytes(compiled, 0)) : "";
    // Kinds that the game never writes are read as missing.
    switch (sqlite3_column_type(compiled, 1)) {
      case SQLITE_INTEGER:
        if (const sqlite3_int64 number = sqlite3_column_int64(compiled, 1);
            std::in_range<int32_t>(number)) {
          values[name] = static_cast<int32_t>(number);
        }
        break;
      case SQLITE_FLOAT:
        values[name] = static_cast<float>(sqlite3_column_double(compiled, 1));
        break;
      case SQLITE_TEXT:
        values[name] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(compiled, 1)),
                                   sqlite3_column_bytes(compiled, 1));
        break;
      default: break;
    }
  }
  if (step != SQLITE_DONE) return std::nullopt;
  return values;
}

/// The bytes of the files that were set aside as damaged copies of `name`.
std::vector<std::string> SetAsideCopiesOf(const fs::path& folder, const std::string& name) {
  std::vector<std::string> copies;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string file = entry.path().filename().string();
    if (file.starts_with(name + ".damaged-") && !file.ends_with("-wal")) {
      copies.push_back(ReadBytes(entry.path()).value_or(""));
    }
  }
  return copies;
}

/// Whether `after` is `before` but for what setting our journal on a file of another journal
/// changes in its header before the file is read: the journal mode, and what every write sets
/// there (the change counter, the size in pages and the version of SQLite that wrote it).
bool IsSameFile(std::string_view before, std::string_view after) {
  if (before.size() != after.size()) return false;
  for (size_t at = 0; at < before.size(); ++at) {
    const bool isBookkeeping =
        (at >= 18 && at < 20) || (at >= 24 && at < 32) || (at >= 92 && at < 100);
    if (before[at] != after[at] && !isBookkeeping) return false;
  }
  return true;
}

bool Holds(const std::vector<std::string>& copies, const std::optional<std::string>& bytes) {
  return bytes && std::ranges::any_of(
                      copies, [&](const std::string& copy) { return IsSameFile(*bytes, copy); });
}

struct Launch {
  StoredValues values;
  bool isWritable = false;
};

/// Opens the folder as a launch does, and writes a value when it can, as play would.
Launch LaunchOn(const std::string& folder, bool writes) {
  const StoreFolder store(folder);
  Launch launch;
  std::optional<StoreFile> file = store.Load(launch.values);
  launch.isWritable = file.has_value();
  if (file && writes) {
    file->Write({{"fuzz.played", 1}}, true);
    launch.values["fuzz.played"] = 1;
  }
  return launch;
}

void Require(bool holds, std::string_view what) {
  if (!holds) throw std::logic_error(std::string(what));
}

}  // namespace

// The first byte says which files are there (bit 0: no settings file, bit 1: no good copy), the
// next four the settings file's length, little end first; its bytes follow, and then the good
// copy's. The judge reads the bytes with SQLite alone and checks that nothing of the player's is
// lost: the file was read as it stood, or it was set aside whole and the good copy came back, and
// the good copy is only ever renewed from a file that was read as it stood.
void FeedStoredFiles(std::string_view bytes) {
  if (bytes.size() < 5) return;
  const auto flags = static_cast<uint8_t>(bytes[0]);
  uint32_t length = 0;
  std::memcpy(&length, bytes.data() + 1, sizeof length);
  bytes.remove_prefix(5);
  length = std::min<uint32_t>(length, bytes.size());
  std::optional<std::string> file(bytes.substr(0, length));
  std::optional<std::string> good(bytes.substr(length));
  if (flags & 1) file.reset();
  if (flags & 2) good.reset();

  const TempFolder scratch;
  const fs::path folder = scratch.Path();
  const std::string goodName = StoreFolder::kGoodCopyName;
  if (file) WriteBytes(folder / kFileName, *file);
  if (good) WriteBytes(folder / goodName, *good);

  const Launch launch = LaunchOn(scratch.Path(), false);
  const std::vector<std::string> fileAside = SetAsideCopiesOf(folder, kFileName);
  const bool isFileAside = Holds(fileAside, file);
  Require(isFileAside || fileAside.empty(), "the settings file was written over, then set aside");
  const bool isGoodAside = Holds(SetAsideCopiesOf(folder, goodName), good);
  const std::optional<std::string> goodAfter = ReadBytes(folder / goodName);
  const bool wasFileRead = file && !isFileAside && launch.isWritable;

  if (file && !isFileAside) {
    // A file that was neither read nor set aside must still be there as it was.
    const std::optional<std::string> left = ReadBytes(folder / kFileName);
    Require(wasFileRead || (left && IsSameFile(*file, *left)),
            "the settings file was neither read, set aside nor kept");
    Require(!wasFileRead || ValuesIn(*file) == launch.values,
            "the settings file was used, yet its values are not what the game read");
  }
  if (launch.isWritable && !wasFileRead) {
    const bool isGoodBack = good && !isGoodAside;
    Require(launch.values == (isGoodBack ? ValuesIn(*good) : StoredValues()),
            isGoodBack ? "the good copy did not come back" : "a fresh start read values");
  }
  if (goodAfter != good) {
    Require(!good || goodAfter || isGoodAside, "the good copy was lost");
    Require(!goodAfter || (wasFileRead && ValuesIn(*goodAfter) == launch.values),
            "the good copy was renewed from something other than a file read as it stood");
  }

  // What a writable launch saved opens as ours at the next, with all of it.
  if (!launch.isWritable) return;
  const Launch played = LaunchOn(scratch.Path(), true);
  const Launch next = LaunchOn(scratch.Path(), false);
  Require(next.isWritable && next.values == played.values,
          fmt::format("the next launch read {} values of {}", next.values.size(),
                      played.values.size()));
}

}  // namespace fuzz
