#pragma once

#include "platform/installation_identity.h"
#include "standin/common/stand_in.h"

namespace standin {

struct InstallationOptions {
  Answering id;
  Answering token;
  Answering remove;

  // "delete" is a C++ keyword, so the member behind that setting has another name.
  void Fields(hx::FieldList& field) { field("id", id)("token", token)("delete", remove); }
};

/// Makes up an identity and keeps it until it is deleted.
class InstallationIdentity final : public StandInWith<InstallationOptions>,
                                   public platform::InstallationIdentity {
 public:
  void GetId(platform::OnResult<std::string> onDone) override;
  void GetToken(bool forceRefresh, platform::OnResult<std::string> onDone) override;
  void Delete(platform::OnOutcome onDone) override;

 private:
  void AnswerWith(Answering& how, std::string prefix, platform::OnResult<std::string> onDone);
};

}  // namespace standin
