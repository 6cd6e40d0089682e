/*
 * Edits a string in UTF-8 and shows it through a label. `OnFrame` passes typed text and keys to
 * `Insert`, `Erase` and the caret moves; edits go through `Change`, which refreshes the label,
 * places the caret and then tells the listeners. `_caret` is a byte offset into `_text` and has to
 * stay at the start of a character. `BeginEditing` saves the text and the label's position, which
 * Escape and `EndEditing` put back.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text_block.h"

namespace hx {
namespace {

constexpr float kCaretWidth = 3;
// A whole cycle: lit for the first half, dark for the second.
constexpr double kBlinkSeconds = 1;

struct Clipboard {
  Callback<std::string()> read;
};

// Bytes of the form 10xxxxxx continue a character in UTF-8: of the two bytes of "é", C3 starts it
// and A9 does not.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

// Steps back over continuation bytes, so from the end of "aé", offset 3, it goes to 1. At 0 it
// stays.
size_t Before(std::string_view text, size_t at) {
  while (at > 0 && !StartsCharacter(text[--at])) continue;
  return at;
}

size_t After(std::string_view text, size_t at) {
  while (at < text.size() && ++at < text.size() && !StartsCharacter(text[at])) continue;
  return at;
}

}  // namespace

void InputField::SetClipboardReader(Callback<std::string()> reader) {
  Engine::Use<Clipboard>().read = std::move(reader);
}

void InputField::SetText(std::string_view text) {
  if (text != _text) Change(std::string(text), text.size());
}

void InputField::SetTextSilently(std::string_view text) {
  // Compared before the assignment, so that setting the same text leaves the caret alone.
  if (text != _text) _caret = text.size();
  _text = text;
  if (label) label->SetRichText(false).SetWrap(multiLine).SetText(_text);
  if (placeholder) placeholder->SetActive(_text.empty());
}

void InputField::Change(const std::string& text, size_t caret) {
  if (text == _text) return;
  SetTextSilently(text);
  // Comes after `SetTextSilently`, which moves the caret to the end, and before the event, so that
  // a listener that sets the text has the last word.
  _caret = caret;
  onValueChanged.Raise(text);
}

void InputField::BeginEditing() {
  if (_editing || readOnly || !IsUsable()) return;
  _editing = true;
  _textBeforeEdit = _text;
  _caret = _text.size();
  _caretMovedAt = Time::Real();
  if (!label) return;
  _labelHome = label->Rectangle().AnchoredPosition();
  _caretMark = label->Rectangle().AddChild("Caret").Add<Image>(kClear).SetRaycastTarget(false);
}

void InputField::EndEditing() {
  // The flag falls before the event is raised, so a listener that ends the edit again, or disables
  // the field, does not raise it twice.
  if (!std::exchange(_editing, false)) return;
  if (_caretMark) Destroy(_caretMark->SetColor(kClear).Owner());
  if (label) label->Rectangle().SetAnchoredPosition(_labelHome);
  onEndEdit.Raise(std::string(_text));  // a copy, since a listener may set the text
}

void InputField::OnEnable() {
  Control::OnEnable();
  // Though the text is the same, this brings the label and the placeholder up to date with it.
  SetTextSilently(_text);
}

void InputField::OnDisable() {
  Control::OnDisable();
  EndEditing();
}

void InputField::OnPointerClick(PointerEvent& event) {
  // Read before editing begins: the first click leaves the caret at the end, and only later ones
  // place it.
  const bool wasEditing = _editing;
  BeginEditing();
  if (!wasEditing || !label) return;
  const size_t nearest = label->Block().OffsetAt(label->Rectangle().ScreenToLocal(event.position));
  _caret = std::min(nearest, _text.size());
  _caretMovedAt = Time::Real();
}

void InputField::OnFrame() {
  if (!_editing) return;
  const Input& input = Engine::Use<Input>();
  if (!input.TypedText().empty()) Insert(input.TypedText());
  for (const Key key : input.Keys()) {
    // Enter or Escape may have ended the edit, and the keys after it must not change the text.
    if (_editing) HandleKey(key);
  }
  if (!input.TypedText().empty() || !input.Keys().empty()) _caretMovedAt = Time::Real();
  if (input.UncoveredPointer().pressed) {
    const Ref<Object> hit = EventSystem::HitTest(input.UncoveredPointer().position);
    if (!hit || !hit->IsWithin(Owner())) EndEditing();
  }
  if (readOnly || !IsUsable()) EndEditing();
  if (_editing && label && _caretMark) ShowCaret();
}

bool InputField::Accepts(char32_t character, std::string_view text, size_t at) const {
  const auto length = std::count_if(text.begin(), text.end(), StartsCharacter);
  if (characterLimit > 0 && length >= characterLimit) return false;
  if (content == Content::Any) return character >= ' ' || (character == '\n' && multiLine);
  // Nothing goes in front of a minus sign, neither a digit nor a second minus.
  if (at == 0 && text.starts_with('-')) return false;
  if (character == '-') return at == 0;
  if (character == '.') return content == Content::Decimal && !Contains(text, ".");
  return character >= '0' && character <= '9';
}

void InputField::Insert(std::string_view typed) {
  std::string text = _text;
  size_t caret = _caret;
  // Each character is judged against the text with the earlier ones already in it, and refused
  // ones are skipped: "1.2.3" pasted into an empty decimal field leaves "1.23". The listeners hear
  // of the whole paste once.
  while (!typed.empty()) {
    const char32_t character = PopCodePoint(typed);
    if (!Accepts(character, text, caret)) continue;
    std::string bytes;
    AppendCodePoint(bytes, character);
    text.insert(caret, bytes);
    caret += bytes.size();
  }
  Change(text, caret);
}

void InputField::Erase(size_t from, size_t to) {
  Change(std::string(_text).erase(from, to - from), from);
}

void InputField::HandleKey(Key key) {
  switch (key) {
    case Key::Backspace: return Erase(Before(_text, _caret), _caret);
    case Key::Delete: return Erase(_caret, After(_text, _caret));
    case Key::Paste: return Insert(Engine::Use<Clipboard>().read());
    case Key::Enter: return multiLine ? Insert("\n") : EndEditing();
    // The old text goes back first, so that `onEndEdit` reports it.
    case Key::Escape: SetText(_textBeforeEdit); return EndEditing();
    case Key::Left: _caret = Before(_text, _caret); return;
    case Key::Right: _caret = After(_text, _caret); return;
    case Key::Home: _caret = 0; return;
    case Key::End: _caret = _text.size(); return;
  }
}

void InputField::ShowCaret() {
  UiRect& text = label->Rectangle();
  const Rect& box = text.LocalRect();
  Rect caret = label->Block().CaretAt(_caret);
  caret.width = kCaretWidth;
  _caretMark->Rectangle().Place(Align::BottomLeft, caret.Min() - box.Min(), caret.Size());
  const bool lit = std::fmod(Time::Real() - _caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
  _caretMark->SetColor(lit ? label->GetColor() : kClear);

  // Shifts the label as little as keeps the caret where the label's box is at rest.
  const Axis axis = multiLine ? kVertical : kHorizontal;
  Vec2 position = text.AnchoredPosition();
  const float shift = label->Block().Overflows() ? position[axis] - _labelHome[axis] : 0;
  // With a box from 0 to 100 and the caret at 130 to 133, the shift is held to -130..-33, so 0
  // becomes -33 and the caret ends at the right edge. If the caret then goes back to 50, the range
  // is -50..47 and the label stays put.
  position[axis] = _labelHome[axis] + Clamp(shift, box.Min()[axis] - caret.Min()[axis],
                                            box.Max()[axis] - caret.Max()[axis]);
  text.SetAnchoredPosition(position);
}

}  // namespace hx
