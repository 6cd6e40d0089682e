#pragma once

#include <string>

#include "base/callback.h"
#include "base/json.h"
#include "engine/scene/component.h"
#include "sdk/util/text_map.h"

namespace BriskoSDK {

/// What the kit's core needs of the rewards backend. The API service implements it.
class IBackendService {
 public:
  using TextCallback = hx::Callback<void(const std::string&)>;

  /// The name under which the API service is registered.
  static constexpr const char* kServiceName = "APIService";
  /// The stored setting that holds 1 once a status call has succeeded on this device.
  static constexpr const char* kHasUserIdKey = "HAS_BK_USER_ID";

  /// Whether the service has a backend client and has initialised it.
  virtual bool IsClientInited() const = 0;
  /// Whether the client's status call has ended, successfully or not.
  virtual bool IsStatusComplete() const = 0;
  /// Empty until the status answer has delivered it.
  virtual std::string BackendUserId() const = 0;
  /// The status answer's highly-trusted flag.
  virtual bool IsHighlyTrusted() const = 0;

  /// Uploads one analytics event, in one attempt.
  virtual void UploadEvent(hx::JsonObject eventData, hx::Action onSuccess,
                           TextCallback onError) = 0;
  /// Asks whether this user may play; `onSuccess` gets the answer's text.
  virtual void CheckVPN(hx::Component& routineHost, const TextMap& identifiers,
                        const TextMap& consentData, TextCallback onSuccess, TextCallback onError,
                        bool isSkipVpnCheck, bool isVpnDetected) = 0;
  virtual void CheckConsentRegion(hx::Component& routineHost) = 0;

 protected:
  ~IBackendService() = default;
};

}  // namespace BriskoSDK
