/*
 * Holds three independent helpers for scenery: one switches backgrounds, one sets a material's
 * texture, and one logs invisible images.
 */
#include "game/view/scenery_helpers.h"

#include "base/log.h"
#include "engine/ui/image.h"
#include "game/core/base.h"
#include "game/core/objects.h"

using namespace hx;

void ChangeBackgrounds::change(int gameType, int index) {
  for (const Ref<Object>& each : background) SetShown(each, false);
  if (gameType >= 1) {
    SetShown(background[0], true);
  } else if (Base::GameMode == 0 && index % 10 > 0) {
    // The last digit chooses: index 23 shows entry 3.
    SetShown(background[index % 10], true);
  }
}

void TextureChanger::OnStart() {
  if (mat) mat->SetTexture("_Texture", texturte);
}

void AlphaPicTestColorChange::Test(const Object& root) {
  for (const Object* child : root.Children()) {
    const Ref<Image> image = child->Get<Image>();
    if (image && image->GetColor().a == 0) Log::Info("AlphaPicTest:{}", child->Name());
    // Goes on below a child that has no image; `root` itself is not checked.
    Test(*child);
  }
}
