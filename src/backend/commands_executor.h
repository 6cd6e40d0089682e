#pragma once

#include <deque>
#include <memory>
#include <string>

#include "backend/web_request_helper.h"
#include "base/ref.h"

namespace BriskoApi {

/// How far a command has been followed.
enum class CommandIdStatus { WAITING, RUNNING, DONE, FAILED };

/// Follows one command until its result has come or it has failed.
class ICommandChecker : public hx::Tracked {
 public:
  static constexpr float DELAY_IN_SECONDS = 1;
  static constexpr float TIME_DELAY_ADD_ON_FAIL = 0.5f;
  static constexpr float TIMEOUT = 10;
  static constexpr int ATTEMPTS_MAX = 5;

  CommandIdStatus Status() const { return _status; }
  void Run();

 protected:
  ICommandChecker(hx::Action onFail, hx::Action onCompleted)
      : _onFail(std::move(onFail)), _onCompleted(std::move(onCompleted)) {}

  /// Asks the backend once.
  virtual void CheckCommand() = 0;
  void OnErrorCallback(const std::string& error);
  void Finish(CommandIdStatus status, const hx::Action& report);

 private:
  hx::Routine Poll();

  hx::Action _onFail;
  hx::Action _onCompleted;
  CommandIdStatus _status = CommandIdStatus::WAITING;
  int _attempt = 0;
  hx::RoutineHandle _poll;
};

/// A checker whose command results in a `T`.
template <class T>
class CommandChecker final : public ICommandChecker {
 public:
  /// Sends one request for the command's result.
  using Sender = hx::Callback<void(OnAnswer<T>, OnError)>;

  CommandChecker(Sender send, OnAnswer<T> onSuccess, hx::Action onFail, hx::Action onCompleted)
      : ICommandChecker(std::move(onFail), std::move(onCompleted)),
        _send(std::move(send)),
        _onSuccess(std::move(onSuccess)) {}

 private:
  void CheckCommand() override {
    _send({this, &CommandChecker::OnSuccessCallback}, {this, &CommandChecker::OnErrorCallback});
  }
  void OnSuccessCallback(const T& result) {
    Finish(CommandIdStatus::DONE, [&] { _onSuccess(result); });
  }

  Sender _send;
  OnAnswer<T> _onSuccess;
};

/// Follows commands one at a time, in the order in which they came.
class CommandsExecutor {
 public:
  template <class T>
  void Execute(typename CommandChecker<T>::Sender send, OnAnswer<T> onSuccess, hx::Action onFail) {
    _commands.push_back(std::make_unique<CommandChecker<T>>(
        send, onSuccess, onFail, hx::Action{this, &CommandsExecutor::OnCommandDone}));
    if (!_current) RunNext();
  }

 private:
  void OnCommandDone();
  void RunNext();

  std::deque<std::unique_ptr<ICommandChecker>> _commands;
  std::unique_ptr<ICommandChecker> _current;
};

}  // namespace BriskoApi
