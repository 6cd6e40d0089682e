#pragma once

namespace content {

class Kit;

/// Adds the ad service with its countdown panel, app-open and audio ads, and the bridges to the
/// advertising partners. Comes after the user service and the backend client.
void AddAdvertising(Kit& kit);

}  // namespace content
