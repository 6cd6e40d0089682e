#pragma once

namespace content {

/// The commit that this build was made from; empty outside a git checkout.
const char* BuildCommit();

}  // namespace content
