#include "ads/partners/vungle_fpd_integration.h"

#include "base/culture.h"
#include "base/guard.h"
#include "base/numbers.h"
#include "platform/ad_partners.h"
#include "platform/services.h"

namespace BriskoSDK {

using namespace hx;

void VungleFpdIntegration::SetData(std::string_view lft) {
  // The point comes first: where it groups thousands, "12.5" would be read as 125.
  std::optional<double> spend = ParseDouble(lft);
  if (!spend) spend = Culture::Current().ParseDouble(lft);
  if (auto* sdk = platform::Find<platform::SpendData>(); sdk && spend) {
    Guarded("the spend-data SDK", [&] { sdk->SetLastSevenDaysSpend(*spend); });
  }
  _isReady = true;
}

}  // namespace BriskoSDK
