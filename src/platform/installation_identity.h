#pragma once

#include <string>

#include "platform/outcome.h"

namespace platform {

/// The identity of this installation of the app. May answer on a worker thread.
class InstallationIdentity {
 public:
  virtual ~InstallationIdentity() = default;

  virtual void GetId(OnResult<std::string> onDone) = 0;
  virtual void GetToken(bool forceRefresh, OnResult<std::string> onDone) = 0;
  /// The next `GetId` makes a new identity.
  virtual void Delete(OnOutcome onDone) = 0;
};

}  // namespace platform
