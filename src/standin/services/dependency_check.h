#pragma once

#include "platform/dependency_check.h"
#include "standin/common/stand_in.h"

namespace standin {

struct DependencyOptions {
  /// A failure's message is the status, as in "UnavailableMissing".
  Answering check;

  void Fields(hx::FieldList& field) { field("check", check); }
};

/// Finds everything available unless the settings say otherwise.
class DependencyCheck final : public StandInWith<DependencyOptions>,
                              public platform::DependencyCheck {
 public:
  void CheckAndFix(hx::Callback<void(const platform::DependencyStatus&)> onDone) override {
    Record("CheckAndFix");
    Answer(options.check, [onDone](const platform::Outcome& outcome) {
      onDone({outcome.Ok(), outcome.error.value_or("Available")});
    });
  }
};

}  // namespace standin
