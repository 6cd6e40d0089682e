/*
 * Plays a remote configuration service in two steps: a fetch puts the settings' values in a
 * waiting slot, and an activation moves them into the active set, which the getters read. Both
 * requests are posted to the mailbox taken at start. The active set is saved, and loaded again at
 * the next start.
 */
#include "standin/services/remote_config_service.h"

#include <stdexcept>

#include "base/numbers.h"
#include "base/text.h"
#include "platform/settings.h"

namespace standin {

using namespace hx;

namespace {

// Turns a JSON object into texts: the number 5 becomes "5" and a text stays unquoted, while a null
// is dropped, so HasKey denies it. Anything but an object gives an empty map.
OrderedMap<std::string> AsTexts(const Json& values) {
  OrderedMap<std::string> texts;
  if (!values.IsObject()) return texts;
  for (const auto& [key, value] : values.AsObject()) {
    if (!value.IsNull()) texts.Set(key, value.IsText() ? value.AsText() : value.Dump());
  }
  return texts;
}

template <class T>
T Require(const std::optional<T>& reading, const char* kind) {
  if (!reading) throw std::runtime_error(std::string("the value is not ") + kind);
  return *reading;
}

}  // namespace

void RemoteConfigService::OnStart() {
  _frameThread = Mailbox::OfCurrentEngine();
  _active = AsTexts(LoadState());
}

void RemoteConfigService::Fetch(TimeSpan cacheAge, platform::OnOutcome onDone) {
  Record("Fetch", {{"cacheAgeSeconds", cacheAge.TotalSeconds()}});
  _frameThread.Post({this, [this, onDone] {
                       // Read before the answer is awaited, so a late answer delivers the values
                       // as they were when the request was handled.
                       const Values served = AsTexts(platform::Setting("/remoteConfig"));
                       Answer(options.fetch,
                              [this, onDone, served](const platform::Outcome& outcome) {
                                if (outcome.Ok()) {
                                  // The lock ends with this block, before onDone, which may call a
                                  // getter; locking a std::mutex twice on one thread is undefined.
                                  const std::lock_guard lock(_lock);
                                  _fetched = served;
                                }
                                onDone(outcome);
                              });
                     }});
}

void RemoteConfigService::Activate(platform::OnOutcome onDone) {
  Record("Activate");
  _frameThread.Post({this, [this, onDone] {
                       Answer(options.activate, [this, onDone](const platform::Outcome& outcome) {
                         // The lock ends with the if statement, so onDone runs without it. With
                         // nothing fetched, the outcome is still reported and the active set
                         // stays.
                         if (const std::lock_guard lock(_lock); outcome.Ok() && _fetched) {
                           // The exchange empties the slot, so a second activation without a new
                           // fetch changes nothing.
                           _active = *std::exchange(_fetched, std::nullopt);
                           SaveState(ToJson(_active));
                         }
                         onDone(outcome);
                       });
                     }});
}

std::vector<std::string> RemoteConfigService::Keys() const {
  const std::lock_guard lock(_lock);
  std::vector<std::string> keys;
  for (const auto& [key, text] : _active) keys.push_back(key);
  return keys;
}

bool RemoteConfigService::HasKey(std::string_view key) const {
  const std::lock_guard lock(_lock);
  return _active.Contains(key);
}

std::string RemoteConfigService::GetText(std::string_view key) const {
  const std::lock_guard lock(_lock);
  const std::string* text = _active.Find(key);
  return text ? *text : "";
}

bool RemoteConfigService::GetBool(std::string_view key) const {
  // " YES " is trimmed and lowered to "yes", hence true. A missing key reads as empty text, hence
  // false; a text that ParseBool cannot read throws.
  const std::string text = ToLowerAscii(Trim(GetText(key)));
  if (text == "1" || text == "yes" || text == "on") return true;
  if (text == "0" || text == "no" || text == "off" || text.empty()) return false;
  return Require(ParseBool(text), "a boolean");
}

int64_t RemoteConfigService::GetInt64(std::string_view key) const {
  return Require(ParseInt64(GetText(key)), "an integer");
}

double RemoteConfigService::GetDouble(std::string_view key) const {
  return Require(ParseDouble(GetText(key)), "a number");
}

}  // namespace standin
