#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "backend/offers_handler.h"
#include "base/ref.h"
#include "engine/scene/completion.h"

namespace BriskoApi {
class BKAPI;
}

namespace BriskoSDK {

/// The backend's offers as this device knows them: the catalog of offer types with their server
/// ids, and per type the player's one active user offer. Nothing is fetched before the first
/// question, and nothing is stored. Runs on the frame thread; the locks keep each short read or
/// update whole between awaits and are never held across one.
class APIServiceOffersHandler final : public IOffersHandler, public hx::Tracked {
 public:
  using UserOffer = brisko::gameapi::offers::UserOffer;
  using OfferAction = brisko::gameapi::offers::OfferAction;

  /// How long a fetch waits for the backend to name the player.
  static constexpr int kUserIdTimeoutMs = 10000;

  explicit APIServiceOffersHandler(hx::Ref<BriskoApi::BKAPI> client);

  hx::Task<UserOfferPtr> TryGetUserOffer(OfferType type) override;
  /// May create the offer on the backend first, and consume it at once.
  hx::Task<bool> TryConsumeOffer(OfferType type) override;
  /// Never creates an offer.
  hx::Task<bool> TryDismissOffer(OfferType type) override;

  /// Purges, and reloads the user offers when forced or when none is cached.
  hx::Task<void> FetchAndCacheOffers(bool forceRefresh);
  /// The backend's acceptance. The user offer leaves the cache either way.
  hx::Task<bool> UpdateUserOfferState(int userOfferId, OfferAction action);
  void InvalidateByInstanceId(int userOfferId);
  /// The cached active offer of the type; an inactive one is removed.
  UserOfferPtr TryGetActiveCachedOffer(OfferType type);
  /// Present, with coins, neither consumed nor dismissed, and not expired now.
  static bool IsUserOfferActive(const UserOffer* offer);
  void PurgeExpiredFromCache();
  /// Whether the backend has named the player within the time.
  hx::Task<bool> WaitForUserIdAsync(int timeoutMs);
  hx::Task<void> FetchAndCache_OfferTypes();
  /// Joins the fetch in flight, or starts one.
  hx::Task<void> FetchAndCache_UserOffers();
  std::optional<int> TryGetServerIdFor(OfferType type) const;
  std::optional<OfferType> TryGetTypeFor(int serverId) const;
  hx::Task<UserOfferPtr> CreateNewUserOffer(OfferType type);

  bool HasOfferTypesCatalog() const;
  size_t CachedOfferCount() const;

 private:
  hx::Task<void> FetchAndCache_UserOffersInternal();
  /// Whether the catalog is loaded and does not list the type.
  bool IsTypeExcluded(OfferType type) const;

  hx::Ref<BriskoApi::BKAPI> _client;

  std::map<OfferType, UserOfferPtr> _offerCache;
  std::set<OfferType> _availableOfferTypes;
  std::map<OfferType, int> _typeToServerId;
  std::map<int, OfferType> _serverIdToType;
  bool _hasOfferTypesCatalog = false;
  /// Completed when the user-offers fetch in flight ends; none when there is none.
  std::optional<hx::Completion<bool>> _userOffersFetchInProgress;

  mutable std::mutex _fetchLock;
  mutable std::mutex _cacheLock;
  mutable std::mutex _catalogLock;
};

}  // namespace BriskoSDK
