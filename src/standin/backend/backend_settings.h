#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"

namespace standin {

/// How the backend misbehaves on some paths. What a rule leaves out stays as it normally is.
struct ScriptRule {
  std::optional<int> status;
  /// A text is sent as it stands, any other value as JSON.
  hx::Json body;
  /// Measured on the wall clock, which headless runs step.
  double delaySeconds = 0;
  /// Holds the reply until the rule is changed or removed.
  bool stall = false;
  /// Closes the connection without an answer.
  bool drop = false;
  /// How many requests the rule applies to; all when absent.
  std::optional<int> times;

  void Fields(hx::FieldList& field) {
    field("status", status)("body", body)("delaySeconds", delaySeconds)("stall", stall);
    field("drop", drop)("times", times);
  }
  bool operator==(const ScriptRule&) const = default;
};

/// The "backend" section of the settings file.
struct BackendSettings {
  /// What the status call answers.
  struct Status {
    std::string userId = "local-player";
    bool isHt = false;
    std::string lft = "0";
    std::optional<int> challengeLimit;
    int keepAliveMinutes = 0;
    hx::Json gameVariables = hx::JsonObject{};

    void Fields(hx::FieldList& field) {
      field("userId", userId)("isHt", isHt)("lft", lft)("challengeLimit", challengeLimit);
      field("keepAliveMinutes", keepAliveMinutes)("gameVariables", gameVariables);
    }
  };

  /// What play pays, and what the coins are worth.
  struct Coins {
    int perScore = 100;
    int boosterFactor = 2;
    int perUsd = 1000;
    std::string currencyCode = "USD";
    double currencyPerUsd = 1;
    std::string messageText = "You earned {CoinsAdded} coins!";
    /// The icon of that message. "{loopback}" stands for the backend's own address, as it does in
    /// the rest of the settings file.
    std::string iconImage = "http://{loopback}/icons/coin.svg";

    void Fields(hx::FieldList& field) {
      field("perScore", perScore)("boosterFactor", boosterFactor)("perUsd", perUsd);
      field("currencyCode", currencyCode)("currencyPerUsd", currencyPerUsd);
      field("messageText", messageText)("iconImage", iconImage);
    }
  };

  struct Cashout {
    /// Counted from the making of the account.
    int waitSeconds = 3 * 3600;
    /// When absent, cashing out is possible once the wait is over.
    std::optional<bool> enabled;
    std::string deepLink = "brisko://cashout";

    void Fields(hx::FieldList& field) {
      field("waitSeconds", waitSeconds)("enabled", enabled)("deepLink", deepLink);
    }
  };

  /// One entry of the offers catalog.
  struct Offer {
    int id = 0;
    std::string type;  ///< The name of an OfferType.
    int coins = 0;
    std::string placementId;
    int lifetimeSeconds = 0;  ///< 0: the offer never expires.

    void Fields(hx::FieldList& field) {
      field("id", id)("type", type)("coins", coins)("placementId", placementId);
      field("lifetimeSeconds", lifetimeSeconds);
    }
  };

  std::string authName;
  std::string authPassword;
  std::string analyticsToken;

  Status status;
  bool isValidUser = true;
  Coins coins;
  Cashout cashout;
  /// Kinds of game data that fail, as in {"CASHOUT_DATA": "TIMEOUT"}.
  hx::OrderedMap<std::string> gameDataStatus;
  std::vector<Offer> offers;
  /// The studio booster's popup time and duration, in seconds.
  std::string boosterParameters = "5,300";
  hx::OrderedMap<std::string> adUnitIds;
  bool useUnifiedId = true;
  int unifiedIdLifetimeSeconds = 3600;
  bool useRampId = true;
  /// How often a command answers "too early" before it gives its result.
  int commandPendingPolls = 1;

  /// Each rule applies to the paths that contain its name; the first that fits wins.
  hx::OrderedMap<ScriptRule> script;

  /// Throws `hx::JsonError`, naming the member, for a value of the right kind that makes no sense.
  void Check() const;

  void Fields(hx::FieldList& field) {
    field("authName", authName)("authPassword", authPassword)("analyticsToken", analyticsToken);
    field("status", status)("isValidUser", isValidUser)("coins", coins)("cashout", cashout);
    field("gameDataStatus", gameDataStatus)("offers", offers);
    field("boosterParameters", boosterParameters)("adUnitIds", adUnitIds);
    field("useUnifiedId", useUnifiedId)("unifiedIdLifetimeSeconds", unifiedIdLifetimeSeconds);
    field("useRampId", useRampId)("commandPendingPolls", commandPendingPolls)("script", script);
  }
};

}  // namespace standin
