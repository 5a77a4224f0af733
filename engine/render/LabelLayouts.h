#pragma once

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/TextRenderer.h"
#include "engine/ui/Text.h"

namespace engine {

// The laid-out pieces of each label drawn, kept while the label's text, style, colour, box size and
// canvas scale stay the same: an unchanged label costs no parsing, shaping or rasterising. A label whose
// face cannot be opened shows the placeholder, and the failure is logged once. Main thread only.
class LabelLayouts {
 public:
  explicit LabelLayouts(TextRenderer& text);

  // The label's pieces in a box of `size` screen pixels at the canvas `scale`; `color` is the label's
  // effective colour.
  const std::vector<TextPiece>& Of(const Text& text, float scale, Vector2 size, Color color);
  // Forgets the labels not asked for since the last call.
  void Sweep();

  // How many times a label was laid out (again).
  std::size_t LayoutCount() const { return layoutCount_; }

 private:
  // What the pieces of a label depend on.
  struct Inputs {
    std::string text;
    std::string font;
    bool richText = false;
    int fontSize = 0;
    Text::FontStyle fontStyle = Text::FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 0;
    Text::HorizontalOverflow horizontalOverflow = Text::HorizontalOverflow::Wrap;
    bool bestFit = false;
    int bestFitMin = 0;
    int bestFitMax = 0;
    Color color;
    float scale = 0;
    Vector2 size;

    bool Match(const Text& label, float atScale, Vector2 inSize, Color inColor) const;
    void Take(const Text& label, float atScale, Vector2 inSize, Color inColor);
  };
  struct Entry {
    Inputs inputs;
    std::vector<TextPiece> pieces;
    bool used = false;
  };
  void Lay(const Text& text, float scale, Vector2 size, std::vector<TextPiece>& pieces);

  TextRenderer& text_;
  std::shared_ptr<const FrameBuffer> placeholder_;
  std::set<std::string> reported_;
  std::unordered_map<const Text*, Entry> entries_;
  std::size_t layoutCount_ = 0;
};

}  // namespace engine
