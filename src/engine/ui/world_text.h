#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/drawable.h"
#include "engine/ui/text/text_style.h"

namespace hx {

class TextBlock;
class UiMesh;

/// A text in the 3D scene, in its object's xy plane and readable from -z. The style's size is in
/// world units and its alignment names the point of the text that sits on the object. It never
/// wraps.
class WorldText final : public Drawable {
 public:
  explicit WorldText(std::string_view text = {}, const TextStyle& style = {.size = 1},
                     Color color = kWhite);
  ~WorldText() override;

  const std::string& Text() const { return _text; }
  WorldText& SetText(std::string_view text);
  const TextStyle& Style() const { return _style; }
  WorldText& SetStyle(const TextStyle& style);
  Color GetColor() const { return _color; }
  WorldText& SetColor(Color color);

  void Draw(DrawQueue& queue) override;

 private:
  std::string _text;
  TextStyle _style;
  Color _color;
  bool _meshIsStale = true;
  std::unique_ptr<TextBlock> _block;
  std::unique_ptr<UiMesh> _mesh;
};

}  // namespace hx
