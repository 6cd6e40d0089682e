/*
 * Answers consent questions from three sources: the controller's provider list, the shared TCF
 * vendor data, and CCPA data read from the platform at each call. Lookups yield a pointer to the
 * first match or null, and `IsConsented` and `IsVendorConsented` turn that into a yes or no, with
 * null meaning no unless accept-all covers a provider. Nothing is cached, so answers follow the
 * latest update.
 */
#include <algorithm>

#include "base/text.h"
#include "platform/services.h"
#include "sdk/identity/data_providers.h"
#include "sdk/identity/user_centrics_controller.h"

using namespace hx;
using platform::ServiceConsent;
using platform::TcfVendor;

namespace BriskoSDK {
namespace {

constexpr int kLiveRampVendorId = 97;

// The result points into `items`, so it must not be kept past the next replacement of that vector.
template <class Item, class Test>
const Item* FirstOf(const std::vector<Item>& items, Test matches) {
  const auto found = std::find_if(items.begin(), items.end(), matches);
  return found == items.end() ? nullptr : &*found;
}

template <class Test>
const ServiceConsent* FirstEntry(const std::optional<platform::ServiceConsents>& list,
                                 Test matches) {
  // A missing list and a list without a match both give null.
  return list ? FirstOf(*list, matches) : nullptr;
}

template <class Test>
const TcfVendor* FirstVendor(Test matches) {
  const auto& data = UserCentricsController::TCFData();
  return data ? FirstOf(data->vendors, matches) : nullptr;
}

const TcfVendor* VendorById(int id) {
  return FirstVendor([id](const TcfVendor& vendor) { return vendor.id == id; });
}

const TcfVendor* VendorByName(std::string_view piece) {
  return FirstVendor([piece](const TcfVendor& vendor) {
    // Only the vendor's name is lowered: "liveramp" finds "LiveRamp", but the piece "LiveRamp"
    // finds nothing. The empty check matters because an empty piece is contained in every name.
    return !piece.empty() && Contains(ToLowerAscii(vendor.name), piece);
  });
}

bool IsVendorConsented(const TcfVendor* vendor) {
  // A vendor without a recorded consent value counts as refused.
  return vendor && vendor->consent.value_or(false);
}

std::optional<platform::CcpaData> CcpaData() {
  const auto& consent = platform::Get<platform::ConsentPlatform>();
  // No value means that CCPA has no say: `IsCPPAOptedOut` is then false, and `GetConsentLiveRamp`
  // moves on to the TCF vendors.
  return consent.IsInitialized() ? consent.GetCcpaData() : std::nullopt;
}

}  // namespace

const ServiceConsent* UserCentricsController::GetServiceConsentByName(std::string_view name) const {
  return FirstEntry(_consents, [name](const ServiceConsent& entry) {
    // The match is exact, including case.
    return !name.empty() && entry.dataProcessor == name;
  });
}

const ServiceConsent* UserCentricsController::GetServiceConsentByTemplate(
    std::string_view templateId) const {
  // `GetServiceConsent` has no such check and would match an entry whose template id is empty.
  return templateId.empty() ? nullptr : GetServiceConsent(templateId);
}

const ServiceConsent* UserCentricsController::GetServiceConsentByPartname(
    std::string_view partname) const {
  return FirstEntry(_consents, [partname](const ServiceConsent& entry) {
    return !partname.empty() && Contains(ToLowerAscii(entry.dataProcessor), partname);
  });
}

const ServiceConsent* UserCentricsController::GetServiceConsent(std::string_view templateId) const {
  return FirstEntry(_consents, [templateId](const ServiceConsent& entry) {
    return entry.templateId == templateId;
  });
}

bool UserCentricsController::IsConsented(const ServiceConsent* entry) const {
  return _isAcceptAll || (entry && entry->status);
}

bool UserCentricsController::IsConsentAdsCustom() const {
  const auto isRefusedAd = [](const ServiceConsent& entry) {
    return !entry.status && IsAdvertising(entry);
  };
  // Looks for a refusal, not for a consent: a list without advertising entries gives true, and a
  // single refused one gives false.
  return _isAcceptAll || (_consents && !FirstOf(*_consents, isRefusedAd));
}

bool UserCentricsController::GetConsentByName(std::string_view name) const {
  return IsConsented(GetServiceConsentByName(name));
}

bool UserCentricsController::IsConsentFacebook() const {
  const ServiceConsent* entry = GetServiceConsentByName("Facebook SDK");
  // The fallback is for a missing entry only. If "Facebook SDK" is listed and refused, a consented
  // "Facebook" does not change the answer.
  return IsConsented(entry ? entry : GetServiceConsentByName("Facebook"));
}

bool UserCentricsController::GetConsentFirebase() const {
  return IsConsented(GetServiceConsentByTemplate(TEMPLATE_Firebase));
}

bool UserCentricsController::GetConsentAmazon() const {
  const ServiceConsent* entry = GetServiceConsentByName("Amazon Mobile Ads");
  // Tries the exact name first, then any processor whose lower-cased name contains "amazon".
  return IsConsented(entry ? entry : GetServiceConsentByPartname("amazon"));
}

bool UserCentricsController::GetConsentLiveRamp() const {
  if (_isAcceptAll) return true;
  // When CCPA data exists it settles the matter alone, and the TCF vendors are not consulted.
  if (const auto ccpa = CcpaData()) return !ccpa->optedOut;
  const TcfVendor* vendor = VendorById(kLiveRampVendorId);
  // The name is tried only if no vendor has the id, so a refusal found by id stands.
  return IsVendorConsented(vendor ? vendor : VendorByName("liveramp"));
}

bool UserCentricsController::GetConsentByVendorID(int vendorId) const {
  return IsVendorConsented(VendorById(vendorId));
}

bool UserCentricsController::GetConsentByVendorName(std::string_view vendorName) const {
  return IsVendorConsented(VendorByName(vendorName));
}

bool UserCentricsController::IsCPPAOptedOut() const {
  const auto ccpa = CcpaData();
  return ccpa && ccpa->optedOut;
}

}  // namespace BriskoSDK
