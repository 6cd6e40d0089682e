#pragma once

#include <optional>
#include <string>

#include "base/crypto.h"
#include "engine/scene/component.h"

namespace BriskoSDK {

class UserService;

/// How far the platform has been told of this launch's key.
enum class HandshakeStatus { NONE = 0, COMPLETED = 1, FAILED = 2, IN_PROGRESS = 9 };

/// Signs score queries with a key that is made anew at every launch, registered with the platform
/// and never stored.
class ScoreEncryption : public hx::Tracked {
 public:
  /// Starts making and registering the key, in routines of `host`.
  explicit ScoreEncryption(hx::Component& host);
  ~ScoreEncryption() override;

  HandshakeStatus Status() const { return handshakeStatus; }
  bool IsKeySended() const { return handshakeStatus == HandshakeStatus::COMPLETED; }

  /// The signature as Base64, by `key` or else the launch's own. Throws while there is neither.
  std::string GetSignature(const std::string& text,
                           std::optional<hx::Crypto::RsaKey> key = std::nullopt) const;

  /// Registers the key again on return if the user has changed meanwhile, or if a failure may have
  /// been for want of the companion app, which is installed now.
  void OnApplicationPause(bool paused);

 private:
  static constexpr const char* REPLACE_PLUS = "%2B";
  static constexpr const char* REPLACE_SLASH = "%2F";

  static std::string EncodedPublicUrlFriendly(const hx::Crypto::RsaKey& key);
  std::string CurrentUserId() const;
  hx::Routine WaitUntilReady();
  hx::Routine RegisterWhenReady();
  void StartHandshake();
  hx::Routine Handshake();

  hx::Component& _host;
  hx::Ref<UserService> _userService;
  /// The user when the handshake was decided or the app last paused.
  std::optional<std::string> useridLast;
  hx::RoutineHandle _startRoutine;
  hx::RoutineHandle handshakeRoutine;
  HandshakeStatus handshakeStatus = HandshakeStatus::NONE;
};

}  // namespace BriskoSDK
