#pragma once

#include "debugtools/debugger/widget_factory.h"

namespace content {

/// The debugger's widget templates, in the game's style.
BriskoSDK::Debugger::WidgetCollectionData& DebugWidgetTemplates();
/// The template of the remote-configuration screen's override field.
const hx::Template& OverrideFieldTemplate();

}  // namespace content
