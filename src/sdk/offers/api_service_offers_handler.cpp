#include "sdk/offers/api_service_offers_handler.h"

#include <fmt/core.h>

#include "backend/bk_api.h"
#include "base/clock.h"
#include "base/log.h"
#include "brisko/gameapi/game-offer.pb.h"
#include "engine/scene/completion.h"
#include "protocol/time.h"
#include "sdk/core/brisko_meta.h"

namespace BriskoSDK {

using namespace hx;
namespace offers = brisko::gameapi::offers;

namespace {

/// The outcome of one backend call: its answer, or nothing after a failure.
template <class Answer>
using Reply = Completion<std::optional<Answer>>;

template <class Answer>
std::pair<BriskoApi::OnAnswer<Answer>, BriskoApi::OnError> Into(Reply<Answer> reply,
                                                                std::string failurePrefix) {
  return {[reply](const Answer& answer) { reply.Set(answer); },
          [reply, failurePrefix](const std::string& error) {
            BriskoMeta::LogError(failurePrefix + error);
            reply.Set(std::nullopt);
          }};
}

}  // namespace

APIServiceOffersHandler::APIServiceOffersHandler(Ref<BriskoApi::BKAPI> client) : _client(client) {}

bool APIServiceOffersHandler::IsUserOfferActive(const UserOffer* offer) {
  if (!offer || offer->coins_to_earn() <= 0) return false;
  if (offer->has_consumed_at() || offer->has_dismissed_at()) return false;
  return !offer->has_expires_at() ||
         protocol::ToDateTime(offer->expires_at()) > WallClock::UtcNow();
}

bool APIServiceOffersHandler::HasOfferTypesCatalog() const {
  const std::lock_guard lock(_catalogLock);
  return _hasOfferTypesCatalog;
}

size_t APIServiceOffersHandler::CachedOfferCount() const {
  const std::lock_guard lock(_cacheLock);
  return _offerCache.size();
}

Task<bool> APIServiceOffersHandler::WaitForUserIdAsync(int timeoutMs) {
  if (!_client) co_return false;
  if (!_client->UserId().empty()) co_return true;
  const Completion<bool> ready;
  const auto listener = _client->OnUserIdReady.Add([ready] { ready.Set(true); });
  const double deadline = Time::Real() + timeoutMs / 1000.0;
  if (!_client->UserId().empty()) ready.Set(true);
  co_await Until([ready, deadline] { return ready.IsDone() || Time::Real() >= deadline; });
  if (_client) _client->OnUserIdReady.Remove(listener);
  co_return ready.IsDone();
}

Task<void> APIServiceOffersHandler::FetchAndCache_OfferTypes() {
  if (HasOfferTypesCatalog()) co_return;
  if (!co_await WaitForUserIdAsync(kUserIdTimeoutMs)) {
    BriskoMeta::LogError("[Offers] Timeout waiting for UserId in FetchAndCache_OfferTypes");
    co_return;
  }
  const Reply<offers::GetOffersResponse> reply;
  const auto [onAnswer, onError] = Into(reply, "[Offers] get-offers failed: ");
  _client->GetAvailableOfferTypes(onAnswer, onError);
  const std::optional<offers::GetOffersResponse> answer = co_await reply;

  const std::lock_guard lock(_catalogLock);
  _availableOfferTypes.clear();
  _typeToServerId.clear();
  _serverIdToType.clear();
  _hasOfferTypesCatalog = false;
  if (!answer) co_return;
  for (const offers::Offer& offer : answer->offers()) {
    _availableOfferTypes.insert(offer.type());
    _typeToServerId[offer.type()] = offer.id();
    _serverIdToType[offer.id()] = offer.type();
  }
  _hasOfferTypesCatalog = true;
}

Task<void> APIServiceOffersHandler::FetchAndCache_UserOffers() {
  bool start = false;
  Completion<bool> inFlight;
  {
    const std::lock_guard lock(_fetchLock);
    if (!_userOffersFetchInProgress) {
      // Marked before it starts, so that every caller until its end joins it.
      _userOffersFetchInProgress.emplace();
      start = true;
    }
    inFlight = *_userOffersFetchInProgress;
  }
  if (start) {
    StartTask(this, [this, inFlight]() -> Routine {
      co_await FetchAndCache_UserOffersInternal();
      {
        const std::lock_guard lock(_fetchLock);
        _userOffersFetchInProgress.reset();
      }
      inFlight.Set(true);
    });
  }
  co_await inFlight;
}

Task<void> APIServiceOffersHandler::FetchAndCache_UserOffersInternal() {
  if (!co_await WaitForUserIdAsync(kUserIdTimeoutMs)) {
    BriskoMeta::LogError("[Offers] Timeout waiting for UserId in FetchAndCache_UserOffers");
    co_return;
  }
  const Reply<offers::GetUserOffersResponse> reply;
  const auto [onAnswer, onError] = Into(reply, "[Offers] get-user-offers failed: ");
  _client->GetAvailableUserOffers(onAnswer, onError);
  const std::optional<offers::GetUserOffersResponse> answer = co_await reply;
  if (!answer) co_return;

  std::map<OfferType, UserOfferPtr> fresh;
  for (const UserOffer& offer : answer->user_offers()) {
    std::optional<OfferType> type = TryGetTypeFor(offer.offer_id());
    if (!type) {
      co_await FetchAndCache_OfferTypes();
      type = TryGetTypeFor(offer.offer_id());
    }
    if (type && IsUserOfferActive(&offer)) fresh[*type] = std::make_shared<UserOffer>(offer);
  }
  const std::lock_guard lock(_cacheLock);
  _offerCache = std::move(fresh);
}

Task<void> APIServiceOffersHandler::FetchAndCacheOffers(bool forceRefresh) {
  PurgeExpiredFromCache();
  bool load = forceRefresh;
  {
    const std::lock_guard lock(_cacheLock);
    load = load || _offerCache.empty();
  }
  if (load) co_await FetchAndCache_UserOffers();
}

APIServiceOffersHandler::UserOfferPtr APIServiceOffersHandler::TryGetActiveCachedOffer(
    OfferType type) {
  const std::lock_guard lock(_cacheLock);
  const auto entry = _offerCache.find(type);
  if (entry == _offerCache.end()) return nullptr;
  if (IsUserOfferActive(entry->second.get())) return entry->second;
  _offerCache.erase(entry);
  return nullptr;
}

void APIServiceOffersHandler::PurgeExpiredFromCache() {
  const std::lock_guard lock(_cacheLock);
  std::erase_if(_offerCache,
                [](const auto& entry) { return !IsUserOfferActive(entry.second.get()); });
}

std::optional<int> APIServiceOffersHandler::TryGetServerIdFor(OfferType type) const {
  const std::lock_guard lock(_catalogLock);
  const auto entry = _typeToServerId.find(type);
  if (entry == _typeToServerId.end()) return std::nullopt;
  return entry->second;
}

std::optional<APIServiceOffersHandler::OfferType> APIServiceOffersHandler::TryGetTypeFor(
    int serverId) const {
  const std::lock_guard lock(_catalogLock);
  const auto entry = _serverIdToType.find(serverId);
  if (entry == _serverIdToType.end()) return std::nullopt;
  return entry->second;
}

Task<APIServiceOffersHandler::UserOfferPtr> APIServiceOffersHandler::CreateNewUserOffer(
    OfferType type) {
  std::optional<int> serverId = TryGetServerIdFor(type);
  if (!serverId) {
    co_await FetchAndCache_OfferTypes();
    serverId = TryGetServerIdFor(type);
  }
  if (!serverId || !_client) co_return nullptr;

  const Reply<offers::CreateUserOfferResponse> reply;
  const auto prefix = fmt::format("[Offers] create-user-offer({}) failed: ", OfferType_Name(type));
  const auto [onAnswer, onError] = Into(reply, prefix);
  _client->CreateNewUserOffer(*serverId, onAnswer, onError);
  const std::optional<offers::CreateUserOfferResponse> answer = co_await reply;
  if (!answer || !answer->has_user_offer()) co_return nullptr;

  const UserOffer& created = answer->user_offer();
  if (TryGetTypeFor(created.offer_id()) != type || !IsUserOfferActive(&created)) co_return nullptr;
  auto offer = std::make_shared<const UserOffer>(created);
  const std::lock_guard lock(_cacheLock);
  _offerCache[type] = offer;
  co_return offer;
}

bool APIServiceOffersHandler::IsTypeExcluded(OfferType type) const {
  const std::lock_guard lock(_catalogLock);
  return _hasOfferTypesCatalog && !_availableOfferTypes.contains(type);
}

Task<APIServiceOffersHandler::UserOfferPtr> APIServiceOffersHandler::TryGetUserOffer(
    OfferType type) {
  co_await FetchAndCache_OfferTypes();
  // An unloaded catalog does not stop the search: the cache or a refresh may still answer.
  if (IsTypeExcluded(type)) co_return nullptr;
  if (UserOfferPtr cached = TryGetActiveCachedOffer(type)) co_return cached;
  co_await FetchAndCacheOffers(true);
  if (UserOfferPtr cached = TryGetActiveCachedOffer(type)) co_return cached;
  co_return co_await CreateNewUserOffer(type);
}

Task<bool> APIServiceOffersHandler::TryConsumeOffer(OfferType type) {
  const UserOfferPtr offer = co_await TryGetUserOffer(type);
  if (!offer) co_return false;
  co_return co_await UpdateUserOfferState(offer->id(), offers::CONSUME);
}

Task<bool> APIServiceOffersHandler::TryDismissOffer(OfferType type) {
  co_await FetchAndCache_OfferTypes();
  if (IsTypeExcluded(type)) co_return false;
  UserOfferPtr offer = TryGetActiveCachedOffer(type);
  if (!offer) {
    co_await FetchAndCacheOffers(true);
    offer = TryGetActiveCachedOffer(type);
  }
  if (!offer) co_return false;
  co_return co_await UpdateUserOfferState(offer->id(), offers::DISMISS);
}

Task<bool> APIServiceOffersHandler::UpdateUserOfferState(int userOfferId, OfferAction action) {
  bool accepted = false;
  if (_client) {
    const Completion<std::optional<std::string>> reply;
    _client->UpdateUserOfferState(
        userOfferId, action, [reply] { reply.Set(std::nullopt); },
        [reply](const std::string& error) { reply.Set(error); });
    const std::optional<std::string> failure = co_await reply;
    accepted = !failure;
    if (failure) {
      Log::Error("[Offers] update-user-offer-state({}, {}) failed: {}", userOfferId,
                 offers::OfferAction_Name(action), *failure);
    }
  }
  InvalidateByInstanceId(userOfferId);
  co_return accepted;
}

void APIServiceOffersHandler::InvalidateByInstanceId(int userOfferId) {
  const std::lock_guard lock(_cacheLock);
  const auto entry = std::ranges::find_if(_offerCache, [userOfferId](const auto& cached) {
    return cached.second->id() == userOfferId;
  });
  if (entry != _offerCache.end()) _offerCache.erase(entry);
}

}  // namespace BriskoSDK
