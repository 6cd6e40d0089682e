/*
 * Shows a number through a pool of copied texts: an inactive entry is used again, and the template
 * is copied when none is free.
 */
#include "game/view/new_add_core_text.h"

#include "base/numbers.h"
#include "shared/display/text_floating_up.h"

using namespace hx;

void NewAddCoreText::AddText(int number) {
  const Ref<TextFloatingUp> text = TakeFromPool();
  if (!text) return;
  text->SetText(ToText(number));
  text->Owner().SetActive(true);
}

Ref<TextFloatingUp> NewAddCoreText::TakeFromPool() {
  // Null entries are passed over but stay in the list.
  for (const Ref<TextFloatingUp>& text : _list) {
    if (text && !text->Owner().IsActive()) return text;
  }
  if (!textTemplate) return nullptr;
  const Object& original = textTemplate->Owner();
  return _list.emplace_back(
      Instantiate(original, {.parent = original.Parent()}).Get<TextFloatingUp>());
}
