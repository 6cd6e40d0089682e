#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"

namespace hx::test {

/// Keeps the log's lines, and at its end fails the test for every exception that the engine caught
/// and the test did not expect.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  /// How many lines of any level contain `text`.
  int Count(std::string_view text) const;
  bool Has(std::string_view text) const { return Count(text) > 0; }
  std::vector<std::string> Errors() const;

  /// Allows, and demands, a caught exception whose line contains `text`.
  void ExpectException(std::string text) { _expected.push_back(std::move(text)); }

 private:
  struct Line {
    Log::Level level;
    std::string text;
  };

  mutable std::mutex _lock;
  std::vector<Line> _lines;
  std::vector<std::string> _expected;
  Log::Tap _tap;
};

}  // namespace hx::test
