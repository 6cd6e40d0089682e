#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "standin/common/stand_in.h"

namespace standin {

/// Every stand-in of a run, each provided as its platform interfaces. Install it in the engine, so
/// that it outlasts the objects that call it.
class StandIns {
 public:
  /// `settings` is the "standins" section of the settings file. Throws `hx::JsonError`.
  StandIns(std::string dataFolder, bool isHeadless, Desktop desktop, const hx::Json& settings);

  /// Replaces the settings. Throws `hx::JsonError`, naming the member, and then changes nothing.
  void Configure(const hx::Json& settings);
  /// Throws for an unknown stand-in or action.
  void Perform(std::string_view name, const hx::Json& action);

  hx::JsonArray Calls() const { return _surroundings.calls.Calls(); }

 private:
  struct Entry {
    std::unique_ptr<StandIn> standIn;
    hx::Json settings;
  };

  void AddAll();
  template <class T, class... Interfaces>
  void Add(std::string name);
  StandIn& Named(std::string_view name) const;
  std::vector<StandIn*> Apply(const hx::Json& settings);

  Surroundings _surroundings;
  std::vector<Entry> _entries;
};

}  // namespace standin
