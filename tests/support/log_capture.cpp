/*
 * Gathers log lines as they are written and judges the caught exceptions when the capture ends.
 */
#include "support/log_capture.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "base/text.h"

namespace hx::test {

// The tap is the last member, so it starts once the lock and the lines exist and stops before they
// go.
LogCapture::LogCapture()
    : _tap([this](Log::Level level, const std::string& text) {
        const std::lock_guard lock(_lock);
        _lines.push_back({level, text});
      }) {}

LogCapture::~LogCapture() {
  // Errors and Has take the lock themselves, and a std::mutex is not recursive, so it must not be
  // held here. Errors without this prefix do not fail the test.
  for (const std::string& error : Errors()) {
    const auto isThis = [&](const std::string& expected) { return Contains(error, expected); };
    if (error.starts_with("Exception in ") && std::ranges::none_of(_expected, isThis)) {
      ADD_FAILURE() << error;
    }
  }
  for (const std::string& expected : _expected) {
    EXPECT_TRUE(Has(expected)) << "no exception was logged with: " << expected;
  }
}

int LogCapture::Count(std::string_view text) const {
  const std::lock_guard lock(_lock);
  return static_cast<int>(
      std::ranges::count_if(_lines, [&](const Line& line) { return Contains(line.text, text); }));
}

std::vector<std::string> LogCapture::Errors() const {
  const std::lock_guard lock(_lock);
  std::vector<std::string> errors;
  for (const Line& line : _lines) {
    if (line.level == Log::Level::Error) errors.push_back(line.text);
  }
  return errors;
}

}  // namespace hx::test
