/*
 * Adds a pop-up with the picture that belongs to a name. The pop-ups are listed from oldest to
 * newest, and a fourth one pushes out the first.
 */
#include "game/view/new_add_nan_gua_reward.h"

#include <algorithm>
#include <array>

#include "engine/ui/image.h"

using namespace hx;

namespace {

constexpr size_t kMostPopUps = 3;
constexpr size_t kFireworks = 5;

size_t SpriteIndexOf(std::string_view name) {
  constexpr std::array<std::string_view, 7> kNames{"boost", "flash", "spirit", "revivemoney",
                                                   "frank", "lihua", "vampire"};
  const auto found = std::ranges::find(kNames, name);
  // "lihua" is at index 5, which is `kFireworks`, so an unknown name gets the same picture.
  return found == kNames.end() ? kFireworks : static_cast<size_t>(found - kNames.begin());
}

}  // namespace

void NewAddNanGuaReward::Add(std::string_view spriteName) {
  if (!_template) return;
  if (_List.size() >= kMostPopUps) {
    const Ref<Object> oldest = _List.front();
    _List.erase(_List.begin());
    if (oldest) oldest->SetActive(false);
    Destroy(oldest);
  }

  Object& popUp = Instantiate(_template, {.parent = Owner()});
  const size_t index = SpriteIndexOf(spriteName);
  // Without an image, or with too short a sprite list, the pop-up appears as the template made it.
  if (const Ref<Image> image = popUp.Get<Image>(); image && index < m_SpriteList.size()) {
    image->SetOverrideSprite(m_SpriteList[index]);
  }
  _List.emplace_back(popUp);
}
