#pragma once

#include "base/temp_folder.h"

namespace hx::test {
using hx::TempFolder;
}  // namespace hx::test
