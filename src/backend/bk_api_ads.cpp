// What the advertising code asks of the platform.

#include "backend/bk_api.h"
#include "backend/kit_access.h"
#include "base/crypto.h"
#include "platform/settings.h"
#include "sdk/identity/user_service.h"

namespace BriskoApi {

using namespace hx;
using namespace Requests::LiveRamp;

// Without a user service both maps stay empty, and the request still goes out. The answer is
// passed on as text, not parsed here.
void BKAPI::GetAdUnitIds(OnAnswer<std::string> onSuccess, OnError onError) {
  BriskoSDK::TextMap identifiers, consent;
  if (_userService) {
    identifiers =
        _userService->GetIdentifiers(/*isOldGaidName=*/true, /*isUserIdUnderscore=*/false);
    consent = _userService->GetConsentDataParamsDict();
  }
  const std::string endpoint = WithUserQuery("get/adUnitIds", "packageId", identifiers, consent);
  StartRoutine(Runner<Requests::Empty::EmptyRequest, std::string>()
                   .WithMaxAttempts(5)
                   .PerformGetRequestRoutine(endpoint, {}, onSuccess, onError));
}

// The record is a copy, so the fields filled in here do not show in the caller's own. The caller
// must have set `eventId` beforehand, as the token is made from it.
void BKAPI::PostAdMobRevenue(AdMobRequestApiDto record, const std::string& tokenSecret) {
  // Id and secret are joined with nothing in between: "e1" and "s2" are hashed as "e1s2", which
  // gives 40 hexadecimal digits.
  record.token = Crypto::ToHex(Crypto::Sha1(record.eventId + tokenSecret));
  record.userId = userId;
  record.idfa = Idfa();
  record.idfv = Idfv();
  record.packageName = platform::App().packageId;
  // One attempt and no callbacks, so the caller does not learn how the post ended.
  StartRoutine(Post<std::string>("webhooks/revenues/admob", ToJson(record).Dump(), /*attempts=*/1,
                                 nullptr, nullptr));
}

void BKAPI::CheckLiveRampStatus(OnAnswer<LiveRampStatusResponse> onSuccess, OnError onFail) {
  // The callbacks are captured by copy, because the query may run after this method has returned.
  ExecuteOnStatusComplete([=, this] { GetWithStandardQuery("rampid/status", onSuccess, onFail); });
}

void BKAPI::UpdateLiveRampHashedEmail(OnAnswer<LiveRampEmailHashResponse> onSuccess,
                                      OnError onFail) {
  GetWithStandardQuery("rampid/emailHash", onSuccess, onFail);
}

}  // namespace BriskoApi
