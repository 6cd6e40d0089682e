/*
 * Answers requests for identifiers by sending a message to a named scene object. The three getters
 * record the call and differ only in the option and message names that they hand to `Submit`. It
 * takes the configured value or one kept in the saved state, and `Answer` decides on the outcome.
 */
#include "standin/phone/identifier_plugin.h"

#include "base/random.h"
#include "engine/scene/find.h"

namespace standin {

using namespace hx;

void IdentifierPlugin::GetGaid(const std::string& receiver) {
  Record("GetGaid");
  Submit(options.advertisingId, receiver, "SubmitGaid", "SubmitGaidError");
}

void IdentifierPlugin::GetAppSetId(const std::string& receiver) {
  Record("GetAppSetId");
  Submit(options.appSetId, receiver, "SubmitAppSetId", "SubmitAppSetIdError");
}

void IdentifierPlugin::GetValue(const std::string& receiver, const std::string& key) {
  Record("GetValue", {{"key", key}});
  // The key is only recorded; the same `userId` answers whatever key is asked for.
  Submit(options.userId, receiver, "SubmitBriskoData", "SubmitBriskoError");
}

void IdentifierPlugin::Submit(IdentifierOptions::Identifier& identifier,
                              const std::string& receiver, const std::string& valueMessage,
                              const std::string& errorMessage) {
  // The message name doubles as the key in the saved state, so renaming a message would make up a
  // new identifier.
  const std::string value = identifier.value ? *identifier.value : KeptIdentifier(valueMessage);
  Answer(identifier.answer, [=](const platform::Outcome& outcome) {
    // The receiver is looked up when the answer arrives, as it may be gone by then; in that case
    // the answer is dropped.
    const Ref<Object> object = FindByName(receiver);
    if (!object) return;
    object->SendMessage(outcome.Ok() ? valueMessage : errorMessage, outcome.error.value_or(value));
  });
}

std::string IdentifierPlugin::KeptIdentifier(const std::string& name) const {
  Json state = LoadState();
  if (!state[name].IsText()) {
    // Only a state that is no object is replaced. Otherwise the new entry joins those already kept
    // for the other identifiers.
    if (!state.IsObject()) state = JsonObject{};
    state.Set(name, NewGuid());
    SaveState(state);
  }
  return state[name].AsText();
}

}  // namespace standin
