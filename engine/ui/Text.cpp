/*
 * Turns a label's markup and style into coloured runs and works out the size the label would like
 * to have. Measure splits the runs into lines, asks the installed measurer for each piece and
 * caches the total, which both preferred sizes then read. The cache is dropped by the property
 * setters and ignored once another measurer is installed.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextMeasurer.h"

namespace engine {
namespace {

struct LineMetrics {
  float width = 0;
  float height = 0;
};

// Splits the runs at line breaks and measures each line.
std::vector<LineMetrics> MeasureLines(const std::vector<TextRun>& runs, float baseSize) {
  const ITextMeasurer& measurer = TextMeasurer::Get();
  // Starts with one line, so the result is never empty and Measure may take the front line even
  // for an empty text.
  std::vector<LineMetrics> lines(1);
  for (const TextRun& run : runs) {
    std::string_view rest = run.text;
    while (true) {
      const auto lineBreak = rest.find('\n');
      LineMetrics& line = lines.back();
      // A run continues the line the previous one ended on: "ab\ncd" followed by "e" gives the
      // lines "ab" and "cde".
      line.width += measurer.LineWidth(rest.substr(0, lineBreak), run.size, run.bold);
      // The tallest run decides the height of a mixed line.
      line.height = std::max(line.height, measurer.LineHeight(run.size));
      if (lineBreak == std::string_view::npos) break;
      rest.remove_prefix(lineBreak + 1);
      lines.emplace_back();
    }
  }
  for (LineMetrics& line : lines) {
    // An empty text has no runs to give a height, so its line gets that of the label's own font
    // size.
    if (line.height == 0) line.height = measurer.LineHeight(baseSize);
  }
  return lines;
}

}  // namespace

void Text::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(*this); }
void Text::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(*this); }

void Text::SetResizeTextRange(int minSize, int maxSize) {
  // Sorted, so the arguments may come in either order: (40, 10) is stored as 10 to 40.
  bestFitMin_ = std::min(minSize, maxSize);
  bestFitMax_ = std::max(minSize, maxSize);
}

std::vector<TextRun> Text::Runs() const {
  const bool bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
  const bool italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
  const Color color = EffectiveColor();
  const auto size = static_cast<float>(fontSize_);
  if (text_.empty()) return {};
  if (!richText_) return {{text_, color, size, bold, italic}};
  std::vector<TextRun> runs = RichText::Parse(text_, TextStyle{color, size, bold, italic});
  // Colours from tags still take the tint and fade with the label's alpha and its canvas groups.
  const float alphaFactor = GetColor().a * Tint().a * CanvasGroup::AlphaFor(GetGameObject());
  for (TextRun& run : runs) {
    // Runs in the effective colour already carry tint and fade; applying them again would darken
    // and fade the run twice.
    if (run.color == color) continue;
    // A tag alpha of 1 with label alpha 0.5, tint alpha 1 and group alpha 0.5 ends at 0.25.
    const float alpha = run.color.a * alphaFactor;
    run.color = run.color * Tint();
    run.color.a = alpha;
  }
  return runs;
}

std::string Text::DisplayedText() const { return richText_ ? RichText::StripTags(text_) : text_; }

const Text::Measured& Text::Measure() const {
  if (measured_ && measured_->measurer == TextMeasurer::Generation()) return *measured_;
  const auto lines = MeasureLines(Runs(), static_cast<float>(fontSize_));
  Measured measured{TextMeasurer::Generation(), 0, lines.front().height};
  for (const LineMetrics& line : lines) measured.width = std::max(measured.width, line.width);
  // Spacing scales the lines after the first: three lines of 40 at spacing 1.5 give 40 + 60 + 60 =
  // 160.
  for (std::size_t i = 1; i < lines.size(); ++i) measured.height += lines[i].height * lineSpacing_;
  return measured_.emplace(measured);
}

float Text::PreferredWidth() const { return Measure().width; }

float Text::PreferredHeight() const { return Measure().height; }

}  // namespace engine
