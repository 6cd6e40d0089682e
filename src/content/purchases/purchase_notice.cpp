#include "content/purchases/purchase_notice.h"

#include "engine/scene/object.h"
#include "game/meta/support.h"
#include "sdk/purchases/brisko_iap_button_handler.h"
#include "sdk/purchases/iap_manager.h"

using namespace hx;

namespace content {
namespace {

/// How long the end of a purchase stays on the screen.
constexpr float kShown = 2.5f;

/// What the shop says of a purchase that did not succeed.
std::string_view FailureLine(std::string_view reason) {
  using BriskoSDK::IAPManager;
  if (reason == IAPManager::kNotRecordedReason) return "PURCHASE_NOT_SAVED";
  // The store may still take the payment: the pack then comes all the same.
  if (reason == IAPManager::kTimedOutReason) return "PURCHASE_NO_ANSWER";
  return "PURCHASE_NONE";
}

}  // namespace

void PurchaseNotice::Began(size_t pack) {
  _buying = pack;
  _isGrantTold = false;
  Show(Localized("PURCHASE_WAITING"));
}

void PurchaseNotice::Granted(size_t pack) {
  if (_buying == pack) _isGrantTold = true;
  Show(Localized("PURCHASE_DONE"), kShown);
}

void PurchaseNotice::Ended(size_t pack, std::string_view reason) {
  if (reason == BriskoSDK::BriskoIAPButtonHandler::kStoreNotReady) {
    return Show(Localized("PURCHASE_STORE_GETTING_READY"), kShown);
  }
  // The pack has been announced: a time-out or a late answer has nothing true to add.
  if (_buying == pack && _isGrantTold) return;
  if (reason.empty()) return Show(Localized("PURCHASE_DONE"), kShown);
  Show(Localized(FailureLine(reason)), kShown);
}

void PurchaseNotice::Show(std::string_view line, float seconds) {
  _hide.Stop();
  // An answer that comes after the player left the packs belongs to a visit that is over; shown
  // now, it could not time itself out and would greet the next visit.
  if (!IsActiveAndEnabled()) return;
  text->SetText(line);
  pill->SetActive(true);
  if (seconds > 0) _hide = RunAfter(seconds, {this, [this] { pill->SetActive(false); }});
}

void PurchaseNotice::OnDisable() {
  // A notice belongs to the visit to the shop in which it came.
  _hide.Stop();
  if (pill) pill->SetActive(false);
}

}  // namespace content
