/*
 * Runs the start-up fetch as a chain: `Initialize` resets the state, `FetchAndActivate` asks the
 * service, `Activate` takes the answer and `EndFetch` closes it. Both answers return through
 * `OnFrameThread`. Until the chain ends, reads give nothing and callers get their defaults; after
 * a failure they read what the service holds. Game variables live in a map of their own, apart
 * from the fetch.
 */
#include "sdk/config/remote_config.h"

#include "platform/remote_config_service.h"
#include "platform/services.h"
#include "sdk/config/debug_tools.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/core/on_frame_thread.h"

using namespace hx;

namespace BriskoSDK {
namespace {

platform::RemoteConfigService& Service() { return platform::Get<platform::RemoteConfigService>(); }

}  // namespace

void RemoteConfig::Initialize() {
  // `_isFetching` must be false here, or `FetchAndActivate` would return at once.
  _isInitialized = _isFetching = _fetchCompleted = false;
  cacheExpirationInSeconds = 0;
  if (const Ref<IDebugTools> tools = BriskoMeta::EnabledDebugTools())
    tools->InitializeStores(*this);
  try {
    FetchAndActivate();
  } catch (const std::exception& error) {
    // A failed start still counts as ended, so that code waiting for `IsInitialized` can go on;
    // `IsFetchCompleted` stays false.
    _isFetching = false;
    _isInitialized = true;
    BriskoMeta::LogError(std::string("Remote Config initialization failed: ") + error.what());
  }
}

void RemoteConfig::FetchAndActivate() {
  if (std::exchange(_isFetching, true)) return;
  Service().Fetch(TimeSpan{}, OnFrameThread<platform::Outcome>({this, &RemoteConfig::Activate}));
}

void RemoteConfig::Activate(const platform::Outcome& fetch) {
  if (!fetch.Ok()) {
    // The step's own line; the chain that ends with it writes another.
    BriskoMeta::LogError("Remote Config fetch failed: " + *fetch.error);
    return EndFetch({fetch.error->empty() ? "Fetch failed" : *fetch.error});
  }
  try {
    Service().Activate(OnFrameThread<platform::Outcome>({this, &RemoteConfig::EndFetch}));
  } catch (const std::exception& error) {
    // A failure here must reach `EndFetch` as well; otherwise `_isFetching` stays set and later
    // fetches do nothing.
    EndFetch({error.what()});
  }
}

// Only `Initialize` resets `_fetchCompleted`, so a later fetch that fails leaves an earlier
// success standing.
void RemoteConfig::EndFetch(const platform::Outcome& outcome) {
  _isFetching = false;
  _isInitialized = true;
  if (outcome.Ok()) {
    _fetchCompleted = true;
  } else {
    BriskoMeta::LogError("Remote Config fetch failed: " +
                         (outcome.error->empty() ? "Unknown error" : *outcome.error));
  }
}

std::optional<Json> RemoteConfig::ReadValue(std::string_view key, Json::Kind kind) const {
  if (!_isInitialized) return std::nullopt;
  try {
    const platform::RemoteConfigService& service = Service();
    if (!service.HasKey(key)) return std::nullopt;
    switch (kind) {
      case Json::Kind::Bool: return service.GetBool(key);
      case Json::Kind::Int32:
      // Both widths are read as 64 bits; `Unwrap` in the base casts to the caller's type.
      case Json::Kind::Int64: return service.GetInt64(key);
      case Json::Kind::Float:
      case Json::Kind::Double: return service.GetDouble(key);
      default: return service.GetText(key);
    }
  } catch (const std::exception& error) {
    BriskoMeta::LogError("Failed to get Remote Config value for key " + std::string(key) + ": " +
                         error.what());
    return std::nullopt;
  }
}

TextMap RemoteConfig::GetAllValues() const {
  TextMap values;
  // `Find` may give null, and the map is then empty.
  if (const auto* service = platform::Find<platform::RemoteConfigService>()) {
    for (const std::string& key : service->Keys()) values.Set(key, service->GetText(key));
  }
  return values;
}

void RemoteConfig::InitGameVariables(const std::vector<RemoteVariable>& variables) {
  // Of two variables with the same key, the later one stays.
  for (const RemoteVariable& variable : variables) _gameVariables.Set(variable.Key, variable.Value);
}

void RemoteConfig::RemoveGameVariables(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) _gameVariables.Remove(key);
}

}  // namespace BriskoSDK
