#pragma once

#include <functional>

#include "standin/backend/backend_settings.h"
#include "standin/backend/http_message.h"

namespace standin {

/// Applies the scripted failures and delays of the settings to requests.
class RequestScript {
 public:
  /// A rule that is unchanged goes on counting its requests; a changed one starts anew.
  void SetRules(const hx::OrderedMap<ScriptRule>& rules);

  /// The reply for `path`. `answer` gives the normal one, and is not called when a rule replaces
  /// it: a request that is made to fail has no effect.
  ServerReply Reply(std::string_view path, const std::function<ServerReply()>& answer);

 private:
  struct Entry {
    ScriptRule rule;
    int uses = 0;
  };

  std::function<bool()> HoldOf(const std::string& name, const ScriptRule& rule) const;

  hx::OrderedMap<Entry> _entries;
};

}  // namespace standin
