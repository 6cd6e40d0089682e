/*
 * Has the worker make this launch's key, waits until the user service can name the user, then
 * registers the public half through the API service. The constructor starts the worker and a first
 * routine that leads to a handshake; a return from pause can start another. `handshakeStatus` ties
 * these together, while signing reads the worker's key and does not look at the status.
 */
#include "backend/score/score_encryption.h"

#include "backend/api_service.h"
#include "backend/bk_api.h"
#include "backend/score/key_worker.h"
#include "base/text.h"
#include "platform/links.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/identity/user_service.h"

namespace BriskoSDK {
namespace {

using namespace hx;

constexpr float kPollSeconds = 0.1f;
constexpr float kGettersBudget = 0.5f;

bool IsCompanionInstalled() {
  const auto* links = platform::Find<platform::Links>();
  return links && links->LaunchIntentFor(platform::TextSetting("/ids/companionPackage"));
}

}  // namespace

ScoreEncryption::ScoreEncryption(Component& host) : _host(host) {
  Engine::Use<KeyWorker>().Start();
  _startRoutine = _host.StartRoutine(RegisterWhenReady());
}

ScoreEncryption::~ScoreEncryption() {
  // The routines use this object's members, so they stop first. Joining cuts short the worker's
  // opening pause but still waits for a key that is being generated.
  _startRoutine.Stop();
  handshakeRoutine.Stop();
  if (auto* worker = Engine::Find<KeyWorker>()) worker->Join();
}

std::string ScoreEncryption::GetSignature(const std::string& text,
                                          std::optional<Crypto::RsaKey> key) const {
  // The worker gives no key while it is busy and none after a failure, so the throw below covers
  // both.
  if (!key) key = Engine::Use<KeyWorker>().Key();
  if (!key) throw std::logic_error("There is no key to sign with");
  return Crypto::ToBase64(key->Sign(text));
}

void ScoreEncryption::OnApplicationPause(bool paused) {
  if (paused) {
    useridLast = CurrentUserId();
  } else if ((useridLast && *useridLast != CurrentUserId()) ||
             handshakeStatus == HandshakeStatus::NONE ||
             (handshakeStatus == HandshakeStatus::FAILED && IsCompanionInstalled())) {
    StartHandshake();
  }
}

// The query builder escapes the result once more, and the platform decodes it twice.
std::string ScoreEncryption::EncodedPublicUrlFriendly(const Crypto::RsaKey& key) {
  // A "+" leaves here as "%2B" and, after the query builder's escaping, goes out as "%252B".
  const std::string encodedPublic = Crypto::ToBase64(key.PublicDer());
  return ReplaceAll(ReplaceAll(encodedPublic, "+", REPLACE_PLUS), "/", REPLACE_SLASH);
}

std::string ScoreEncryption::CurrentUserId() const {
  return _userService ? _userService->UserId() : "";
}

// Passes once the key work has ended, even without a key, and the user service exists with consent
// set. Those waits have no limit; only the one for the getters gives up.
Routine ScoreEncryption::WaitUntilReady() {
  co_await NextFrame{};
  while (!Engine::Use<KeyWorker>().IsDone()) co_await Seconds{kPollSeconds};
  while (!_userService) {
    _userService = BriskoMeta::GetServiceStatic<UserService>();
    if (!_userService) co_await Seconds{kPollSeconds};
  }
  while (!_userService->IsConsentSet()) co_await Seconds{kPollSeconds};
  // Each wait costs one frame's time, not its own: about three seconds in all.
  for (float budget = kGettersBudget; !_userService->IsGettersDone() && budget > 0;) {
    co_await Seconds{kPollSeconds};
    // At 60 frames a second each round takes 1/60 from 0.5, so about 30 rounds of 0.1 seconds
    // pass.
    budget -= Time::RealDelta();
  }
}

Routine ScoreEncryption::RegisterWhenReady() {
  co_await WaitUntilReady();
  useridLast = CurrentUserId();
  if (handshakeStatus == HandshakeStatus::NONE) StartHandshake();
}

void ScoreEncryption::StartHandshake() {
  handshakeRoutine.Stop();
  handshakeRoutine = _host.StartRoutine(Handshake());
}

Routine ScoreEncryption::Handshake() {
  handshakeStatus = HandshakeStatus::IN_PROGRESS;
  co_await WaitUntilReady();
  const auto key = Engine::Use<KeyWorker>().Key();
  const auto service = BriskoMeta::GetServiceStatic<APIService>();
  if (!key || !service || !service->BriskoApi()) {
    // Not final: a later return to the app tries again if the user has changed or the companion is
    // installed.
    handshakeStatus = HandshakeStatus::FAILED;
    co_return;
  }
  service->BriskoApi()->Handshake(
      EncodedPublicUrlFriendly(*key),
      {this, [this](const auto&) { handshakeStatus = HandshakeStatus::COMPLETED; }},
      {this, [this](const auto&) { handshakeStatus = HandshakeStatus::FAILED; }});
}

}  // namespace BriskoSDK
