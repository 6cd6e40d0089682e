#pragma once

class ChangeThemes;

namespace content {

/// Builds the theme objects, and the places where their backgrounds and effects are shown.
void WireThemes(ChangeThemes& themes);

}  // namespace content
