#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "shared/display/hide_on_animation_end.h"

class TextFloatingUp;

/// Shows the points just scored as a text that rises and fades.
class NewAddCoreText final : public hx::Component, public ILiveObjectList {
 public:
  /// The hidden text to copy. Its object must come from a template.
  hx::Ref<TextFloatingUp> textTemplate;
  /// Score texts that end with their clip. The pooled ones are never listed here.
  std::vector<hx::Ref<hx::Object>> _ListAddScore;

  void AddText(int number);
  void RemoveLiveObject(hx::Object& finished) override { std::erase(_ListAddScore, &finished); }

 private:
  hx::Ref<TextFloatingUp> TakeFromPool();

  std::vector<hx::Ref<TextFloatingUp>> _list;
};
