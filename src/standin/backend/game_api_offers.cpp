// The catalog of bonus offers, and the offers that are open to each user.

#include <algorithm>

#include "brisko/gameapi/game-offer.pb.h"
#include "standin/backend/game_api.h"
#include "standin/backend/proto_json.h"

namespace standin {
namespace {

using namespace hx;
namespace offers = brisko::gameapi::offers;

/// The members of the configuration are numbered in the order of the offer types.
const std::string& ConfigurationMemberOf(int type) {
  // Type 0 yields the interstitial's own field number, type 1 the next one. Each offer type
  // therefore needs a member at its offset, since FindFieldByNumber returns null for a number that
  // has no field.
  const int number = offers::UserOffer::kInterstitialOfferConfigurationFieldNumber + type;
  return offers::UserOffer::descriptor()->FindFieldByNumber(number)->json_name();
}

}  // namespace

Json GameApi::OfferCatalog(const ServerRequest& request) {
  // The parsed message is not used, but reading it still refuses a body that is not such a
  // request.
  ReadMessage<offers::GetOffersRequest>(request.body);
  JsonArray catalog;
  for (const BackendSettings::Offer& offer : _settings.offers) {
    catalog.push_back(JsonObject{{"id", offer.id}, {"type", offer.type}});
  }
  return JsonObject{{"offers", catalog}};
}

// Expired offers of all users are deleted first, so the query below needs no time condition. An
// offer ends in the very second of its expires_at, and one with NULL there stays, because a
// comparison with NULL is not true. CreateUserOffer relies on the order by id.
JsonArray GameApi::OpenOffersOf(const std::string& userId) {
  _database.Query("DELETE FROM open_offers WHERE expires_at <= ?", {Now()});
  JsonArray open;
  for (const Database::Row& row :
       _database.Query("SELECT id, type, coins, catalog_id, placement, expires_at "
                       "FROM open_offers WHERE user_id = ? ORDER BY id",
                       {userId})) {
    const auto type = static_cast<int>(row[1].AsInteger());
    Json offer = JsonObject{{"id", row[0]},
                            {"type", offers::OfferType_Name(type)},
                            {"coinsToEarn", row[2]},
                            {"offerId", row[3]},
                            {ConfigurationMemberOf(type), JsonObject{{"placementId", row[4]}}}};
    if (!row[5].IsNull()) offer.Set("expiresAt", TimeText(row[5].AsInteger()));
    open.push_back(std::move(offer));
  }
  return open;
}

Json GameApi::UserOffers(const ServerRequest& request) {
  const auto asked = ReadMessage<offers::GetUserOffersRequest>(request.body);
  return JsonObject{{"userOffers", OpenOffersOf(asked.user_id().user_id().value())}};
}

Json GameApi::CreateUserOffer(const ServerRequest& request) {
  const auto asked = ReadMessage<offers::CreateUserOfferRequest>(request.body);
  const std::string& userId = asked.user_id().user_id().value();
  AccountOf(userId);

  const auto kind =
      std::ranges::find(_settings.offers, asked.offer_id(), &BackendSettings::Offer::id);
  offers::OfferType type{};
  // The type is text in the settings, so a name that the enum does not know is refused just like
  // an unknown id.
  if (kind == _settings.offers.end() || !offers::OfferType_Parse(kind->type, &type)) {
    throw Refusal(404, "No such offer in the catalog");
  }
  // A lifetime of 0 or less stores NULL, an offer without an end. At now = 1000, a lifetime of 60
  // gives 1060.
  const Json expiresAt = kind->lifetimeSeconds > 0 ? Json(Now() + kind->lifetimeSeconds) : Json();
  _database.Query(
      "INSERT INTO open_offers(user_id, catalog_id, type, coins, placement, expires_at) "
      "VALUES(?, ?, ?, ?, ?, ?)",
      {userId, kind->id, static_cast<int>(type), kind->coins, kind->placementId, expiresAt});
  // Read back from the table, the offer has the same form as in UserOffers; the last by id is
  // taken as the new one.
  const JsonArray open = OpenOffersOf(userId);
  return JsonObject{{"userOffer", open.empty() ? Json() : open.back()}};
}

Json GameApi::SettleUserOffer(const ServerRequest& request) {
  const auto asked = ReadMessage<offers::UpdateUserOfferStateRequest>(request.body);
  const std::string& userId = asked.user_id().user_id().value();
  // Checking and removing in one statement lets an offer be settled only once: a second call finds
  // no row and gets the 409. Expiry is tested here too, as expired rows stay until OpenOffersOf
  // next runs.
  const auto settled = _database.Query(
      "DELETE FROM open_offers WHERE id = ? AND user_id = ? "
      "AND (expires_at IS NULL OR expires_at > ?) RETURNING coins",
      {asked.offer_id(), userId, Now()});
  if (settled.empty()) throw Refusal(409, "The offer is not open");
  // Any other action removes the offer without paying for it.
  if (asked.offer_action() == offers::CONSUME) {
    Credit(userId, settled[0][0].AsInteger());
  }
  return JsonObject{};
}

}  // namespace standin
