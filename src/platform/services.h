#pragma once

#include <stdexcept>

#include "base/type_name.h"
#include "engine/scene/engine.h"

/// What the phone and outside services offer, as one small interface each. The app decides what
/// stands behind them; everyone else asks for one at the moment of use:
///
///     platform::Get<platform::Links>().Open(url);
///
/// Unless an interface says otherwise, call it on the frame thread; its answers come on that
/// thread, on a later frame, and may never come.
namespace platform {

namespace detail {
template <class Interface>
struct Slot {
  Interface* service = nullptr;
};
}  // namespace detail

/// Null when this run has none.
template <class Interface>
Interface* Find() {
  const auto* slot = hx::Engine::Find<detail::Slot<Interface>>();
  return slot ? slot->service : nullptr;
}

/// Throws when this run has none.
template <class Interface>
Interface& Get() {
  if (Interface* service = Find<Interface>()) return *service;
  throw std::runtime_error("the service " + hx::TypeName<Interface>() + " is not available");
}

/// `service` must last as long as the run's objects, or be withdrawn by providing null.
template <class Interface>
void Provide(Interface* service) {
  hx::Engine::Use<detail::Slot<Interface>>().service = service;
}

}  // namespace platform
