#include "standin/common/stand_in.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "base/guard.h"
#include "base/log.h"
#include "base/whole_file.h"
#include "engine/scene/routine.h"
#include "standin/common/set_aside.h"

namespace standin {
namespace {

using namespace hx;
namespace fs = std::filesystem;

// With `failTimes` 2, two calls fail and lower it to 0, and the third succeeds; without it, each
// call fails while `fail` is set.
platform::Outcome TakeOutcome(Answering& how) {
  if (!how.fail || (how.failTimes && *how.failTimes <= 0)) return {};
  if (how.failTimes) --*how.failTimes;
  return {how.fail};
}

// `how` is read again after the waits, so settings changed meanwhile decide the outcome; only the
// delay is fixed at the start.
Routine AnswerInTime(Answering* how, platform::OnOutcome answer) {
  co_await RealSeconds{how->delaySeconds};
  co_await Until{[how] { return !how->stall; }};
  const platform::Outcome outcome = TakeOutcome(*how);
  if (!how->onWorker) co_return answer(outcome);
  // Joined at once, which keeps a run repeatable while the caller still meets a foreign thread.
  std::thread([&] { Guarded("a stand-in's answer", [&] { answer(outcome); }); }).join();
}

Routine NextFrameDo(Action work) {
  co_await NextFrame{};
  work();
}

}  // namespace

void StandIn::Perform(const Json& action) {
  throw JsonError(fmt::format("{} has no such action: {}", _name, action.Dump()));
}

void StandIn::Record(std::string_view call, JsonObject arguments) const {
  _surroundings->calls.Add(_name, call, std::move(arguments));
}

void StandIn::Answer(Answering& how, platform::OnOutcome answer) {
  StartTask(this, AnswerInTime(&how, std::move(answer)));
}

void StandIn::Later(Action work) { StartTask(this, NextFrameDo(std::move(work))); }

std::string StandIn::StateFile() const {
  return fs::path(_surroundings->dataFolder) / "standins" / (_name + ".json");
}

Json StandIn::LoadState() const {
  const std::string file = StateFile();
  // A draft that a kill interrupted; the file itself is still whole.
  std::remove(DraftOf(file).c_str());
  std::ifstream stream(file);
  if (!stream) return {};
  std::ostringstream text;
  text << stream.rdbuf();
  if (std::optional<Json> state = Json::TryParse(text.str())) return *state;

  const std::string aside = SetAside(file);
  Log::Warning("{} is damaged{}", file, aside.empty() ? "" : " and was set aside as " + aside);
  return {};
}

void StandIn::SaveState(const Json& state) const {
  _unsavedState = state.DumpIndented() + '\n';
  // A retry that is already running will pick up the newer text, so nothing is written here.
  if (!_isRetryingSave) TrySavingState();
}

bool StandIn::TrySavingState() const {
  const fs::path file = StateFile();
  std::error_code ignored;
  fs::create_directories(file.parent_path(), ignored);
  const std::string failure = WriteWholeFile(file, *_unsavedState);
  int& unsaved = _surroundings->unsavedStateFiles;
  if (failure.empty()) {
    _unsavedState.reset();
    if (_isRetryingSave && --unsaved == 0) Log::Info("The stand-ins' state is being written again");
    return true;
  }
  if (!std::exchange(_isRetryingSave, true)) {
    if (unsaved++ == 0) {
      Log::Error("Could not write {} ({}); the stand-ins' state will be tried again", file.string(),
                 failure);
    }
    StartTask(this, RetrySavingState());
  }
  return false;
}

// As the stored settings do: the latest state is tried again each second until it is written.
Routine StandIn::RetrySavingState() const {
  do {
    co_await RealSeconds{1};
  } while (_unsavedState && !TrySavingState());
  _isRetryingSave = false;
}

}  // namespace standin
