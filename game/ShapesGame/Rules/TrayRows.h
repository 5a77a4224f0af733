#pragma once

#include <vector>

namespace Game::Shapes {

// How many pieces from the front of a list fit one tray row, and how wide they are together.
struct RowInfo {
  int FiguresAmount = 0;
  float FiguresWidth = 0;

  bool operator==(const RowInfo&) const = default;
};

// The tray rectangle in the x-z plane (z up the screen) and its spacing.
struct TrayArea {
  float left = 0;
  float width = 0;
  float bottom = 0;
  float top = 0;
  float rowXOffset = 0;              // the part of the width left free
  float betweenFiguresDistance = 0;  // between neighbours in a row and between rows

  float Height() const { return top - bottom; }
  float UsableWidth() const { return width - rowXOffset; }
};

// A piece's x and z extents at its tray scale.
struct PieceExtent {
  float width = 0;
  float depth = 0;
};

// One piece's tray place: its centre, whether it shows, and the extra scale that makes a piece wider than
// the usable width fit a row of its own (1 for every other piece).
struct TrayPlace {
  float x = 0;
  float z = 0;
  bool visible = true;
  float fit = 1;
};

// Which of the two tray scales a level's pieces take.
enum class TrayScale { TwoRows, ThreeRows };

// The tray's rules: the tray scale, row fitting, row counting and the layout of the pieces in rows. Every row holds as many
// pieces as the first row of the order takes; the last piece waits hidden while three or more rows are
// needed. A piece too wide for any row takes a row alone, scaled to fit, so that counting always ends.
class TrayRows {
 public:
  static constexpr float TrayY = 1;

  // A piece fits a row when it is narrower than the usable width.
  static bool FitsARow(float width, float usableWidth);
  // The two-row scale, unless the pieces at that scale (their widths in the level's order), each row fitted
  // on its own, need more than two rows.
  static TrayScale ChooseScale(const std::vector<float>& widthsAtTwoRowScale, float usableWidth, float gap);

  // Pieces are taken from the front while the running width (with the gaps) stays below the usable width;
  // a first piece that never fits is taken alone at the usable width.
  static RowInfo GetRowInfo(const std::vector<float>& widths, float usableWidth, float gap);
  // Rows when every row is fitted on its own.
  static int CountRows(std::vector<float> widths, float usableWidth, float gap);
  // The tray places of the pieces in the given order.
  static std::vector<TrayPlace> Layout(const std::vector<PieceExtent>& pieces, const TrayArea& area);
  // The rows the layout makes: the pieces' indices, row by row.
  static std::vector<std::vector<int>> Rows(const std::vector<float>& widths, float usableWidth, float gap);
  // The tray height that `rowsCount` rows of pieces, each `rowHeight` deep, need to stay inside the tray as
  // the layout places them: the first two rows are centred on the tray, so every later row hangs below them
  // by as much room as it leaves empty above.
  static float NeededHeight(int rowsCount, float rowHeight, float gap);
};

}  // namespace Game::Shapes
