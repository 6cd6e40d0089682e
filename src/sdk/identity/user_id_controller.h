#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/identity/user_id_getters.h"
#include "sdk/util/text_map.h"

/// Asks for the device's three identifiers, and again for the missing ones whenever the player
/// comes back to the app. Before `Init` its texts are empty and its flags false.
class UserIdController final : public hx::Component {
 public:
  /// The getters have been started.
  hx::Event<> OnSet;

  /// An id made only of blanks, hyphens and zeros is a placeholder.
  static bool IsIdValid(std::string_view id);

  void Init(bool isConsentBriskoGmbh);
  bool IsConsentBriskoGmbh() const { return _isConsentBriskoGmbh; }

  /// The id that the companion app published.
  std::string UserId() const { return ValueOf(kUserId); }
  /// The advertising id, if it is valid.
  std::string Gaid() const;
  std::string IDFA() const { return Gaid(); }
  std::string AppSetId() const { return ValueOf(kAppSetId); }
  std::string Idfv() const { return AppSetId(); }

  bool IsAdsAllowedByUserid() const;
  bool IsGettersDone() const;
  bool GetIsReady() const { return IsGettersDone(); }
  bool IsHasAnyValidId() const;
  BriskoSDK::TextMap GetIdentifiers(bool isOldGaidName, bool isUserIdUnderscore) const;

  void OnFocus(bool focused) override;

 private:
  enum Kind { kUserId, kAdvertisingId, kAppSetId };

  std::string ValueOf(Kind kind) const;
  void RetrieveAll();

  /// By `Kind`.
  std::vector<std::unique_ptr<HvKit::UserId::IUserIdGettable>> _identifiers;
  bool _isConsentBriskoGmbh = false;
};
