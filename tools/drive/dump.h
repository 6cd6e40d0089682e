#pragma once

#include <string_view>

#include "base/json.h"

namespace drive {

class Driver;

/// One part of what can be observed of a run: "texts", "panels", "stored", "calls", "requests",
/// "errors" or "log". All are lists but "stored". Throws for another name.
hx::Json DumpSection(Driver& driver, std::string_view name);

/// All sections but the log.
hx::Json Dump(Driver& driver);

}  // namespace drive
