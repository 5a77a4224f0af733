/*
 * Splits pieces, in their given order, into tray rows and works out each piece's centre,
 * visibility and fit scale. Layout drives the work: Rows groups the indices, RowZs sets the height
 * of each row, and GetRowInfo measures a row so that it can be centred. ChooseScale goes through
 * CountRows instead, which refits every row on its own, while Rows reuses the first row's count.
 * The two can therefore differ: widths 3, 3, 8, 8 with usable width 10 and gap 1 count as three
 * rows but are laid out in two.
 */
#include "game/ShapesGame/Rules/TrayRows.h"

#include <algorithm>
#include <limits>

namespace Game::Shapes {
namespace {

bool TooWide(float width, float usableWidth) { return !TrayRows::FitsARow(width, usableWidth); }

// The greatest depth among the pieces, the lowest float for none.
float RowHeight(const std::vector<PieceExtent>& pieces, const std::vector<int>& indices) {
  float height = std::numeric_limits<float>::lowest();
  for (int index : indices) height = std::max(height, pieces[static_cast<std::size_t>(index)].depth);
  return height;
}

// Caps each width at `usableWidth`, so 14 becomes 10 in a usable width of 10; passing the largest
// float returns the widths unchanged.
std::vector<float> Widths(const std::vector<PieceExtent>& pieces, float usableWidth) {
  std::vector<float> widths;
  for (const PieceExtent& piece : pieces) widths.push_back(std::min(piece.width, usableWidth));
  return widths;
}

// The z of every row: one row on the middle line; otherwise the first two centred on the height, the
// third below the second, and every later row below the one before.
std::vector<float> RowZs(const std::vector<PieceExtent>& pieces, const std::vector<std::vector<int>>& rows,
                         const TrayArea& area) {
  const float g = area.betweenFiguresDistance;
  // Returning here also keeps the pooled list below from being empty, which would make h2 the
  // lowest float.
  if (rows.size() == 1) return {area.bottom + area.Height() / 2};
  std::vector<int> later;
  // All rows after the first are pooled, so h2 is the greatest depth in any of them, not just in
  // the second row.
  for (std::size_t r = 1; r < rows.size(); ++r) later.insert(later.end(), rows[r].begin(), rows[r].end());
  const float h1 = RowHeight(pieces, rows[0]);
  const float h2 = RowHeight(pieces, later);
  const float h3 = rows.size() >= 3 ? pieces[static_cast<std::size_t>(later.back())].depth
                                    : std::numeric_limits<float>::lowest();
  std::vector<float> zs;
  // Half the height left over by the first two rows goes above them. With height 10, depths 2 and
  // gap 1 the pair takes 5, so the rows stand at 10 - 2.5 - 1 = 6.5 and 3.5, then 0.5 and -2.5.
  zs.push_back(area.top - (area.Height() - (h1 + g + h2)) / 2 - h1 / 2);
  zs.push_back(zs[0] - h1 / 2 - g - h2 / 2);
  if (rows.size() >= 3) zs.push_back(zs[1] - h2 / 2 - g - h3 / 2);
  while (zs.size() < rows.size()) zs.push_back(zs.back() - h2 - g);
  return zs;
}

}  // namespace

// The comparison is strict: a piece 10 wide does not fit a usable width of 10.
bool TrayRows::FitsARow(float width, float usableWidth) { return width < usableWidth; }

TrayScale TrayRows::ChooseScale(const std::vector<float>& widthsAtTwoRowScale, float usableWidth, float gap) {
  return CountRows(widthsAtTwoRowScale, usableWidth, gap) > 2 ? TrayScale::ThreeRows : TrayScale::TwoRows;
}

RowInfo TrayRows::GetRowInfo(const std::vector<float>& widths, float usableWidth, float gap) {
  RowInfo info;
  for (std::size_t k = 0; k < widths.size(); ++k) {
    // The gap counts only between pieces: 3, 3, 2 with gap 1 runs 3, 7, 10, and 10 is refused at
    // usable width 10, leaving two pieces 7 wide.
    const float candidate = info.FiguresWidth + widths[k] + (k > 0 ? gap : 0.0f);
    if (TooWide(candidate, usableWidth)) {
      // Taking one piece even when it does not fit keeps the amount at least 1 for a non-empty
      // list, which CountRows needs to make progress.
      if (k == 0) return {1, usableWidth};
      break;
    }
    info.FiguresWidth = candidate;
    ++info.FiguresAmount;
  }
  return info;
}

int TrayRows::CountRows(std::vector<float> widths, float usableWidth, float gap) {
  int rows = 0;
  while (!widths.empty()) {
    const int taken = GetRowInfo(widths, usableWidth, gap).FiguresAmount;
    widths.erase(widths.begin(), widths.begin() + taken);
    ++rows;
  }
  return rows;
}

std::vector<std::vector<int>> TrayRows::Rows(const std::vector<float>& widths, float usableWidth, float gap) {
  std::vector<std::vector<int>> rows;
  if (widths.empty()) return rows;
  const int perRow = GetRowInfo(widths, usableWidth, gap).FiguresAmount;
  for (int index = 0; index < static_cast<int>(widths.size()); ++index) {
    const bool alone = TooWide(widths[static_cast<std::size_t>(index)], usableWidth);
    const bool full = !rows.empty() && (static_cast<int>(rows.back().size()) >= perRow ||
                                        TooWide(widths[static_cast<std::size_t>(rows.back().back())], usableWidth));
    // Widths 3, 3, 14, 3 at usable width 10 and gap 1 give rows {0, 1}, {2}, {3}: the wide piece
    // opens a row and also closes it to the next piece.
    if (rows.empty() || full || (alone && !rows.back().empty())) rows.emplace_back();
    rows.back().push_back(index);
  }
  return rows;
}

float TrayRows::NeededHeight(int rowsCount, float rowHeight, float gap) {
  if (rowsCount <= 1) return rowHeight;
  // Each row past the second counts twice, once for itself and once for the equal space left
  // above. Three rows 2 deep with gap 0.5 need 4 * 2 + 3 * 0.5 = 9.5.
  const auto hanging = static_cast<float>(2 * (rowsCount - 2));
  return (2.0f + hanging) * rowHeight + (1.0f + hanging) * gap;
}

std::vector<TrayPlace> TrayRows::Layout(const std::vector<PieceExtent>& pieces, const TrayArea& area) {
  std::vector<TrayPlace> places(pieces.size());
  // RowZs reads the first row, so an empty list must not reach it.
  if (pieces.empty()) return places;
  const float usable = area.UsableWidth();
  const float g = area.betweenFiguresDistance;
  const std::vector<std::vector<int>> rows = Rows(Widths(pieces, std::numeric_limits<float>::max()), usable, g);
  const std::vector<float> fitted = Widths(pieces, usable);
  const std::vector<float> zs = RowZs(pieces, rows, area);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::vector<float> rowWidths;
    for (int index : rows[r]) rowWidths.push_back(fitted[static_cast<std::size_t>(index)]);
    // Centres the row on the full tray width, not the usable one. Two pieces 3 wide with gap 1
    // take 7 of 12, so x starts at 2.5 and the centres fall at 4 and 8.
    float x = area.left + (area.width - GetRowInfo(rowWidths, usable, g).FiguresWidth) / 2;
    float previousHalf = 0;
    for (std::size_t k = 0; k < rows[r].size(); ++k) {
      const auto index = static_cast<std::size_t>(rows[r][k]);
      const float half = fitted[index] / 2;
      x += k == 0 ? half : previousHalf + g + half;
      previousHalf = half;
      const float width = pieces[index].width;
      // The width check keeps a zero-width piece from being a divisor when the usable width is
      // zero or less.
      places[index] = {x, zs[r], true, TooWide(width, usable) && width > 0 ? usable / width : 1.0f};
    }
  }
  if (rows.size() >= 3) places.back().visible = false;
  return places;
}

}  // namespace Game::Shapes
