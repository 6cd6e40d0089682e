#include "sdk/identity/consent_panels.h"

#include "base/text.h"

using namespace hx;

namespace BriskoSDK {

void GDPRPanel::OnCreate() {
  constexpr std::array kPageWords{"Toggles", "Details", "Links"};
  for (Object* child : Owner().Children()) {
    if (!Contains(child->Name(), "Page")) continue;
    for (size_t slot = 0; slot < _pages.size(); ++slot) {
      if (!Contains(child->Name(), kPageWords[slot])) continue;
      _pages[slot] = child;
      break;
    }
  }
}

void GDPRPanel::SetPage(int pageIndex) {
  if (pageIndex < 0 || pageIndex >= std::ssize(_pages)) return;
  for (int slot = 0; const Ref<Object>& page : _pages) {
    if (page) page->SetActive(slot == pageIndex);
    ++slot;
  }
  _currentPage = pageIndex;
}

}  // namespace BriskoSDK
