#pragma once

#include <string>

#include <fmt/core.h>

#include "debugtools/debugger/debugger_utilities.h"
#include "sdk/core/brisko_meta.h"

// What the QA screens look up at the moment of use. Each gives nothing when a link is missing.

namespace BriskoSDK::Debugger {

inline hx::Ref<BriskoMeta> Root() { return BriskoMeta::Existing(); }

/// A meta component's configuration.
template <class Config>
hx::Ref<Config> ConfigOf() {
  const hx::Ref<BriskoMeta> root = Root();
  return root ? root->GetMetaComponent<Config>() : nullptr;
}

/// A meta component's live handler.
template <class Config, class Handler>
hx::Ref<Handler> HandlerOf() {
  const hx::Ref<Config> config = ConfigOf<Config>();
  return config ? config->GetHandler() : nullptr;
}

/// A number with fixed decimals, as "{0:F1}" gives it.
inline std::string Fixed(double value, int decimals) {
  return fmt::format("{:.{}f}", value, decimals);
}

/// A text, or the dash when it is empty.
inline std::string OrDash(const std::string& text) { return text.empty() ? kMissing : text; }

}  // namespace BriskoSDK::Debugger
