// What the advertising code asks of the platform: ad units and the partners' identities.

#include "base/crypto.h"
#include "base/random.h"
#include "standin/backend/game_api.h"

namespace standin {

using namespace hx;

Json GameApi::AdUnitIds(const ServerRequest&) { return ToJson(_settings.adUnitIds); }

Json GameApi::UnifiedIdStatus(const ServerRequest&) {
  return JsonObject{{"shouldUseUnifiedId", _settings.useUnifiedId}};
}

// Nothing is stored, so each call makes a new token. With now = 1000 and a lifetime of 3600, the
// identity expires at 4600 and its refresh at 8200, while refreshing is allowed from 1000, that is
// at once.
Json GameApi::UnifiedIdToken(const ServerRequest&) {
  const int64_t now = Now();
  const int64_t lifetime = _settings.unifiedIdLifetimeSeconds;
  return JsonObject{{"advertisingToken", "uid2-" + NewGuid()},
                    {"identityExpires", TimeText(now + lifetime)},
                    {"refreshExpires", TimeText(now + 2 * lifetime)},
                    {"refreshFrom", TimeText(now)}};
}

Json GameApi::RampIdStatus(const ServerRequest&) {
  return JsonObject{{"shouldUseRampId", _settings.useRampId}};
}

// The address is built from the user id alone, so a user gets the same three digests on every
// call.
Json GameApi::EmailHash(const ServerRequest& request) {
  const std::string email = request.Parameter("userId") + "@example.invalid";
  return JsonObject{{"SHA256", Crypto::ToHex(Crypto::Sha256(email))},
                    {"SHA1", Crypto::ToHex(Crypto::Sha1(email))},
                    {"MD5", Crypto::ToHex(Crypto::Md5(email))}};
}

}  // namespace standin
