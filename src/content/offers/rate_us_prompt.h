#pragma once

namespace content {

class Kit;

/// Adds the review prompt, which asks nobody until remote configuration says whom.
void AddRateUs(Kit& kit);

}  // namespace content
