#pragma once

#include <optional>
#include <string>

#include "standin/common/option_checks.h"

namespace standin {

/// How a stand-in answers one kind of request. By default it succeeds on the next frame.
struct Answering {
  /// In real time.
  double delaySeconds = 0;
  /// Holds the answer for as long as this is set.
  bool stall = false;
  /// Fails with this message.
  std::optional<std::string> fail;
  /// Lets only so many requests fail, counted from when the settings last changed.
  std::optional<int> failTimes;
  /// Calls back from another thread, where the interface allows that.
  bool onWorker = false;

  void Fields(hx::FieldList& field) {
    field("delaySeconds", delaySeconds)("stall", stall)("fail", fail)("failTimes", failTimes);
    field("onWorker", onWorker);
  }
  void Check() const {
    RequireAtLeast("delaySeconds", delaySeconds, 0);
    RequireAtLeast("failTimes", failTimes, 0);
  }
};

}  // namespace standin
