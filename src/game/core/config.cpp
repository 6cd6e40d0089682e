/*
 * Hands out the shared Config and loads a table once, without retrying a failed load.
 */
#include "game/core/config.h"

#include "engine/scene/engine.h"

Config& Config::Instance() { return hx::Engine::Use<Config>(); }

const CSV& Config::Cached(std::optional<CSV>& table, std::string_view fileName) {
  if (!table) table.emplace().loadFileFromResources(fileName);
  return *table;
}
