#include "game.h"

#include <memory>
#include <mutex>
#include <stdexcept>

#include <google/protobuf/stubs/logging.h>

#include "base/log.h"
#include "base/temp_folder.h"
#include "sdk/core/brisko_meta.h"

namespace fuzz {
namespace {

std::mutex caughtLock;
std::string caught;

void Keep(const std::string& text) {
  const std::lock_guard lock(caughtLock);
  if (caught.empty()) caught = text;
}

/// Keeps the first line in which the engine reports an exception that it caught.
void Hear(hx::Log::Level, const std::string& text) {
  if (text.starts_with("Exception in ")) Keep(text);
}

/// The protocol library complains of a message that the game built or read unsilenced, which
/// means that a value from outside reached it unchecked.
void HearProtocol(google::protobuf::LogLevel level, const char* /*file*/, int /*line*/,
                  const std::string& text) {
  if (level >= google::protobuf::LOGLEVEL_ERROR) Keep("The protocol library: " + text);
}

}  // namespace

drive::Driver& Game() {
  static const hx::Log::Tap tap(&Hear);
  google::protobuf::SetLogHandler(&HearProtocol);
  static hx::TempFolder folder;
  static std::unique_ptr<drive::Driver> game;
  if (!game) {
    hx::Log::SetPrintedLevel(hx::Log::Level::Error);
    game = std::make_unique<drive::Driver>(app::Options{.dataFolder = folder.Path()}, 1);
    if (!game->WaitUntil([] { return BriskoSDK::BriskoMeta::IsInitialized(); }, 30)) {
      throw std::runtime_error("the kit did not start");
    }
    game->Wait(3);
  }
  return *game;
}

void Play(int frames) {
  drive::Driver& game = Game();
  for (int frame = 0; frame < frames; ++frame) game.Step();
  const std::lock_guard lock(caughtLock);
  if (!caught.empty()) throw std::runtime_error(std::exchange(caught, ""));
}

std::string_view NextPiece(std::string_view bytes, size_t& from, char separator) {
  if (from >= bytes.size()) return {};
  const size_t end = std::min(bytes.find(separator, from), bytes.size());
  const std::string_view piece = bytes.substr(from, end - from);
  from = end + 1;
  return piece;
}

}  // namespace fuzz
