/*
 * Turns labels into positioned pieces and keeps the result for each label, keyed by the label's
 * address. A request compares the label with a snapshot of the inputs last laid out; only a
 * difference leads to a new snapshot and a new layout by the text renderer. Best fit searches for
 * a font size before that layout. Each request also marks its entry as used, and a sweep drops the
 * unmarked entries and clears the marks for the next round.
 */
#include "engine/render/LabelLayouts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {
namespace {

const Logger kLog{"Text"};

// BlockStyleOf splits the anchor number into a row and a column, which needs three rows of three,
// ending at 8.
static_assert(static_cast<int>(TextAnchor::LowerRight) == 8);

TextBlockStyle BlockStyleOf(const Text& text) {
  TextBlockStyle style;
  // Anchor 8 gives column 8 % 3 = 2 and row 8 / 3 = 2, so both alignment enums must number their
  // values in the anchor's order.
  style.horizontal = static_cast<HorizontalAlignment>(static_cast<int>(text.Alignment()) % 3);
  style.vertical = static_cast<VerticalAlignment>(static_cast<int>(text.Alignment()) / 3);
  style.wrap = text.GetHorizontalOverflow() == Text::HorizontalOverflow::Wrap;
  style.lineSpacing = text.LineSpacing();
  return style;
}

std::vector<StyledRun> StyledRuns(const std::vector<TextRun>& runs, float scale) {
  std::vector<StyledRun> styled;
  styled.reserve(runs.size());
  for (const TextRun& run : runs) {
    // A small label on a small canvas could round to size 0: size 1 at scale 0.3 does, and is
    // raised to 1.
    styled.push_back({run.text, run.color, run.bold, std::max(1, static_cast<int>(std::lround(run.size * scale)))});
  }
  return styled;
}

// Best fit: the largest font size in the label's range (scaled to the screen) whose text fits the box.
std::vector<StyledRun> BestFit(const Text& text, const std::vector<TextRun>& runs, float scale, Vector2 box,
                               const TextBlockStyle& style, TextRenderer& renderer) {
  const float base = static_cast<float>(std::max(text.FontSize(), 1));
  auto at = [&](int size) {
    std::vector<TextRun> resized = runs;
    // Runs with their own size keep their proportion: with a base of 40, a run of 60 tried at size
    // 20 becomes 60 / 40 * 20 = 30.
    for (TextRun& run : resized) run.size = run.size / base * static_cast<float>(size);
    return StyledRuns(resized, scale);
  };
  auto fits = [&](const std::vector<StyledRun>& styled) {
    const Vector2 size = renderer.Measure(styled, style, style.wrap ? box.x : 0);
    return size.y <= box.y + 0.5f && size.x <= box.x + 0.5f;
  };
  int low = text.ResizeTextMinSize();
  int high = text.ResizeTextMaxSize();
  // The search relies on a larger size not fitting once a smaller one fails. The middle is rounded
  // up so that the range shrinks: for 10 and 11, rounding down would try 10 again and again. When
  // nothing fits, the minimum is used anyway.
  while (low < high) {
    const int middle = (low + high + 1) / 2;
    if (fits(at(middle))) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return at(low);
}

}  // namespace

LabelLayouts::LabelLayouts(TextRenderer& text) : text_(text), placeholder_(SpriteLibrary::MakePlaceholder().texture) {}

// Compares the same fields that Take copies. A new property that affects the layout must go into
// both, or a label keeps its old pieces.
bool LabelLayouts::Inputs::Match(const Text& label, float atScale, Vector2 inSize, Color inColor) const {
  return text == label.GetText() && font == label.Font() && richText == label.SupportRichText() &&
         fontSize == label.FontSize() && fontStyle == label.GetFontStyle() && alignment == label.Alignment() &&
         lineSpacing == label.LineSpacing() && horizontalOverflow == label.GetHorizontalOverflow() &&
         bestFit == label.ResizeTextForBestFit() && bestFitMin == label.ResizeTextMinSize() &&
         bestFitMax == label.ResizeTextMaxSize() && color == inColor && scale == atScale &&
         size == inSize;
}

void LabelLayouts::Inputs::Take(const Text& label, float atScale, Vector2 inSize, Color inColor) {
  text = label.GetText();
  font = label.Font();
  richText = label.SupportRichText();
  fontSize = label.FontSize();
  fontStyle = label.GetFontStyle();
  alignment = label.Alignment();
  lineSpacing = label.LineSpacing();
  horizontalOverflow = label.GetHorizontalOverflow();
  bestFit = label.ResizeTextForBestFit();
  bestFitMin = label.ResizeTextMinSize();
  bestFitMax = label.ResizeTextMaxSize();
  color = inColor;
  scale = atScale;
  size = inSize;
}

const std::vector<TextPiece>& LabelLayouts::Of(const Text& text, float scale, Vector2 size, Color color) {
  // The map's references survive growth, so the pieces returned stay valid until this label is
  // laid out again or swept away.
  Entry& entry = entries_[&text];
  entry.used = true;
  if (!entry.inputs.Match(text, scale, size, color)) {
    // Taken before the layout, so a label whose face fails is not tried again until one of its
    // inputs changes.
    entry.inputs.Take(text, scale, size, color);
    Lay(text, scale, size, entry.pieces);
  }
  return entry.pieces;
}

void LabelLayouts::Lay(const Text& text, float scale, Vector2 size, std::vector<TextPiece>& pieces) {
  ++layoutCount_;
  pieces.clear();
  const std::vector<TextRun> runs = text.Runs();
  if (runs.empty()) return;
  const TextBlockStyle style = BlockStyleOf(text);
  try {
    const std::vector<StyledRun> styled =
        text.ResizeTextForBestFit() ? BestFit(text, runs, scale, size, style, text_) : StyledRuns(runs, scale);
    text_.Lay(styled, size, style, pieces);
  } catch (const FontError& error) {
    // The set holds messages, not labels, so several labels failing with the same message log it
    // once.
    if (reported_.insert(error.what()).second) kLog.Error(std::string(error.what()) + "; drawing a placeholder");
    pieces.assign(1, {placeholder_, {0, 0}, Color::White()});
  }
}

void LabelLayouts::Sweep() {
  // The marks are cleared after the removal; the other way round, every entry would be dropped.
  std::erase_if(entries_, [](const auto& entry) { return !entry.second.used; });
  for (auto& [label, entry] : entries_) entry.used = false;
}

}  // namespace engine
