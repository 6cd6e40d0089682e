#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "base/callback.h"

/// The program's log. Any thread may write. Lines may carry `<color=...>` tags, which become
/// colours on a terminal and are stripped everywhere else.
namespace hx::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Lines below this level are not printed to standard error. Taps get them all the same.
void SetPrintedLevel(Level lowest);

/// From now on `secret` is replaced by asterisks wherever it turns up in a line.
void HideSecret(std::string secret);

/// Hears every line, without its tags, for as long as it exists. The listener runs on the thread
/// that logged, one call at a time, and must not log.
class Tap {
 public:
  using Listener = Callback<void(Level, const std::string&)>;

  explicit Tap(Listener listener);
  Tap(const Tap&) = delete;
  Tap& operator=(const Tap&) = delete;
  ~Tap();

 private:
  Listener _listener;
};

}  // namespace hx::Log
