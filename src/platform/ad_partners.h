#pragma once

#include <string>
#include <vector>

#include "base/json.h"
#include "platform/outcome.h"

// The SDKs of advertising partners that show nothing and only take data about the user.

namespace platform {

/// Takes figures on the user's ad engagement, and remembers them across launches. It starts itself.
class PublisherSignals {
 public:
  virtual ~PublisherSignals() = default;

  virtual bool IsInitialized() const = 0;
  /// Numbers by name; empty when there are none.
  virtual hx::JsonObject GetSignals() const = 0;
  virtual void PutSignals(const hx::JsonObject& signals) = 0;
  /// Ids by the name of their source.
  virtual void SetUnifiedIds(const hx::OrderedMap<std::string>& ids) = 0;
};

/// Turns a hashed e-mail address into an identity envelope that ad networks can bid on.
class IdentityEnvelopes {
 public:
  struct EmailHashes {
    std::string sha256;
    std::string sha1;
    std::string md5;
  };

  virtual ~IdentityEnvelopes() = default;

  virtual void SetLogging(bool enabled) = 0;
  /// For a user to whom no privacy legislation applies.
  virtual void DeclareConsentWithoutLegislation() = 0;
  virtual void Initialize(const std::string& configurationId, OnOutcome onDone) = 0;
  virtual void RequestEnvelope(const EmailHashes& email, OnResult<std::string> onDone) = 0;
};

/// The second targeting SDK.
class AdTargeting {
 public:
  virtual ~AdTargeting() = default;

  virtual void SetIdentityEnvelope(const std::string& envelope) = 0;
  virtual void SetExtendedUserId(const std::string& source, const std::string& id) = 0;
};

/// Takes first-party data on what the user spends.
class SpendData {
 public:
  virtual ~SpendData() = default;

  virtual void SetLastSevenDaysSpend(double usd) = 0;
};

/// The social network's audience SDK.
class AdAudience {
 public:
  virtual ~AdAudience() = default;

  virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country,
                                        int state) = 0;
};

}  // namespace platform
