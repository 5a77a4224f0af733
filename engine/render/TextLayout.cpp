/*
 * Sets styled text into lines and gives each stretch a position in the block. LayOutText has Split
 * cut the runs into measured words, spaces and breaks, lets a LineBuilder fill lines from them
 * greedily, then aligns the lines and joins neighbouring pieces into segments. Pieces refer to
 * their run by index, so the runs must stay unchanged until the layout is done.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

// A word, a run of spaces, or a line break, of one run.
struct Piece {
  std::size_t run;
  std::string text;
  bool space;
  bool lineBreak;
  int width;
};

struct Line {
  std::vector<Piece> pieces;
  float width = 0;  // without trailing spaces
  int ascent = 0;
  int height = 0;
};

// A word that continues in the next run becomes two pieces, so a line may break between them.
std::vector<Piece> Split(const std::vector<StyledRun>& runs, FontMetrics& metrics) {
  std::vector<Piece> pieces;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const StyledRun& run = runs[r];
    std::size_t at = 0;
    while (at < run.text.size()) {
      if (run.text[at] == '\n') {
        pieces.push_back({r, "", false, true, 0});
        ++at;
        continue;
      }
      const bool space = run.text[at] == ' ';
      std::size_t end = at;
      while (end < run.text.size() && run.text[end] != '\n' && (run.text[end] == ' ') == space) ++end;
      std::string text = run.text.substr(at, end - at);
      const int width = metrics.Width(text, run.size, run.bold);
      pieces.push_back({r, std::move(text), space, false, width});
      at = end;
    }
  }
  return pieces;
}

class LineBuilder {
 public:
  LineBuilder(const std::vector<StyledRun>& runs, FontMetrics& metrics, float maxWidth)
      : runs_(runs), metrics_(metrics), maxWidth_(maxWidth) {}

  std::vector<Line> Build(const std::vector<Piece>& pieces) {
    for (const Piece& piece : pieces) Add(piece);
    // A trailing '\n' leaves an empty last line, so "a\n" gives two lines, and text without pieces
    // still gives one.
    if (!current_.pieces.empty() || lines_.empty() || endedWithBreak_) Finish();
    return std::move(lines_);
  }

 private:
  void Add(const Piece& piece) {
    endedWithBreak_ = false;
    lastRun_ = piece.run;
    if (piece.lineBreak) {
      Measure(piece.run);
      Finish();
      endedWithBreak_ = true;
      return;
    }
    if (piece.space && current_.pieces.empty() && wrapped_) return;  // a wrapped line starts at its word
    // The pen counts the spaces before the word: at width 40, a pen at 40 plus a 25 px word makes
    // 65 and wraps. A line's first piece is exempt, or an over-wide word would leave an empty line
    // above it.
    if (!piece.space && !current_.pieces.empty() && penX_ + piece.width > maxWidth_ + 0.5f) {
      Finish();
      wrapped_ = true;
    }
    current_.pieces.push_back(piece);
    penX_ += piece.width;
    // Only words move the width on, so trailing spaces do not shift centred or right-aligned
    // lines.
    if (!piece.space) current_.width = penX_;
    Measure(piece.run);
  }

  void Measure(std::size_t run) {
    const StyledRun& style = runs_[run];
    current_.ascent = std::max(current_.ascent, metrics_.Ascent(style.size, style.bold));
    current_.height = std::max(current_.height, metrics_.LineHeight(style.size, style.bold));
  }

  void Finish() {
    // With no pieces at all lastRun_ is still 0, so this needs at least one run; LayOutText
    // returns early on none.
    if (current_.height == 0) Measure(lastRun_);  // an empty line is as tall as the text before it
    lines_.push_back(std::move(current_));
    current_ = {};
    penX_ = 0;
    wrapped_ = false;
  }

  const std::vector<StyledRun>& runs_;
  FontMetrics& metrics_;
  float maxWidth_;
  std::vector<Line> lines_;
  Line current_;
  float penX_ = 0;
  bool wrapped_ = false;
  bool endedWithBreak_ = false;
  std::size_t lastRun_ = 0;
};

// Relies on both alignment enums counting start, middle, end from 0. Text larger than the box
// makes `free` negative: centred it sticks out on both sides, end-aligned at the start.
float AlignOffset(float free, int alignment) { return alignment == 0 ? 0 : alignment == 1 ? free / 2 : free; }

}  // namespace

TextLayout LayOutText(const std::vector<StyledRun>& runs, const TextBlockStyle& style, float boxWidth,
                      float boxHeight, FontMetrics& metrics) {
  TextLayout layout;
  if (runs.empty()) return layout;
  const float maxWidth = style.wrap && boxWidth > 0 ? boxWidth : 1e30f;
  const std::vector<Line> lines = LineBuilder(runs, metrics, maxWidth).Build(Split(runs, metrics));

  float totalHeight = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Spacing counts between lines, not below the last: two 12 px lines at 1.5 make 18 + 12 = 30.
    totalHeight += i + 1 < lines.size() ? lines[i].height * style.lineSpacing : lines[i].height;
    layout.width = std::max(layout.width, lines[i].width);
  }
  layout.height = totalHeight;

  float top = AlignOffset(boxHeight - totalHeight, static_cast<int>(style.vertical));
  for (const Line& line : lines) {
    float x = AlignOffset(boxWidth - line.width, static_cast<int>(style.horizontal));
    for (const Piece& piece : line.pieces) {
      const StyledRun& run = runs[piece.run];
      const float y = top + line.ascent - metrics.Ascent(run.size, run.bold);
      // Neighbouring pieces of one run become one segment, drawn in one go.
      if (!layout.segments.empty() && layout.segments.back().run == piece.run && layout.segments.back().y == y &&
          &piece != &line.pieces.front()) {
        layout.segments.back().text += piece.text;
      } else {
        layout.segments.push_back({piece.run, piece.text, x, y});
      }
      x += piece.width;
    }
    top += line.height * style.lineSpacing;
  }
  return layout;
}

}  // namespace engine
