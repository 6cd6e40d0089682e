#include "content/studio/build_commit.h"

namespace content {

// In a file of its own, since this one is compiled again for every commit.
const char* BuildCommit() { return HELIX_BUILD_COMMIT; }

}  // namespace content
