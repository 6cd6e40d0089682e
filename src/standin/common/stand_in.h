#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/ref.h"
#include "engine/scene/routine.h"
#include "platform/outcome.h"
#include "standin/common/answering.h"
#include "standin/common/call_log.h"
#include "standin/common/option_checks.h"

namespace standin {

/// What a desktop really has. In a headless run all of it is empty.
struct Desktop {
  hx::Callback<void(const std::string& address)> openAddress;
  hx::Callback<std::string()> readClipboard;
  hx::Callback<void(const std::string& text)> writeClipboard;
  std::string graphicsDevice;
};

/// What all stand-ins of a run share.
struct Surroundings {
  std::string dataFolder;
  /// A headless run takes nothing from the host (locale, interfaces), so that it is repeatable.
  bool isHeadless = true;
  Desktop desktop;
  CallLog calls;
  /// The stand-ins whose state files cannot be written at the moment: said once for all of them.
  int unsavedStateFiles = 0;
};

/// A local implementation of a platform interface. Derive from `StandInWith`, and list the class in
/// stand_ins.cpp.
class StandIn : public hx::Tracked {
 public:
  /// Its member of the settings file's "standins" section, and the prefix of its recorded calls.
  const std::string& Name() const { return _name; }

  /// Does what the outside world would do unasked, such as a push. Throws on an unknown action.
  virtual void Perform(const hx::Json& action);

 protected:
  /// Runs once, after the first settings are in and before the first frame.
  virtual void OnStart() {}
  /// Runs after `OnStart` and after every change of its settings.
  virtual void OnConfigured() {}

  const Surroundings& Around() const { return *_surroundings; }

  /// Notes a call for helix-drive and the tests. Leave secrets out.
  void Record(std::string_view call, hx::JsonObject arguments = {}) const;

  /// Calls `answer` on a later frame in which the app runs, as `how` says. `how` must be a member
  /// of this stand-in's options, which are read again while a stalled answer waits.
  void Answer(Answering& how, platform::OnOutcome answer);
  /// Calls `work` on the next frame in which the app runs.
  void Later(hx::Action work);

  /// What the real service would remember across launches: null at the first, or when damaged.
  hx::Json LoadState() const;
  /// All or nothing, even if the process is killed. A failure is logged once, and the latest
  /// state is tried again each second until it is written.
  void SaveState(const hx::Json& state) const;

 private:
  friend class StandIns;
  /// Reads this stand-in's settings, throwing `hx::JsonError` on a fault, and returns the step that
  /// puts them to use; so a bad file changes no stand-in at all.
  virtual hx::Action Prepare(const hx::Json& settings) = 0;
  std::string StateFile() const;
  bool TrySavingState() const;
  hx::Routine RetrySavingState() const;

  std::string _name;
  Surroundings* _surroundings = nullptr;
  mutable std::optional<std::string> _unsavedState;
  mutable bool _isRetryingSave = false;
};

/// The options of a stand-in that has none.
struct NoOptions {
  void Fields(hx::FieldList&) {}
};

/// A stand-in whose behaviour is the record `Options`. Its records' `Check` methods (see
/// base/record.h and option_checks.h) refuse values of the right kind that make no sense.
template <hx::Record Options = NoOptions>
class StandInWith : public StandIn {
 protected:
  Options options;

 private:
  hx::Action Prepare(const hx::Json& settings) override {
    const auto read = hx::FromJson<Options>(settings, hx::Strictness::Strict);
    return [this, read] { options = read; };
  }
};

}  // namespace standin
