#pragma once

#include "sdk/util/cached_setting_variable.h"

/// One stored setting, read once and flushed on every change: the same as the rewards kit's.
namespace TarsenSDK::Utils::Prefs {

using BriskoSDK::CachedSettingVariableBase;
using BriskoSDK::CachedSettingVariableBool;
using BriskoSDK::CachedSettingVariableFloat;
using BriskoSDK::CachedSettingVariableInt;
using BriskoSDK::CachedSettingVariableString;

}  // namespace TarsenSDK::Utils::Prefs
