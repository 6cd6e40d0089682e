#pragma once

#include "platform/identifier_plugin.h"
#include "standin/common/stand_in.h"

namespace standin {

struct IdentifierOptions {
  struct Identifier {
    /// When absent, one is made up and kept for this installation.
    std::optional<std::string> value;
    Answering answer;

    void Fields(hx::FieldList& field) { field("value", value)("answer", answer); }
  };

  bool hasActivity = true;
  Identifier advertisingId;
  Identifier appSetId;
  /// What the companion app publishes.
  Identifier userId{.value = "local-player"};

  void Fields(hx::FieldList& field) {
    field("hasActivity", hasActivity)("advertisingId", advertisingId)("appSetId", appSetId);
    field("userId", userId);
  }
};

/// Answers with made-up identifiers; nothing is read from the desktop.
class IdentifierPlugin final : public StandInWith<IdentifierOptions>,
                               public platform::IdentifierPlugin {
 public:
  bool HasActivity() const override { return options.hasActivity; }
  void GetGaid(const std::string& receiver) override;
  void GetAppSetId(const std::string& receiver) override;
  void GetValue(const std::string& receiver, const std::string& key) override;

 private:
  void Submit(IdentifierOptions::Identifier& identifier, const std::string& receiver,
              const std::string& valueMessage, const std::string& errorMessage);
  std::string KeptIdentifier(const std::string& name) const;
};

}  // namespace standin
