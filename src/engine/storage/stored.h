#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/json.h"

/// The run's stored settings: integers, floats and texts by key. Frame thread only.
///
/// Reads and writes go to memory, and that is all there is unless the app opens a folder. Then the
/// changes are saved in whole frames: after a frame that asked for it, else within a second, and on
/// pause and quit. Reading or rewriting a number allocates nothing.
namespace hx::Stored {

/// The folder cannot be used, or another copy of the game is using it. The message is for players.
class OpenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Loads the settings kept in `folder`, which is made if need be, and saves there from now on.
/// Call it before any other use. A damaged file is set aside and the last copy that opened cleanly
/// comes back; a file that cannot be written is read, and the launch cannot save. Each is logged in
/// one line. Throws `OpenError`.
void Open(const std::string& folder);
/// The folder that was opened, or the empty text.
const std::string& Folder();

// Each gives `fallback` when the key is missing or holds another type.
int32_t GetInt(std::string_view key, int32_t fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int32_t value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
/// Whether the key holds exactly this text. Allocates nothing.
bool Holds(std::string_view key, std::string_view text);
void Delete(std::string_view key);
void DeleteAll();

/// Has the changes saved in the background once this frame ends. Cheap enough for every frame.
void Flush();
/// As `Flush`, but the frame does not end until they are on the disk: for purchases.
void FlushNow();
/// Waits for the saves that are under way, and starts none: for hosts that outrun real time.
void AwaitBackgroundSaves();
/// Whether the last blocking save (`FlushNow`, pause, quit) put every change made before it on the
/// disk. False while writes fail and when this launch cannot save; true when no folder is open,
/// since memory is then all there is. A purchase begins only once this holds for its record.
bool LastCommitReachedDisk();

/// Whether this launch saves at all: false when its folder or file could not be written, or its
/// file could not be read, so that nothing reaches the disk until the game is started again.
bool CanSave();

/// Every setting, sorted by key.
JsonObject All();

}  // namespace hx::Stored
