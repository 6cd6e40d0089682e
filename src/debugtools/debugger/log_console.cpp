#include "debugtools/debugger/log_console.h"

#include <memory>
#include <mutex>

#include "engine/scene/engine.h"

namespace BriskoSDK::Debugger {
namespace {

constexpr size_t kKeptLines = 200;

struct Console {
  hx::Action show;
  std::unique_ptr<hx::Log::Tap> tap;
  std::mutex mutex;
  std::deque<std::string> lines;
};

Console& Use() { return hx::Engine::Use<Console>(); }

}  // namespace

void LogConsoleBridge::ShowLogWindow() {
  if (Use().show) Use().show();
}

void LogConsoleBridge::SetWindow(hx::Action show) { Use().show = std::move(show); }

void LogConsoleBridge::StartListening() {
  Console& console = Use();
  if (console.tap) return;
  // Lines may come from any thread.
  console.tap = std::make_unique<hx::Log::Tap>([&console](hx::Log::Level, const std::string& line) {
    const std::lock_guard lock(console.mutex);
    console.lines.push_back(line);
    if (console.lines.size() > kKeptLines) console.lines.pop_front();
  });
}

std::deque<std::string> LogConsoleBridge::Lines() {
  const std::lock_guard lock(Use().mutex);
  return Use().lines;
}

}  // namespace BriskoSDK::Debugger
