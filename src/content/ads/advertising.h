#pragma once

#include "base/json.h"

namespace content {

class Kit;

/// Adds the ad service with its countdown panel, app-open and audio ads, and the bridges to the
/// advertising partners. Comes after the user service and the backend client.
void AddAdvertising(Kit& kit);

/// Reads the ads' part of the build's settings as `AddAdvertising` will, so that a value that the
/// member reading it cannot hold is refused before any scene is built. Throws `hx::JsonError`
/// that names the member's JSON pointer.
void CheckAdvertisingSettings(const hx::Json& settings);

}  // namespace content
