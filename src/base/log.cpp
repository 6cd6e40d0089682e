/*
 * Sends each line to standard error and to the registered taps, with known secrets masked first.
 * One lock guards the shared state and is held through printing and listener calls, so lines from
 * different threads don't mix and listeners run one at a time.
 */
#include "base/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

#include <unistd.h>

#include "base/color.h"
#include "base/numbers.h"
#include "base/text.h"

namespace hx::Log {
namespace {

struct State {
  std::mutex lock;
  Level printedLevel = Level::Info;
  std::vector<std::string> secrets;
  std::vector<const Tap::Listener*> listeners;
};

// Never destroyed, so that the destructors of statics may still log.
State& TheState() {
  static State* const state = new State;
  return *state;
}

std::string TerminalCode(std::string_view colorName) {
  const std::optional<Color> color = Color::Parse(colorName);
  // An unknown colour falls back to the terminal's default foreground.
  if (!color) return "\033[39m";
  return fmt::format("\033[38;2;{};{};{}m", RoundToInt(color->r * 255), RoundToInt(color->g * 255),
                     RoundToInt(color->b * 255));
}

void Print(Level level, const std::string& tagged, const std::string& plain) {
  static const bool isTerminal = isatty(STDERR_FILENO) != 0;
  const char* prefix = level == Level::Error     ? "error: "
                       : level == Level::Warning ? "warning: "
                                                 : "";
  const std::string line = isTerminal ? ReplaceColorTags(tagged, TerminalCode) + "\033[0m" : plain;
  std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}

}  // namespace

void Write(Level level, std::string_view line) {
  State& state = TheState();
  const std::lock_guard lock(state.lock);
  std::string tagged(line);
  // Masking comes before the tags are stripped, so that both the coloured and the plain text are
  // covered.
  for (const std::string& secret : state.secrets) tagged = ReplaceAll(tagged, secret, "****");
  const std::string plain = StripColorTags(tagged);
  if (level >= state.printedLevel) Print(level, tagged, plain);
  // The lock is still held and is not recursive, so a listener that logs would block itself.
  for (const Tap::Listener* listener : state.listeners) (*listener)(level, plain);
}

void SetPrintedLevel(Level lowest) {
  const std::lock_guard lock(TheState().lock);
  TheState().printedLevel = lowest;
}

void HideSecret(std::string secret) {
  const std::lock_guard lock(TheState().lock);
  std::vector<std::string>& secrets = TheState().secrets;
  if (secret.empty() || std::ranges::count(secrets, secret) > 0) return;
  secrets.push_back(std::move(secret));
  // Longest first, or a secret that contains another would be only partly hidden.
  std::ranges::sort(secrets, std::greater{}, [](const std::string& text) { return text.size(); });
}

Tap::Tap(Listener listener) : _listener(std::move(listener)) {
  const std::lock_guard lock(TheState().lock);
  // The list keeps the address of the member, which is why a tap cannot be copied.
  TheState().listeners.push_back(&_listener);
}

Tap::~Tap() {
  // Waits for a line in progress, so a listener is not destroyed while it runs; a listener must
  // therefore not destroy a tap.
  const std::lock_guard lock(TheState().lock);
  std::erase(TheState().listeners, &_listener);
}

}  // namespace hx::Log
