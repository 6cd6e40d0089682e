#pragma once

#include <functional>
#include <map>
#include <string>

#include "standin/backend/backend_settings.h"
#include "standin/backend/database.h"
#include "standin/backend/http_message.h"

namespace standin {

/// The rewards platform as the game sees it: accounts with coins, messages and offers, kept in
/// one SQLite file. It knows nothing of sockets or threads.
class GameApi {
 public:
  /// Sends a binary frame to a user's websockets; false when none is open. `onLost` runs later if
  /// none of them took the frame in.
  using Pusher = std::function<bool(const std::string& userId, const std::string& frame,
                                    std::function<void()> onLost)>;

  /// `settings` is read anew for every request.
  GameApi(const std::string& databasePath, const BackendSettings& settings, Pusher push);

  /// Throws `Refusal`, and has then changed nothing.
  ServerReply Handle(const ServerRequest& request);

  /// Adds coins to an account and tells its user. Returns the new balance.
  int64_t Credit(const std::string& userId, int64_t coins);

  /// Pushes an InGameMessage, given as JSON, or keeps it until the user fetches or connects.
  void Send(const std::string& userId, hx::Json message);

  /// The host and port that "{loopback}" in a message's icon stands for as the message leaves.
  void SetOwnAddress(std::string address) { _ownAddress = std::move(address); }

 private:
  struct Account {
    /// What `boostedUntil` holds while no booster runs, as the file's column does by default.
    static constexpr int64_t kNoBooster = 0;

    int64_t coins;
    int64_t createdAt;  ///< In Unix seconds, as every time in the file.
    int64_t boostedUntil;

    /// The mark of no booster is not taken for a moment, or a clock before 1970 would find a
    /// booster running on every account.
    bool IsBoosted(int64_t now) const { return boostedUntil != kNoBooster && now < boostedUntil; }
  };

  struct Command {
    int pendingPolls;
    int64_t balance;
  };
  struct WaitingMessage {
    int64_t position;
    hx::Json message;
  };
  struct Route;

  static const Route* FindRoute(std::string_view path);
  /// Refuses an id that is longer than any the platform gives, before it is stored.
  static void CheckId(std::string_view name, std::string_view id);
  static int64_t Now();
  static std::string TimeText(int64_t unixSeconds);

  std::optional<ServerReply> HandlePublic(const ServerRequest& request);
  void CheckCredentials(const ServerRequest& request) const;
  Account AccountOf(const std::string& userId);

  // game_api.cpp
  hx::Json FirstLaunch(const ServerRequest& request);
  hx::Json Status(const ServerRequest& request);
  hx::Json SanityCheck(const ServerRequest& request);
  hx::Json TrackEvent(const ServerRequest& request);
  hx::Json Acknowledge(const ServerRequest& request);
  hx::Json BoosterConfiguration(const ServerRequest& request);
  ServerReply TakeAnalyticsEvent(const ServerRequest& request) const;

  // game_api_ads.cpp
  hx::Json AdUnitIds(const ServerRequest& request);
  hx::Json UnifiedIdStatus(const ServerRequest& request);
  hx::Json UnifiedIdToken(const ServerRequest& request);
  hx::Json RampIdStatus(const ServerRequest& request);
  hx::Json EmailHash(const ServerRequest& request);

  // game_api_scores.cpp
  hx::Json RegisterKey(const ServerRequest& request);
  hx::Json Score(const ServerRequest& request);
  hx::Json ScoreAsync(const ServerRequest& request);
  hx::Json CommandResult(const ServerRequest& request);
  /// Returns the signed text.
  std::string_view CheckSignature(const ServerRequest& request) const;
  int64_t PayForScore(const ServerRequest& request);

  // game_api_balance.cpp
  hx::Json FetchMessages(const ServerRequest& request);
  hx::Json FetchGameData(const ServerRequest& request);
  ServerReply OpenPushChannel(const ServerRequest& request);
  std::vector<WaitingMessage> TakeWaitingMessages(const std::string& userId);
  int64_t NewMessagePosition();
  /// Pushes a message, or keeps it at `position` in the queue when no socket takes it in.
  void Deliver(const std::string& userId, hx::Json message, int64_t position);
  /// A kept message may have been made by an earlier launch, which listened on another port.
  hx::Json Addressed(hx::Json message) const;
  hx::Json CashoutOf(const Account& account) const;
  hx::Json EarningsOf(const Account& account) const;

  // game_api_offers.cpp
  hx::Json OfferCatalog(const ServerRequest& request);
  hx::Json UserOffers(const ServerRequest& request);
  hx::Json CreateUserOffer(const ServerRequest& request);
  hx::Json SettleUserOffer(const ServerRequest& request);
  hx::JsonArray OpenOffersOf(const std::string& userId);

  Database _database;
  const BackendSettings& _settings;
  Pusher _push;
  std::string _ownAddress;
  // Neither outlives a launch: the game makes a new key each time and forgets its commands.
  std::map<std::string, std::string> _keysByDevice;
  std::map<std::string, Command> _commands;
};

}  // namespace standin
