#include "content/purchases/purchase_notice.h"

#include "engine/scene/object.h"

using namespace hx;

namespace content {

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
