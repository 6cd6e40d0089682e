#pragma once

#include <optional>
#include <string>

#include "base/record.h"

// The game API's plain records. A request record is a query: its fields go out in the order in
// which they are listed, under these very names, and empty ones are left out.

namespace BriskoApi {

/// The query that most GET calls share.
struct StandardRequestPayload {
  std::string packageId, userId, idfa, idfv, gameVersion, sdkVersion;

  void Fields(hx::FieldList& field) {
    field("packageId", packageId)("userId", userId)("idfa", idfa)("idfv", idfv);
    field("gameVersion", gameVersion)("sdkVersion", sdkVersion);
  }
};

/// The revenue of one paid app-open ad. The client fills the user's ids, the package and the token.
struct AdMobRequestApiDto {
  std::string userId, idfa, idfv, eventId, amount, network, packageName, adUnitFormat, adPlacement,
      adUnitId, adUnitName, countryCode, token;

  void Fields(hx::FieldList& field) {
    field("userId", userId)("idfa", idfa)("idfv", idfv)("eventId", eventId)("amount", amount);
    field("network", network)("packageName", packageName)("adUnitFormat", adUnitFormat);
    field("adPlacement", adPlacement)("adUnitId", adUnitId)("adUnitName", adUnitName);
    field("countryCode", countryCode)("token", token);
  }
};

namespace Requests {

/// As a request, no query; as an answer, any JSON object.
struct NoFields {
  void Fields(hx::FieldList&) {}
};

namespace Empty {
using EmptyRequest = NoFields;
using EmptyResponse = NoFields;
}  // namespace Empty

using CommandRequest = NoFields;

namespace Score {

/// Registers the key that this launch signs its scores with.
struct ScoreGamekeyRequestAndroid {
  std::string applicationId, gaid, idfv, userId, gameVersion, sdkVersion, publicKey;

  void Fields(hx::FieldList& field) {
    field("applicationId", applicationId)("gaid", gaid)("idfv", idfv)("userId", userId);
    field("gameVersion", gameVersion)("sdkVersion", sdkVersion)("publicKey", publicKey);
  }
};

using ScoreGamekeyResponse = NoFields;

}  // namespace Score

namespace ScoreSend {

/// A score. Its signature is no field: the runner appends it to the finished query.
struct ScoreRequest {
  std::string game_id, gameVersion, sdkVersion, user_id, gaid, idfv;
  std::optional<int> score, amount;
  std::optional<bool> is_boss, is_new_record;
  std::optional<int> milestone, apiLevel;
  std::string timestamp;  ///< Unix seconds.

  void Fields(hx::FieldList& field) {
    field("game_id", game_id)("gameVersion", gameVersion)("sdkVersion", sdkVersion);
    field("user_id", user_id)("gaid", gaid)("idfv", idfv)("score", score)("amount", amount);
    field("is_boss", is_boss)("is_new_record", is_new_record)("milestone", milestone);
    field("apiLevel", apiLevel)("timestamp", timestamp);
  }
};

}  // namespace ScoreSend

namespace UnifiedId {

/// Whether the platform wants a UID2 token for this user.
struct UnifiedIdStatusResponse {
  bool shouldUseUnifiedId = false;

  void Fields(hx::FieldList& field) { field("shouldUseUnifiedId", shouldUseUnifiedId); }
};

/// A UID2 token with its times as ISO 8601 texts.
struct UnifiedIdTokenResponse {
  std::string advertisingToken, identityExpires, refreshExpires, refreshFrom;

  void Fields(hx::FieldList& field) {
    field("advertisingToken", advertisingToken)("identityExpires", identityExpires);
    field("refreshExpires", refreshExpires)("refreshFrom", refreshFrom);
  }
};

using UnifiedIdRefreshResponse = UnifiedIdTokenResponse;

}  // namespace UnifiedId

namespace LiveRamp {

/// Whether the platform wants an identity envelope for this user.
struct LiveRampStatusResponse {
  bool shouldUseRampId = false;

  void Fields(hx::FieldList& field) { field("shouldUseRampId", shouldUseRampId); }
};

/// The hashes of the user's e-mail address.
struct LiveRampEmailHashResponse {
  std::string SHA256, SHA1, MD5;

  void Fields(hx::FieldList& field) { field("SHA256", SHA256)("SHA1", SHA1)("MD5", MD5); }
};

}  // namespace LiveRamp

namespace Zolmeta {

/// The configuration of a studio feature, which alone knows how to read `parameters`.
struct MetaResponse {
  std::string userId, configurationId, parameters;

  void Fields(hx::FieldList& field) {
    field("userId", userId)("configurationId", configurationId)("parameters", parameters);
  }
};

}  // namespace Zolmeta
}  // namespace Requests
}  // namespace BriskoApi

using ScoreResponse = BriskoApi::Requests::NoFields;

/// Names the command that will hold the outcome of an asynchronous score.
struct ScoreResponseAsync {
  std::string commandId;

  void Fields(hx::FieldList& field) { field("commandId", commandId); }
};

/// The outcome of an asynchronous score.
struct CommandScoreResult {
  int balance = 0;

  void Fields(hx::FieldList& field) { field("balance", balance); }
};

/// The outcome of any other command.
struct CommandResponce {
  std::string balance;

  void Fields(hx::FieldList& field) { field("balance", balance); }
};
