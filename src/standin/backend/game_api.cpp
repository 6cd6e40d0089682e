/*
 * Takes a request to the rewards platform from its path to a reply. Handle first offers it to the
 * public endpoints, which need no game credentials, then checks the credentials, looks the path up
 * in a route table and runs the route's method inside one database transaction. A refusal is
 * thrown as an exception from wherever it is noticed, so the transaction is rolled back on the way
 * out. Accounts are made on first use, and the settings supply most of the fixed answers.
 */
#include "standin/backend/game_api.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/clock.h"
#include "base/crypto.h"
#include "base/text.h"
#include "brisko/gameapi/game-events.pb.h"
#include "brisko/gameapi/game-status.pb.h"
#include "standin/backend/proto_json.h"

namespace standin {
namespace {

using namespace hx;
namespace api = brisko::gameapi;

// IF NOT EXISTS leaves a table that is already in the file as it is, so a column changed here does
// not reach it. The check on `last_message_position` holds that table to a single row,
// AUTOINCREMENT keeps the id of a deleted offer from being given out again, and the key of
// `paid_scores` admits a digest once per device.
constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS accounts(
    user_id TEXT PRIMARY KEY, created_at INTEGER NOT NULL,
    coins INTEGER NOT NULL DEFAULT 0, boosted_until INTEGER NOT NULL DEFAULT 0);
  CREATE TABLE IF NOT EXISTS messages(
    position INTEGER PRIMARY KEY, user_id TEXT NOT NULL, json TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS last_message_position(
    id INTEGER PRIMARY KEY CHECK(id = 1), position INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS open_offers(
    id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, catalog_id INTEGER NOT NULL,
    type INTEGER NOT NULL, coins INTEGER NOT NULL, placement TEXT NOT NULL, expires_at INTEGER);
  CREATE TABLE IF NOT EXISTS paid_scores(
    device TEXT NOT NULL, digest TEXT NOT NULL, PRIMARY KEY(device, digest));
)";

constexpr const char* kCoinIcon =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">
<circle cx="64" cy="67" r="58" fill="#4630c4"/><circle cx="64" cy="61" r="58" fill="#8f76ff"/>
<circle cx="64" cy="61" r="43" fill="#5b41e0"/>
<path d="M72 27L41 68h20l-5 28 31-43H67z" fill="#ffdd55"/></svg>)";

// Strips one leading segment: "ios/status/v2" becomes "status/v2". A path without a platform comes
// back unchanged, which Route::Matches relies on to tell the two apart.
std::string_view WithoutPlatform(std::string_view path) {
  for (const std::string_view segment : {"android/", "ios/"}) {
    if (path.starts_with(segment)) return path.substr(segment.size());
  }
  return path;
}

/// The platform's ids are GUIDs: an id of any length would let one request store all it sends.
constexpr size_t kLongestId = 256;

/// Refuses a method that `allowed`, as in "GET, HEAD", does not name.
void Allow(const ServerRequest& request, std::string_view allowed) {
  // Splitting "GET, HEAD" leaves a space before "HEAD", hence the trim.
  for (const std::string& method : Split(allowed, ',')) {
    if (Trim(method) == request.method) return;
  }
  // HTTP wants a 405 reply to list the permitted methods in its Allow header.
  throw Refusal(405, "Wrong method", {{"Allow", std::string(allowed)}});
}

}  // namespace

struct GameApi::Route {
  std::string_view method;
  /// "*/" stands for the platform segment; a final "/" for any rest.
  std::string_view pattern;
  // A pointer to a member function, called on the GameApi that handles the request.
  Json (GameApi::*answer)(const ServerRequest&);

  bool Matches(std::string_view path) const {
    if (pattern.ends_with('/')) return path.starts_with(pattern);
    if (!pattern.starts_with("*/")) return path == pattern;
    return WithoutPlatform(path) != path && WithoutPlatform(path) == pattern.substr(2);
  }
};

// Looks at the path alone and leaves the method to the caller, so a known path with a wrong method
// gives 405 and not 404. The first match wins: a second entry with the same pattern and another
// method would never be reached.
const GameApi::Route* GameApi::FindRoute(std::string_view path) {
  // Static, because the caller gets a pointer into this table.
  static constexpr Route kRoutes[] = {
      {"POST", "*/first-launch", &GameApi::FirstLaunch},
      {"POST", "*/status/v2", &GameApi::Status},
      {"GET", "get/sanityCheck", &GameApi::SanityCheck},
      {"GET", "pennant/location/attributes", &GameApi::Acknowledge},
      {"POST", "webhooks/games/track-event", &GameApi::TrackEvent},
      {"GET", "*/coins-booster-configuration", &GameApi::BoosterConfiguration},
      {"GET", "get/adUnitIds", &GameApi::AdUnitIds},
      {"POST", "webhooks/revenues/admob", &GameApi::Acknowledge},
      {"GET", "unifiedid/status", &GameApi::UnifiedIdStatus},
      {"GET", "unifiedid/token", &GameApi::UnifiedIdToken},
      {"GET", "unifiedid/refresh", &GameApi::UnifiedIdToken},
      {"GET", "rampid/status", &GameApi::RampIdStatus},
      {"GET", "rampid/emailHash", &GameApi::EmailHash},
      {"GET", "post/game-key", &GameApi::RegisterKey},
      {"GET", "webhooks/game-score", &GameApi::Score},
      {"GET", "webhooks/game-score/async", &GameApi::ScoreAsync},
      {"GET", "commands/", &GameApi::CommandResult},
      {"POST", "*/messaging/v2/fetch-in-game-messages", &GameApi::FetchMessages},
      {"POST", "*/data/v2/fetch-game-data", &GameApi::FetchGameData},
      {"POST", "*/offers/v2/get-offers", &GameApi::OfferCatalog},
      {"POST", "*/offers/v2/get-user-offers", &GameApi::UserOffers},
      {"POST", "*/offers/v2/create-user-offer", &GameApi::CreateUserOffer},
      {"POST", "*/offers/v2/update-user-offer-state", &GameApi::SettleUserOffer},
  };
  for (const Route& route : kRoutes) {
    if (route.Matches(path)) return &route;
  }
  return nullptr;
}

// The settings are held by reference, so the object passed in must outlive this one.
GameApi::GameApi(const std::string& databasePath, const BackendSettings& settings, Pusher push)
    : _database(databasePath, kSchema), _settings(settings), _push(std::move(push)) {}

ServerReply GameApi::Handle(const ServerRequest& request) {
  if (auto reply = HandlePublic(request)) return std::move(*reply);

  // Comes before the route lookup, so a caller without credentials gets 401 for unknown paths too.
  CheckCredentials(request);
  const Route* route = FindRoute(request.Path());
  if (!route) throw Refusal(404, "No such path");
  Allow(request, route->method);

  ServerReply reply;
  // The method's writes are kept together or not at all: a Refusal thrown inside rolls them back
  // and passes on to the caller. The reply is turned into text in here as well, so a failure there
  // also undoes the writes.
  _database.Transaction([&] { reply.body = (this->*route->answer)(request).Dump(); });
  return reply;
}

// The hosts beside the game API: probes, the file store, the push host and the events endpoint.
std::optional<ServerReply> GameApi::HandlePublic(const ServerRequest& request) {
  constexpr std::string_view kReadable = "GET, HEAD";
  const std::string_view path = request.Path();
  // Matches on the ending, so whatever comes before it in the path is accepted.
  if (path.ends_with("generate_204")) {
    Allow(request, kReadable);
    return ServerReply{.status = 204, .body = ""};
  }
  if (path.empty() || path == "cdn-cgi/trace") {
    Allow(request, kReadable);
    return ServerReply{.body = "ip=127.0.0.1\n", .contentType = "text/plain"};
  }
  if (path == "icons/coin.svg") {
    Allow(request, kReadable);
    return ServerReply{.body = kCoinIcon, .contentType = "image/svg+xml"};
  }
  if (path.starts_with("public-pennant/conf/default_ad_unit_ids_")) {
    Allow(request, kReadable);
    // The same answer as "get/adUnitIds" gives.
    return ServerReply{.body = AdUnitIds(request).Dump()};
  }
  if (path == "websocket") {
    Allow(request, "GET");
    return OpenPushChannel(request);
  }
  if (path == "events") {
    Allow(request, "POST");
    return TakeAnalyticsEvent(request);
  }
  // Tells Handle to go on with the credentials and the route table.
  return std::nullopt;
}

// The scheme's name is case-insensitive, as every HTTP scheme's is; the token after it is not.
void GameApi::CheckCredentials(const ServerRequest& request) const {
  const std::string header = request.Header("authorization");
  // Without a space, find returns npos, which substr would reject by throwing; capped at the size,
  // it yields an empty token. For "Basic abc" the space is at 5, the scheme is "Basic" and the
  // token "abc".
  const size_t space = std::min(header.find(' '), header.size());
  const std::string_view token = Trim(std::string_view(header).substr(space));
  // The expected value is encoded instead of decoding the token, so malformed Base64 needs no
  // handling of its own.
  const std::string expected = Crypto::ToBase64(_settings.authName + ":" + _settings.authPassword);
  if (!EqualsIgnoreCase(std::string_view(header).substr(0, space), "Basic") ||
      !Crypto::SecretsEqual(token, expected)) {
    throw Refusal(401, "Wrong credentials", {{"WWW-Authenticate", R"(Basic realm="game API")"}});
  }
}

int64_t GameApi::Now() { return WallClock::UtcNow().ToUnixSeconds(); }

std::string GameApi::TimeText(int64_t unixSeconds) {
  return DateTime::FromUnixSeconds(unixSeconds).Format("yyyy-MM-ddTHH:mm:ssZ");
}

void GameApi::CheckId(std::string_view name, std::string_view id) {
  // Counts bytes, not characters; an id of exactly 256 bytes still passes.
  if (id.size() > kLongestId) {
    throw Refusal(400, fmt::format("The {} is longer than {} bytes", name, kLongestId));
  }
}

// Makes the account if there is none yet, so looking one up may write to the database.
GameApi::Account GameApi::AccountOf(const std::string& userId) {
  if (userId.empty()) throw Refusal(400, "The request names no user");
  CheckId("user id", userId);
  // OR IGNORE leaves an existing row alone, so `created_at` keeps the time of the first call; the
  // cashout wait is counted from it.
  _database.Query("INSERT OR IGNORE INTO accounts(user_id, created_at) VALUES(?, ?)",
                  {userId, Now()});
  const Database::Row row =
      _database
          .Query("SELECT coins, created_at, boosted_until FROM accounts WHERE user_id = ?",
                 {userId})
          .at(0);
  // The values follow the order of the SELECT and of Account's fields. All three are int64_t, so
  // the compiler would not notice a swap.
  return {row[0].AsInteger(), row[1].AsInteger(), row[2].AsInteger()};
}

Json GameApi::FirstLaunch(const ServerRequest& request) {
  // The parsed message is dropped: nothing in it changes the answer.
  ReadMessage<api::status::FirstLaunchRequest>(request.body);
  return JsonObject{};
}

Json GameApi::Status(const ServerRequest& request) {
  ReadMessage<api::status::GameStatusRequest>(request.body);
  const BackendSettings::Status& status = _settings.status;
  // The user comes from the settings, not from the request. This call is made for its side effect
  // of creating the account; an empty id is left out because AccountOf would refuse it.
  if (!status.userId.empty()) AccountOf(status.userId);
  return JsonObject{{"userId", status.userId},
                    {"lft", status.lft},
                    {"progressTracking", JsonObject{{"limit", ToJson(status.challengeLimit)}}},
                    {"gameVariables", status.gameVariables},
                    {"isHt", status.isHt},
                    {"sessionKeepAliveIntervalInMinutes", status.keepAliveMinutes}};
}

Json GameApi::SanityCheck(const ServerRequest& request) {
  return JsonObject{{"isValidUser", _settings.isValidUser},
                    {"isFromAllowedCountry", true},
                    {"isUsingVpn", request.Header("vd") == "true"},
                    {"fraudScore", 0}};
}

// The game only announces its boosters: multiplying the coins is the platform's part.
Json GameApi::TrackEvent(const ServerRequest& request) {
  const auto event = ReadMessage<api::events::GameEvent>(request.body);
  if (event.has_coins_booster_session_start() || event.has_coins_booster_session_finish()) {
    // A start stores its expiry time and a finish stores 0, the mark of no booster. A start
    // without an expiry also gives 0, protobuf's default, and so boosts nothing.
    const int64_t until = event.has_coins_booster_session_start()
                              ? event.coins_booster_session_start().expires_at().seconds()
                              : Account::kNoBooster;
    // Changes no row when the account does not exist yet; the event does not create one.
    _database.Query("UPDATE accounts SET boosted_until = ? WHERE user_id = ?",
                    {until, event.user().user_id().value()});
  }
  return JsonObject{};
}

Json GameApi::Acknowledge(const ServerRequest&) { return JsonObject{}; }

Json GameApi::BoosterConfiguration(const ServerRequest& request) {
  return JsonObject{{"userId", request.Parameter("userId")},
                    {"configurationId", "local"},
                    {"parameters", _settings.boosterParameters}};
}

// Checks its own token, as HandlePublic calls it before the game credentials are looked at. The
// event is validated and then dropped.
ServerReply GameApi::TakeAnalyticsEvent(const ServerRequest& request) const {
  if (!Crypto::SecretsEqual(request.Header("x-api-token"), _settings.analyticsToken)) {
    throw Refusal(401, "Wrong token");
  }
  // A body that does not parse becomes an empty Json, which leaves the refusal to the check below.
  const Json body = Json::TryParse(request.body).value_or(Json());
  if (!body["message"].IsText()) throw Refusal(400, "The body has no message");
  return {};
}

}  // namespace standin
