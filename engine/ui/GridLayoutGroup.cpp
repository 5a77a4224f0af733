/*
 * Arranges children in equal cells in the passes of a layout group. The calculate methods report
 * the size the grid asks for, the horizontal pass sizes the children, and the vertical pass places
 * them on both axes. Placement goes from the cell counts that fit or are fixed, to the shape the
 * children really fill, to the start of that block, to a cell per child.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Rounds up so that a partly filled line counts: 7 children at 3 per line give (7 + 2) / 3 = 3
// lines.
int CeilDiv(int count, int per) { return per <= 0 ? count : (count + per - 1) / per; }

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int count = static_cast<int>(RectChildren().size());
  int minColumns = 1;
  int preferredColumns = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(count, constraintCount_);
  } else {
    // Prefers a roughly square grid: 10 children give a root of about 3.16, so 4 columns. The
    // minimum stays at one column.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  const float padding = Padding().Horizontal();
  // Spacing lies only between cells, so one is taken off again: 3 columns of 100 with spacing 10
  // and no padding give 330 - 10 = 320.
  auto width = [&](int columns) { return padding + (cellSize_.x + spacing_.x) * static_cast<float>(columns) - spacing_.x; };
  SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int count = static_cast<int>(RectChildren().size());
  int minRows = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = CeilDiv(count, constraintCount_);
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    // The column count is read from the current rectangle, so the width must be settled before
    // this runs or the height will be for the wrong number of rows.
    minRows = CeilDiv(count, ComputeCellCounts().columns);
  }
  const float height = Padding().Vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
  SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
  for (RectTransform* child : RectChildren()) {
    // Both anchors on one point keep the child from stretching with its parent, so the cell size
    // can be set directly.
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta(cellSize_);
  }
}

void GridLayoutGroup::SetLayoutVertical() { SetCellsVertically(); }

GridLayoutGroup::CellCounts GridLayoutGroup::ComputeCellCounts() const {
  const int count = static_cast<int>(RectChildren().size());
  const Vector2 size = Rect().Size();
  CellCounts counts;
  auto fitting = [](float space, float cell, float spacing) {
    if (cell + spacing <= 0) return INT_MAX;
    // One spacing is added because the last cell needs none after it: 320 pixels hold (320 + 10) /
    // 110 = 3 cells of 100. The small extra keeps float rounding from losing a cell that fits
    // exactly, and at least one cell is reported however small the space.
    return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
  };
  if (constraint_ == Constraint::FixedColumnCount) {
    counts.columns = constraintCount_;
    if (count > counts.columns) counts.rows = CeilDiv(count, counts.columns);
  } else if (constraint_ == Constraint::FixedRowCount) {
    counts.rows = constraintCount_;
    if (count > counts.rows) counts.columns = CeilDiv(count, counts.rows);
  } else {
    counts.columns = fitting(size.x - Padding().Horizontal(), cellSize_.x, spacing_.x);
    counts.rows = fitting(size.y - Padding().Vertical(), cellSize_.y, spacing_.y);
  }
  return counts;
}

GridLayoutGroup::GridShape GridLayoutGroup::ComputeShape(const CellCounts& counts) const {
  // Counts at least one child, so the upper bounds of the clamps below do not fall under their
  // lower bound of 1 in an empty grid.
  const int count = std::max(1, static_cast<int>(RectChildren().size()));
  GridShape shape;
  if (startAxis_ == Axis::Horizontal) {
    shape.cellsPerLine = counts.columns;
    // Limited to what the children fill: with room for 5 columns and 3 children the block is 3
    // wide, and alignment works on that width.
    shape.actualColumns = std::clamp(counts.columns, 1, count);
    shape.actualRows = std::clamp(counts.rows, 1, CeilDiv(count, shape.cellsPerLine));
  } else {
    shape.cellsPerLine = counts.rows;
    shape.actualRows = std::clamp(counts.rows, 1, count);
    shape.actualColumns = std::clamp(counts.columns, 1, CeilDiv(count, shape.cellsPerLine));
  }
  return shape;
}

void GridLayoutGroup::CellOf(int index, const GridShape& shape, int& column, int& row) const {
  if (startAxis_ == Axis::Horizontal) {
    column = index % shape.cellsPerLine;
    row = index / shape.cellsPerLine;
  } else {
    column = index / shape.cellsPerLine;
    row = index % shape.cellsPerLine;
  }
  const int corner = static_cast<int>(startCorner_);
  // Relies on the values of Corner: odd ones are on the right, 2 and 3 at the bottom. In a block
  // of 3 columns, column 0 becomes 2 from a right corner.
  if (corner % 2 == 1) column = shape.actualColumns - 1 - column;
  if (corner / 2 == 1) row = shape.actualRows - 1 - row;
}

Vector2 GridLayoutGroup::BlockStart(int columns, int rows) const {
  const float width = static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * spacing_.x;
  const float height = static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y;
  return {StartOffset(0, width), StartOffset(1, height)};
}

void GridLayoutGroup::PlaceInCell(RectTransform& child, Vector2 start, int column, int row) const {
  SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(column), cellSize_.x);
  SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(row), cellSize_.y);
}

void GridLayoutGroup::SetCellsVertically() {
  const GridShape shape = ComputeShape(ComputeCellCounts());
  // Must use the actual counts, the same ones CellOf mirrors within, or the cells would be shifted
  // against the aligned block.
  const Vector2 start = BlockStart(shape.actualColumns, shape.actualRows);
  const auto& children = RectChildren();
  for (std::size_t i = 0; i < children.size(); ++i) {
    int column = 0;
    int row = 0;
    CellOf(static_cast<int>(i), shape, column, row);
    PlaceInCell(*children[i], start, column, row);
  }
}

}  // namespace engine
