#pragma once

#include <string>

#include "base/event.h"
#include "base/ordered_map.h"
#include "platform/outcome.h"

namespace platform {

/// Messages pushed to the device. The topic calls may answer on a worker thread.
class PushMessaging {
 public:
  virtual ~PushMessaging() = default;

  virtual void Subscribe(const std::string& topic, OnOutcome onDone) = 0;
  virtual void Unsubscribe(const std::string& topic, OnOutcome onDone) = 0;

  /// The first token comes once somebody listens.
  hx::Event<const std::string&> onToken;
  /// Carries a message's data entries.
  hx::Event<const hx::OrderedMap<std::string>&> onMessage;
};

}  // namespace platform
