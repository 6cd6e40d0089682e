/*
 * Fills both labels whenever the panel is enabled: with a last layer index of 40 and a current id
 * of 12 they read "12" and "REMAIN: 28".
 */
#include "game/meta/hell_info_panel.h"

#include "base/numbers.h"
#include "engine/ui/label.h"
#include "game/core/base.h"
#include "game/core/mc.h"

using namespace hx;

void HellInfoPanel::OnEnable() {
  const int passed = mc::Instance()->currentPlayformId;
  Set(passed, Base::Instance()->LastLayerIndex() - passed);
}

void HellInfoPanel::Set(int passed, int left) {
  _currentText->SetText(ToText(passed));
  _remainText->SetText("REMAIN: " + ToText(left));
}
