#pragma once

#include <optional>
#include <string_view>

#include "base/math.h"
#include "engine/scene/object.h"

// Finding things on the screen the way a player does.

namespace drive {

/// Whether a visible label contains `text`.
bool IsTextShown(std::string_view text);

/// Where a press reaches `target`: a label with exactly that text, else an object with that name or
/// path ("Shop/Close"), else a label that contains the text. Nothing when all are hidden or
/// covered.
std::optional<hx::Vec2> FindPressPoint(std::string_view target);
/// The same, but never a label that only contains the text.
std::optional<hx::Vec2> FindExactPressPoint(std::string_view target);
/// Where a press reaches this object, or nothing when it is hidden or covered.
std::optional<hx::Vec2> PressPointOf(const hx::Object& object);

}  // namespace drive
