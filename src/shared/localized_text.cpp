/*
 * Looks up the entry, edits the text in a fixed order and writes it to the label once.
 */
#include "shared/localized_text.h"

#include "base/culture.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/ui/label.h"
#include "shared/language_localization_manager.h"
#include "studio/util/wiring.h"

using namespace hx;

void LocalizedText::UpdateText() {
  const Ref<Label> label = Owner().Get<Label>();
  const Ref<LanguageLocalizationManager> table = LanguageLocalizationManager::instance();
  if (!table || !TarsenSDK::Utils::IsWired(*this, label, "a label")) return;

  std::string text = table->GetString(textID);
  if (randomColor) label->SetColor(colorRange.Evaluate(Random::Value()));
  if (!XXX.empty()) text = ReplaceAll(text, "XXX", XXX);
  // Comes after the placeholder is filled, so the inserted value is put into capitals as well.
  if (capitalized) text = Culture::Current().ToUpper(text);
  label->SetText(text);
}
