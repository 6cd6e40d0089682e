#pragma once

#include <optional>
#include <string>

#include "base/callback.h"

namespace platform {

/// How a request ended: well, or with the service's error message, which may be empty.
struct Outcome {
  std::optional<std::string> error;

  bool Ok() const { return !error; }
};

/// An outcome that carries a value when it is good.
template <class T>
struct Result : Outcome {
  T value{};
};

using OnOutcome = hx::Callback<void(const Outcome&)>;
template <class T>
using OnResult = hx::Callback<void(const Result<T>&)>;

}  // namespace platform
