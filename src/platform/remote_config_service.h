#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "platform/outcome.h"

namespace platform {

/// Named texts that the publisher can change without a new build. Values that were activated stay
/// for later launches. `Fetch` and `Activate` may be called, and may answer, on any thread.
class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;

  /// Gets new values unless those at hand are younger than `cacheAge`.
  virtual void Fetch(hx::TimeSpan cacheAge, OnOutcome onDone) = 0;
  /// Makes the fetched values the ones that are read.
  virtual void Activate(OnOutcome onDone) = 0;

  virtual std::vector<std::string> Keys() const = 0;
  virtual bool HasKey(std::string_view key) const = 0;

  /// Empty for an unknown key.
  virtual std::string GetText(std::string_view key) const = 0;
  // Each throws when the text cannot be read that way.
  virtual bool GetBool(std::string_view key) const = 0;
  virtual int64_t GetInt64(std::string_view key) const = 0;
  virtual double GetDouble(std::string_view key) const = 0;
};

}  // namespace platform
