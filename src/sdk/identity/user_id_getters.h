#pragma once

#include <string>

#include "sdk/identity/user_id_android_plugin_manager.h"

namespace HvKit::UserId {

/// One identifier that has to be asked for.
class IUserIdGettable {
 public:
  virtual ~IUserIdGettable() = default;

  /// Empty before the first answer.
  virtual const std::string& Value() const = 0;
  /// Whether a usable value is present.
  virtual bool IsSet() const = 0;
  /// Whether the last request has been answered.
  virtual bool IsDone() const = 0;
  /// Asks, unless a value is at hand.
  virtual void Retrieve() = 0;
  /// Stops listening for answers.
  virtual void Dispose() = 0;
};

/// An identifier that comes from the device plugin.
class UserIdBase : public IUserIdGettable, public hx::Tracked {
 public:
  const std::string& Value() const override { return identifierValue; }
  bool IsSet() const override { return isSet; }
  bool IsDone() const override { return isDone; }
  void Retrieve() override;
  void Dispose() override;

 protected:
  using Manager = UserIdAndroidPluginManager;
  /// The manager's request for this identifier, and the two events that answer it.
  struct Channel {
    void (Manager::*request)();
    Manager::Answer Manager::*onValue;
    Manager::Answer Manager::*onError;
  };

  explicit UserIdBase(const Channel& channel);
  void Ask();
  virtual void OnValue(const std::string& value);
  virtual void OnError(const std::string& message);

  std::string identifierValue;
  bool isDone = false;
  bool isSet = false;

 private:
  Channel _channel;
  hx::Ref<Manager> _manager;
};

/// The advertising id.
class GaidUserId final : public UserIdBase {
 public:
  GaidUserId();
};

/// The app-set id.
class AppsetUserId final : public UserIdBase {
 public:
  AppsetUserId();
};

/// The rewards platform's user id. When the companion app gives none, the last good one stands in
/// and the next `Retrieve` asks again.
class ContentReaderUserid final : public UserIdBase {
 public:
  static constexpr const char* PREFS_KEY_USERIDCONTENT = "c_userid_cached";

  ContentReaderUserid();
  void Retrieve() override;

 private:
  void OnValue(const std::string& value) override;
  void OnError(const std::string& message) override;

  bool isTryAgain = false;
};

}  // namespace HvKit::UserId
