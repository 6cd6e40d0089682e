/*
 * Subscribes to the handler on enable and on start, and shows its current text at once.
 */
#include "shared/numbers/number_bar.h"

#include "studio/util/wiring.h"

namespace GameShell {

void NumberBar::OnChanged(const std::string& text) {
  if (_textAmount) _textAmount->SetText(_preText + text + _postText);
}

void NumberBar::Subscribe() {
  if (!TarsenSDK::Utils::IsWired(*this, _numberHandler, "_numberHandler")) return;
  // Both OnEnable and OnStart come here; removing first keeps the bar from being called twice per
  // change.
  _numberHandler->OnChange.Remove(this, &NumberBar::OnChanged);
  _numberHandler->OnChange.Add(this, &NumberBar::OnChanged);
  const std::string text = _numberHandler->GetNumberString();
  if (!text.empty()) OnChanged(text);
}

void NumberBar::OnDisable() {
  if (_numberHandler) _numberHandler->OnChange.Remove(this, &NumberBar::OnChanged);
}

}  // namespace GameShell
