#pragma once

#include <vector>

#include "engine/scene/object.h"

class TextFloatingUp;

/// Shows the points just scored as a text that rises and fades.
class NewAddCoreText final : public hx::Component {
 public:
  /// The hidden text to copy. Its object must come from a template.
  hx::Ref<TextFloatingUp> textTemplate;
  /// A floating text that hides itself takes itself off this list.
  std::vector<hx::Ref<hx::Object>> _ListAddScore;

  void AddText(int number);

 private:
  hx::Ref<TextFloatingUp> TakeFromPool();

  std::vector<hx::Ref<TextFloatingUp>> _list;
};
