/*
 * Turns the first fitting rule into a reply, or falls back to the normal answer; `SetRules` fills
 * the entries that `Reply` walks and counts, and `holdWhile` carries the wait.
 */
#include "standin/backend/request_script.h"

#include "base/clock.h"
#include "base/text.h"

namespace standin {
namespace {

using namespace hx;

ServerReply ReplyOf(const ScriptRule& rule, const std::function<ServerReply()>& answer) {
  // A rule that only delays or stalls still gets the normal answer.
  if (!rule.drop && !rule.status && rule.body.IsNull()) return answer();
  ServerReply reply{.status = rule.status.value_or(200), .drop = rule.drop};
  if (!rule.body.IsNull()) reply.body = rule.body.IsText() ? rule.body.AsText() : rule.body.Dump();
  return reply;
}

}  // namespace

void RequestScript::SetRules(const OrderedMap<ScriptRule>& rules) {
  OrderedMap<Entry> entries;
  for (const auto& [name, rule] : rules) {
    const Entry* old = _entries.Find(name);
    entries.Set(name, {rule, old && old->rule == rule ? old->uses : 0});
  }
  _entries = std::move(entries);
}

ServerReply RequestScript::Reply(std::string_view path,
                                 const std::function<ServerReply()>& answer) {
  // A rule fits if its name occurs in the path and it has uses left. With `times` 2, the third
  // request falls through to a later match, or to `answer`.
  for (auto& [name, entry] : _entries) {
    if (!Contains(path, name) || (entry.rule.times && entry.uses >= *entry.rule.times)) continue;
    ++entry.uses;
    ServerReply reply = ReplyOf(entry.rule, answer);
    reply.holdWhile = HoldOf(name, entry.rule);
    return reply;
  }
  return answer();
}

std::function<bool()> RequestScript::HoldOf(const std::string& name, const ScriptRule& rule) const {
  if (rule.stall) {
    // Looks the rule up on each call, so a stall ends once new settings clear or remove it.
    return [this, name] {
      const Entry* entry = _entries.Find(name);
      return entry && entry->rule.stall;
    };
  }
  if (rule.delaySeconds <= 0) return {};
  const DateTime due = WallClock::UtcNow() + TimeSpan::FromSeconds(rule.delaySeconds);
  return [due] { return WallClock::UtcNow() < due; };
}

}  // namespace standin
