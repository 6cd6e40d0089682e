/*
 * Declares a configuration source whose fetched values stay hidden from the getters until they are
 * activated. Fetch and Activate post to a mailbox set in OnStart, so that must have run first.
 */
#pragma once

#include <mutex>

#include "engine/scene/mailbox.h"
#include "platform/remote_config_service.h"
#include "standin/common/stand_in.h"

namespace standin {

struct RemoteConfigOptions {
  Answering fetch;
  Answering activate;

  void Fields(hx::FieldList& field) { field("fetch", fetch)("activate", activate); }
};

/// Serves the settings file's "remoteConfig" section; a value that is no text is served as JSON.
class RemoteConfigService final : public StandInWith<RemoteConfigOptions>,
                                  public platform::RemoteConfigService {
 public:
  void Fetch(hx::TimeSpan cacheAge, platform::OnOutcome onDone) override;
  void Activate(platform::OnOutcome onDone) override;

  std::vector<std::string> Keys() const override;
  bool HasKey(std::string_view key) const override;
  std::string GetText(std::string_view key) const override;
  bool GetBool(std::string_view key) const override;
  int64_t GetInt64(std::string_view key) const override;
  double GetDouble(std::string_view key) const override;

 private:
  using Values = hx::OrderedMap<std::string>;

  void OnStart() override;

  hx::Mailbox _frameThread;
  // Mutable because the const getters lock it. No callback may run while it is held.
  mutable std::mutex _lock;
  // Unset until a fetch succeeds and again after an activation. An empty map still counts as
  // fetched, and activating it clears the active values.
  std::optional<Values> _fetched;
  Values _active;
};

}  // namespace standin
