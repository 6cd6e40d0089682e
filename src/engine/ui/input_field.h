#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace hx {

enum class Key;

/// An editable text. A click starts editing; Enter, Escape or a press elsewhere ends it.
class InputField : public Control {
 public:
  /// Which characters can be typed.
  enum class Content { Any, Integer, Decimal };

  const std::string& Text() const { return _text; }
  /// Raises `onValueChanged` if that is a change.
  void SetText(std::string_view text);
  void SetTextSilently(std::string_view text);

  bool IsEditing() const { return _editing; }
  void BeginEditing();
  void EndEditing();

  /// Shows the text, and is moved to keep the caret in view: let it fill a parent with a
  /// `RectMask`.
  Ref<Label> label;
  /// Optional: active while the text is empty.
  Ref<Object> placeholder;
  Content content = Content::Any;
  bool readOnly = false;
  /// Whether the text wraps and Enter starts a new line.
  bool multiLine = false;
  /// In characters; 0 for no limit.
  int characterLimit = 0;

  Event<const std::string&> onValueChanged;
  /// Escape first puts back the text from before the edit.
  Event<const std::string&> onEndEdit;

  /// Where pasted text comes from; the host sets it.
  static void SetClipboardReader(Callback<std::string()> reader);

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnPointerClick(PointerEvent& event) override;

 private:
  void Change(const std::string& text, size_t caret);
  void Insert(std::string_view typed);
  bool Accepts(char32_t character, std::string_view text, size_t at) const;
  void HandleKey(Key key);
  void Erase(size_t from, size_t to);
  void ShowCaret();

  std::string _text;
  std::string _textBeforeEdit;
  size_t _caret = 0;
  double _caretMovedAt = 0;
  bool _editing = false;
  Ref<Graphic> _caretMark;
  Vec2 _labelHome{0};
};

}  // namespace hx
