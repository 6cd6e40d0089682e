#pragma once

#include <functional>
#include <string>

namespace hx::test {

/// Runs `launch` in a process of its own whose writes file permissions stop: for root, whom they
/// do not stop, as the unprivileged user "nobody", to whom `folder` and all in it are given first.
/// Returns what `launch` returned; fails the test when the process ends otherwise.
std::string AsUnprivileged(const std::string& folder, const std::function<std::string()>& launch);

}  // namespace hx::test
