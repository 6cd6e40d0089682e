/*
 * Follows backend commands one at a time until a result, a final error or a time-out ends each.
 * `Run` starts a poll, and a passing error leads back to it with a longer wait. `Finish` reports
 * the outcome and then tells the executor, which frees the checker and starts the next.
 */
#include "backend/commands_executor.h"

#include "base/guard.h"
#include "base/text.h"

namespace BriskoApi {

using namespace hx;

void ICommandChecker::Run() {
  _status = CommandIdStatus::RUNNING;
  _poll.Stop();
  _poll = StartTask(this, Poll());
}

Routine ICommandChecker::Poll() {
  co_await RealSeconds{DELAY_IN_SECONDS + TIME_DELAY_ADD_ON_FAIL * static_cast<float>(_attempt)};
  CheckCommand();
  // Requests have no time-out, and one that hangs would hold up every later command.
  co_await RealSeconds{TIMEOUT};
  Finish(CommandIdStatus::FAILED, _onFail);
}

void ICommandChecker::OnErrorCallback(const std::string& error) {
  const bool isFinal = Contains(error, "404") || Contains(error, "400") || Contains(error, "500");
  // The waits grow from 1 second by 0.5 per error: 1, 1.5, 2, 2.5 and 3. The fifth error ends the
  // command.
  if (isFinal || ++_attempt >= ATTEMPTS_MAX) return Finish(CommandIdStatus::FAILED, _onFail);
  Run();
}

// The poll is stopped before the callback runs, and `_onCompleted` comes last, as no member may be
// touched after it.
void ICommandChecker::Finish(CommandIdStatus status, const Action& report) {
  _status = status;
  _poll.Stop();
  Guarded("a command's callback", report);
  _onCompleted();  // destroys this checker
}

void CommandsExecutor::OnCommandDone() {
  // Must be emptied even when nothing is queued, since `Execute` starts a command only while
  // `_current` is null.
  _current.reset();
  RunNext();
}

void CommandsExecutor::RunNext() {
  if (_commands.empty()) return;
  _current = std::move(_commands.front());
  _commands.pop_front();
  _current->Run();
}

}  // namespace BriskoApi
