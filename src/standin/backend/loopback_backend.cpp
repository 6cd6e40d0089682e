#include "standin/backend/loopback_backend.h"

#include <deque>
#include <filesystem>

#include "base/crypto.h"
#include "base/log.h"
#include "base/text.h"
#include "standin/backend/game_api.h"
#include "standin/backend/loopback_server.h"
#include "standin/backend/request_script.h"

namespace standin {
namespace {

using namespace hx;
using FrameKind = LoopbackServer::FrameKind;

// The record serves scripts and tests, which look at the last few levels. Each entry holds its
// headers and body, some kilobytes, and the game sends about seven a level, so a longer record
// would be most of what a long session's memory grows by.
constexpr size_t kRememberedRequests = 500;
/// What the record keeps of each body: the game's bodies are far smaller, and a client that sends
/// large ones, refused or not, must not make the record grow with them.
constexpr size_t kRememberedBodyBytes = 16 * 1024;

std::string DatabasePathIn(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  return folder / "backend.sqlite";
}

void CheckScript(const OrderedMap<ScriptRule>& script) {
  for (const auto& [name, rule] : script) {
    if (rule.status && (*rule.status < 200 || *rule.status > 599)) {
      throw JsonError(fmt::format("script/{}/status: expected 200 to 599", name));
    }
  }
}

Json RecordOf(const ServerRequest& request, const ServerReply& reply) {
  JsonObject headers;
  for (const auto& [name, value] : request.headers) {
    headers.Set(name, name == "authorization" || name == "x-api-token" ? "***" : value);
  }
  return JsonObject{{"method", request.method},
                    {"path", request.Path()},
                    {"target", request.target},
                    {"headers", headers},
                    {"body", request.body.substr(0, kRememberedBodyBytes)},
                    {"bodyBytes", static_cast<int64_t>(request.body.size())},
                    {"status", reply.drop ? 0 : reply.status}};
}

}  // namespace

/// Everything that belongs to the server's thread.
class LoopbackBackend::Service {
 public:
  explicit Service(const std::string& dataFolder)
      : _api(DatabasePathIn(dataFolder), _settings,
             [this](const auto& userId, const auto& frame, auto onLost) {
               return Push(userId, frame, FrameKind::Binary, std::move(onLost));
             }) {}

  // What the backend sends names its addresses from here, never from a request's Host header.
  void Configure(BackendSettings settings) {
    _settings = std::move(settings);
    _api.SetOwnAddress(fmt::format("127.0.0.1:{}", server.Port()));
    _script.SetRules(_settings.script);
  }

  void Perform(const std::string& action, const Json& value) {
    const std::string& userId = _settings.status.userId;
    if (action == "credit") {
      _api.Credit(userId, value.AsInteger());
    } else if (action == "message") {
      _api.Send(userId, value.AsObject());
    } else if (action == "binaryFrame") {
      const auto bytes = Crypto::FromBase64(value.AsText());
      if (!bytes) throw JsonError("binaryFrame is not Base64");
      Push(userId, *bytes, FrameKind::Binary);
    } else if (action == "textFrame") {
      Push(userId, value.AsText(), FrameKind::Text);
    } else if (action == "closeSockets") {
      server.CloseSockets(value.AsText() == "clean");
    } else {
      throw JsonError("The backend has no action " + action);
    }
  }

  Json Requests() const { return JsonArray(_requests.begin(), _requests.end()); }

 private:
  ServerReply Handle(const ServerRequest& request) {
    ServerReply reply = _script.Reply(request.Path(), [&] { return Answer(request); });
    if (_requests.size() == kRememberedRequests) _requests.pop_front();
    _requests.push_back(RecordOf(request, reply));
    return reply;
  }

  ServerReply Answer(const ServerRequest& request) {
    try {
      return _api.Handle(request);
    } catch (const Refusal& refusal) {
      return {.status = refusal.status,
              .body = Json(JsonObject{{"error", refusal.what()}}).Dump(),
              .headers = refusal.headers};
    }
  }

  bool Push(const std::string& userId, const std::string& frame, FrameKind kind,
            std::function<void()> onLost = {}) {
    const auto isTheirs = [&](const ServerRequest& opening) {
      return opening.Parameter("userId") == userId;
    };
    return server.Push(isTheirs, frame, kind, std::move(onLost)) > 0;
  }

  BackendSettings _settings;
  RequestScript _script;
  GameApi _api;
  std::deque<Json> _requests;

 public:
  // Last, so that its thread has ended before anything that it uses is destroyed.
  LoopbackServer server{[this](const ServerRequest& request) { return Handle(request); }};
};

LoopbackBackend::LoopbackBackend(const std::string& dataFolder, const Json& settings)
    : _service(std::make_unique<Service>(dataFolder)) {
  Configure(settings);
}

LoopbackBackend::~LoopbackBackend() = default;

void LoopbackBackend::Configure(const Json& settings) {
  auto read = FromJson<BackendSettings>(settings, Strictness::Strict);
  CheckScript(read.script);
  _service->server.Run([&] { _service->Configure(std::move(read)); });
}

void LoopbackBackend::Perform(const Json& action) {
  _service->server.Run([&] {
    for (const auto& [name, value] : action.AsObject()) _service->Perform(name, value);
  });
}

int LoopbackBackend::Port() const { return _service->server.Port(); }

Json LoopbackBackend::Requests() const {
  Json requests;
  _service->server.Run([&] { requests = _service->Requests(); });
  return requests;
}

int LoopbackBackend::PushesUnderWay() const { return _service->server.PushesUnderWay(); }

int LoopbackBackend::HeldRequests() const { return _service->server.HeldRequests(); }

}  // namespace standin
