#pragma once

#include "platform/links.h"
#include "standin/common/stand_in.h"

namespace standin {

struct LinksOptions {
  /// Whether the rewards platform's companion app, the only other app asked for, is on the phone.
  bool companionAppInstalled = true;
  /// Makes every `StartActivity` throw.
  bool activitiesFail = false;

  void Fields(hx::FieldList& field) {
    field("companionAppInstalled", companionAppInstalled)("activitiesFail", activitiesFail);
  }
};

/// Records every link and intent. Web and mail addresses go on to the desktop; for anything else a
/// notice says what a phone would have opened.
class Links final : public StandInWith<LinksOptions>, public platform::Links {
 public:
  void Open(const std::string& address) override;
  std::optional<platform::Intent> LaunchIntentFor(const std::string& packageId) const override;
  void StartActivity(const platform::Intent& intent) override;

 private:
  void Follow(const std::string& address);
};

}  // namespace standin
