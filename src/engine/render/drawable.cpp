/*
 * Keeps the enabled drawables in one shared list, where each remembers its own place so that it
 * can leave without a search.
 */
#include "engine/render/drawable.h"

#include <vector>

#include "engine/scene/engine.h"

namespace hx {
namespace {

std::vector<Drawable*>& Enabled() { return Engine::Use<std::vector<Drawable*>>(); }

}  // namespace

std::span<Drawable* const> Drawable::All() { return Enabled(); }

void Drawable::OnEnable() {
  _index = Enabled().size();
  Enabled().push_back(this);
}

void Drawable::OnDisable() {
  std::vector<Drawable*>& enabled = Enabled();
  if (_index >= enabled.size() || enabled[_index] != this) return;
  // The last one fills the gap, which changes the order.
  enabled[_index] = enabled.back();
  enabled[_index]->_index = _index;
  enabled.pop_back();
}

}  // namespace hx
