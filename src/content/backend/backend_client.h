#pragma once

namespace content {

class Kit;

/// Adds the API service with its backend client, and the score sender.
void AddBackendClient(Kit& kit);

}  // namespace content
