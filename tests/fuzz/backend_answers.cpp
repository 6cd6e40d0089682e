// Answers of the game API, read as the client reads them and handed to those who use them.

#include <google/protobuf/struct.pb.h>

#include "ads/remote_ad_units_initializer.h"
#include "backend/api_service.h"
#include "backend/bk_api.h"
#include "backend/records.h"
#include "base/json.h"
#include "base/record.h"
#include "brisko/gameapi/game-data.pb.h"
#include "brisko/gameapi/game-messaging.pb.h"
#include "brisko/gameapi/game-offer.pb.h"
#include "brisko/gameapi/game-status.pb.h"
#include "engine/scene/assets.h"
#include "game.h"
#include "harness.h"
#include "meta/meta_service.h"
#include "protocol/wire.h"
#include "sdk/config/remote_config_base.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/core/vpn_response.h"

namespace fuzz {
namespace {

using namespace BriskoApi::Requests;
namespace api = brisko::gameapi;

/// Reads a message as the client does; an answer that is not one gives nothing, as the client
/// reports it as a failed call.
template <class Message>
std::optional<Message> ReadMessage(std::string_view body) {
  try {
    return protocol::FromJson<Message>(body);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

/// Reads a plain record as `WebRequestHelper` does, blank bodies included.
template <class Record>
std::optional<Record> ReadRecord(std::string_view body) {
  if (body.find_first_not_of(" \t\r\n") == body.npos) return Record();
  try {
    return hx::FromJson<Record>(hx::Json::Parse(body));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

/// Reads a record as the account check and the ad units do: they expect a JSON object, and catch
/// only the JSON errors.
template <class Record>
void ReadObject(std::string_view body) {
  try {
    hx::FromJson<Record>(hx::Json::Parse(body).AsObject());
  } catch (const hx::JsonError&) {
  }
}

hx::Ref<BriskoApi::BKAPI> Client() {
  const hx::Ref<BriskoSDK::APIService> service = hx::Assets::Find<BriskoSDK::APIService>();
  return service ? service->BriskoApi() : nullptr;
}

/// The status answer's game values, as the kit shares them; taken away again afterwards.
void ReadStatus(std::string_view body) {
  const auto answer = ReadMessage<api::status::GameStatusResponse>(body);
  const hx::Ref<BriskoSDK::BriskoMeta> root = BriskoSDK::BriskoMeta::Existing();
  if (!answer || !root || !root->remoteConfigService) return;
  std::vector<BriskoSDK::RemoteVariable> variables;
  std::vector<std::string> keys;
  for (const auto& [key, value] : answer->game_variables().fields()) {
    variables.push_back(BriskoSDK::RemoteVariable::FromProto(key, value));
    keys.push_back(key);
  }
  root->remoteConfigService->InitGameVariables(variables);
  Play(5);
  root->remoteConfigService->RemoveGameVariables(keys);
}

void ReadMessages(std::string_view body) {
  const auto answer = ReadMessage<api::messaging::FetchInGameMessagesResponse>(body);
  const hx::Ref<BriskoSDK::MetaService> service = hx::Assets::Find<BriskoSDK::MetaService>();
  if (!answer || !service) return;
  service->OnMessagesReceivedCallback(*answer);
  Play(20);
}

void ReadToken(std::string_view body) {
  const auto token = ReadRecord<UnifiedId::UnifiedIdTokenResponse>(body);
  const hx::Ref<BriskoApi::BKAPI> client = Client();
  if (!token || !client) return;
  client->SetupToken(*token);
  client->IsTokenExpired();
  client->CanRefresh();
  Play(5);
}

/// The answers that are read and kept as they are.
void ReadOthers(std::string_view body) {
  ReadMessage<api::data::FetchGameDataResponse>(body);
  ReadMessage<api::offers::GetOffersResponse>(body);
  ReadMessage<api::offers::GetUserOffersResponse>(body);
  ReadMessage<api::offers::CreateUserOfferResponse>(body);
  ReadRecord<UnifiedId::UnifiedIdStatusResponse>(body);
  ReadRecord<LiveRamp::LiveRampStatusResponse>(body);
  ReadRecord<LiveRamp::LiveRampEmailHashResponse>(body);
  ReadRecord<Zolmeta::MetaResponse>(body);
  ReadRecord<ScoreResponseAsync>(body);
  ReadRecord<CommandScoreResult>(body);
  ReadRecord<CommandResponce>(body);
  ReadObject<BriskoSDK::VpnResponse>(body);
  ReadObject<BriskoSDK::RemoteAdIdsData>(body);
}

}  // namespace

// The first byte picks the call whose answer the rest is.
void FeedBackendAnswer(std::string_view bytes) {
  Game();
  if (bytes.empty()) return;
  const std::string_view body = bytes.substr(1);
  switch (static_cast<unsigned char>(bytes[0]) % 4) {
    case 0: return ReadStatus(body);
    case 1: return ReadMessages(body);
    case 2: return ReadToken(body);
    default: return ReadOthers(body);
  }
}

}  // namespace fuzz
