// The calls behind the coin balance, the in-game messages and the bonus offers.

#include <fmt/core.h>

#include "backend/bk_api.h"
#include "backend/new_request.h"
#include "base/call_stack.h"
#include "brisko/gameapi/game-data.pb.h"
#include "brisko/gameapi/game-messaging.pb.h"
#include "brisko/gameapi/game-offer.pb.h"
#include "protocol/wire.h"

namespace BriskoApi {
namespace {

using namespace hx;
namespace data = brisko::gameapi::data;
namespace messaging = brisko::gameapi::messaging;
namespace offers = brisko::gameapi::offers;

// Shared by the fetches of messages and game data. The offer calls give their own counts, and the
// two that create or change an offer are sent once.
constexpr int kFetchAttempts = 3;

/// Reads an answer as a `Message`. What `onSuccess` throws counts as a failure to read it.
template <class Message>
OnAnswer<std::string> Parsing(OnAnswer<Message> onSuccess, OnError onUnreadable) {
  // Both callbacks are copied into the returned function, which is called after this one has
  // returned.
  return [=](const std::string& text) {
    try {
      onSuccess(protocol::FromJson<Message>(text));
    } catch (const std::exception& failure) {
      onUnreadable(failure.what());
    }
  };
}

// Changes the text that the caller sees, whereas `Logged` puts its tag in the log alone and passes
// the error on as it came.
OnError Prefixed(std::string prefix, OnError onError) {
  return [=](const std::string& error) { onError(prefix + error); };
}

OnError Logged(std::string tag, OnError onError) {
  return [=](const std::string& error) {
    BKAPI::LogError(tag + error);
    onError(error);
  };
}

// The platform's routes for offers have the doubled slash that this one makes.
std::string OffersPath(std::string_view call) {
  // If the platform path is "p", the call "get-offers" gives "/p/offers/v2/get-offers".
  return "/" + BKAPI::PlatformPath() + "/offers/v2/" + std::string(call);
}

}  // namespace

void BKAPI::FetchNewMessages(OnAnswer<messaging::FetchInGameMessagesResponse> onSuccess,
                             OnError onFail) {
  // The request is built inside this function and not before it, so that it carries the user id
  // known when `ExecuteWithUserId` runs it.
  const auto send = [=, this] {
    auto request = NewRequest<messaging::FetchInGameMessagesRequest>();
    request.mutable_user_id()->mutable_user_id()->set_value(userId);
    request.set_platform(Platform());
    // Parse failures pass through here as well. For a reason "bad" the log gets
    // "[FetchNewMessages] Failed to parse response: bad", and `onFail` gets the same without the
    // tag.
    const OnError fail = Logged("[FetchNewMessages] ", onFail);
    StartRoutine(Post(PlatformPath() + "/messaging/v2/fetch-in-game-messages",
                      protocol::ToJson(request), kFetchAttempts,
                      Parsing(onSuccess, Prefixed("Failed to parse response: ", fail)), fail));
  };
  ExecuteWithUserId(send, onFail);
}

// The answer passes through three layers: `read` turns away an empty body, `Parsing` makes the
// message, and `deliver` hands it to the caller. A callback that throws is logged by `deliver`,
// then caught by `Parsing` and reported through `unreadable`, so `onFail` can follow an
// `onSuccess` that had already begun.
void BKAPI::FetchGameData(std::vector<data::DesiredDataInResponse> desired,
                          OnAnswer<data::FetchGameDataResponse> onSuccess, OnError onFail) {
  const OnAnswer<data::FetchGameDataResponse> deliver = [=](const auto& answer) {
    try {
      onSuccess(answer);
    } catch (const std::exception& failure) {
      LogError(fmt::format("[FetchGameData] Error in success callback: {}\nStack trace: {}",
                           failure.what(), CurrentCallStack()));
      // `Parsing` has to see the exception to report it. Swallowing it here would leave `onFail`
      // uncalled, although the caller's handling of the answer broke off.
      throw;
    }
  };
  // Logs for itself, with a stack trace, and calls the plain `onFail`. Passing through `Logged` as
  // well would put the same failure in the log twice.
  const OnError unreadable = [=](const std::string& reason) {
    const std::string error = "Failed to parse response: " + reason;
    LogError(fmt::format("[FetchGameData] {}\nStack trace: {}\nInner exception: ", error,
                         CurrentCallStack()));
    onFail(error);
  };
  const OnAnswer<std::string> read = [=](const std::string& text) {
    // Stops an empty body before the parser, so that the error names the cause.
    if (text.empty()) return unreadable("Response JSON is null or empty");
    Parsing(deliver, unreadable)(text);
  };
  const auto send = [=, this] {
    auto request = NewRequest<data::FetchGameDataRequest>();
    FillUserIds(*request.mutable_user());
    request.set_platform(Platform());
    // The kinds are added in the caller's order, repeats included; an empty list leaves the field
    // empty.
    for (const auto kind : desired) request.add_desired_data_in_response(kind);
    StartRoutine(Post(PlatformPath() + "/data/v2/fetch-game-data", protocol::ToJson(request),
                      kFetchAttempts, read, Logged("[FetchGameData] ", onFail)));
  };
  ExecuteWithUserId(send, onFail);
}

// The offer calls do not go through `ExecuteWithUserId`. They send whatever ids are known at the
// moment of the call.
void BKAPI::GetAvailableOfferTypes(OnAnswer<offers::GetOffersResponse> onSuccess, OnError onError) {
  auto request = NewRequest<offers::GetOffersRequest>();
  FillUserIds(*request.mutable_user_id());
  // `onError` gets a request failure as it is, while a parse failure carries the "[GetOffers]"
  // prefix, which lets a reader of the error tell the two apart.
  StartRoutine(Post(OffersPath("get-offers"), protocol::ToJson(request), /*attempts=*/2,
                    Parsing(onSuccess, Prefixed("[GetOffers] Parse error: ", onError)), onError));
}

void BKAPI::GetAvailableUserOffers(OnAnswer<offers::GetUserOffersResponse> onSuccess,
                                   OnError onError) {
  auto request = NewRequest<offers::GetUserOffersRequest>();
  FillUserIds(*request.mutable_user_id());
  StartRoutine(Post(OffersPath("get-user-offers"), protocol::ToJson(request), /*attempts=*/1,
                    Parsing(onSuccess, Prefixed("[GetUserOffers] Parse error: ", onError)),
                    onError));
}

// Sent once. An error therefore does not prove that the offer was not created, since the answer
// alone may have been lost.
void BKAPI::CreateNewUserOffer(int offerId, OnAnswer<offers::CreateUserOfferResponse> onSuccess,
                               OnError onError) {
  auto request = NewRequest<offers::CreateUserOfferRequest>();
  FillUserIds(*request.mutable_user_id());
  request.set_offer_id(offerId);
  StartRoutine(Post(OffersPath("create-user-offer"), protocol::ToJson(request), /*attempts=*/1,
                    Parsing(onSuccess, Prefixed("[CreateUserOffer] Parse error: ", onError)),
                    onError));
}

void BKAPI::UpdateUserOfferState(int offerId, offers::OfferAction action, Action onSuccess,
                                 OnError onError) {
  auto request = NewRequest<offers::UpdateUserOfferStateRequest>();
  FillUserIds(*request.mutable_user_id());
  request.set_offer_id(offerId);
  request.set_offer_action(action);
  // Protobuf's JSON normally leaves out plain fields that hold their default, so an action
  // numbered 0 would be absent from the body; hence the variant that writes defaults. The answer's
  // text is dropped unread, and `onSuccess` learns only that the request succeeded.
  StartRoutine(Post<std::string>(
      OffersPath("update-user-offer-state"), protocol::ToJsonWithDefaults(request), /*attempts=*/1,
      [onSuccess](const std::string&) { onSuccess(); }, onError));
}

// The caller chooses the endpoint; the query is the same one that the status calls use.
void BKAPI::GetMetaConfig(std::string endpoint, OnAnswer<Requests::Zolmeta::MetaResponse> onSuccess,
                          OnError onFail) {
  GetWithStandardQuery(std::move(endpoint), onSuccess, onFail);
}

}  // namespace BriskoApi
