#pragma once

namespace content {

class Kit;

/// Adds the meta service with its six panels. It goes after the backend client and the ad service.
void AddMetaFeatures(Kit& kit);

}  // namespace content
