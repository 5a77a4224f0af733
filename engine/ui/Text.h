#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElementInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A label. With rich text on (the default) the markup of RichText styles parts of it. Its preferred size
// comes from the installed text measurer, so layouts and size fitters can follow the content; it is
// measured once for each change of what it depends on, and such a change marks the label's layout.
class Text : public Graphic, public ILayoutElement {
 public:
  enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
  enum class HorizontalOverflow { Wrap, Overflow };
  enum class VerticalOverflow { Truncate, Overflow };

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { SetMeasuredProperty(text_, std::move(text)); }
  bool SupportRichText() const { return richText_; }
  void SetSupportRichText(bool rich) { SetMeasuredProperty(richText_, rich); }
  // Empty: the renderer's default font.
  const std::string& Font() const { return font_; }
  void SetFont(std::string font) { SetMeasuredProperty(font_, std::move(font)); }
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size) { SetMeasuredProperty(fontSize_, size); }
  FontStyle GetFontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style) { SetMeasuredProperty(fontStyle_, style); }
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing) { SetMeasuredProperty(lineSpacing_, spacing); }
  HorizontalOverflow GetHorizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalOverflow overflow) { horizontalOverflow_ = overflow; }
  VerticalOverflow GetVerticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalOverflow overflow) { verticalOverflow_ = overflow; }
  // Best fit: the renderer shrinks or grows the font between the two sizes to fit the rectangle.
  bool ResizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool fit) { bestFit_ = fit; }
  int ResizeTextMinSize() const { return bestFitMin_; }
  int ResizeTextMaxSize() const { return bestFitMax_; }
  void SetResizeTextRange(int minSize, int maxSize);

  // What to draw: the text in styled runs (one run of the whole text when rich text is off), with the
  // effective colour; a "\n" in a run breaks the line.
  std::vector<TextRun> Runs() const;
  // The text as shown, without markup.
  std::string DisplayedText() const;

  float PreferredWidth() const override;
  float PreferredHeight() const override;
  float MinWidth() const override { return 0; }
  float MinHeight() const override { return 0; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Measured {
    std::uint64_t measurer = 0;  // the generation of the text measurer that measured it
    float width = 0;
    float height = 0;
  };
  const Measured& Measure() const;
  template <class T, class V>
  void SetMeasuredProperty(T& field, V&& value);

  std::string text_;
  std::string font_;
  bool richText_ = true;
  int fontSize_ = 36;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1;
  HorizontalOverflow horizontalOverflow_ = HorizontalOverflow::Wrap;
  VerticalOverflow verticalOverflow_ = VerticalOverflow::Truncate;
  bool bestFit_ = false;
  int bestFitMin_ = 10;
  int bestFitMax_ = 40;
  mutable std::optional<Measured> measured_;
};

template <class T, class V>
void Text::SetMeasuredProperty(T& field, V&& value) {
  if (LayoutRebuilder::SetProperty(*this, field, std::forward<V>(value))) measured_.reset();
}

}  // namespace engine
