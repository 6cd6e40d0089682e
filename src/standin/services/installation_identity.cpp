/*
 * Creates a GUID at the first successful request for an id or a token and keeps it as saved state.
 * Both requests share one path, so the token is the same id behind a prefix.
 */
#include "standin/services/installation_identity.h"

#include "base/random.h"

namespace standin {

using namespace hx;

void InstallationIdentity::GetId(platform::OnResult<std::string> onDone) {
  Record("GetId");
  AnswerWith(options.id, "", std::move(onDone));
}

void InstallationIdentity::GetToken(bool forceRefresh, platform::OnResult<std::string> onDone) {
  // forceRefresh is recorded but does not alter the answer.
  Record("GetToken", {{"forceRefresh", forceRefresh}});
  AnswerWith(options.token, "token-", std::move(onDone));
}

void InstallationIdentity::Delete(platform::OnOutcome onDone) {
  Record("Delete");
  Answer(options.remove, [this, onDone](const platform::Outcome& outcome) {
    if (outcome.Ok()) SaveState(nullptr);
    onDone(outcome);
  });
}

void InstallationIdentity::AnswerWith(Answering& how, std::string prefix,
                                      platform::OnResult<std::string> onDone) {
  Answer(how, [=, this](const platform::Outcome& outcome) {
    if (!outcome.Ok()) return onDone({outcome});
    // A successful delete saved null, which fails the text test here, so the next request makes
    // and saves a new identity.
    Json id = LoadState();
    if (!id.IsText()) {
      id = NewGuid();
      SaveState(id);
    }
    onDone({outcome, prefix + id.AsText()});
  });
}

}  // namespace standin
