/*
 * Places the children of a grid cell by cell, with a separate shape and start point for the last
 * line so that alignment applies to it alone.
 */
#include "framework/Shared/Ui/Components/CustomGridLayoutGroup.h"

namespace Corvath::Ui {

void CustomGridLayoutGroup::SetCellsVertically() {
  const auto& children = RectChildren();
  const int count = static_cast<int>(children.size());
  const GridShape shape = ComputeShape(ComputeCellCounts());
  // Five cells at three per line leave a last line of 2. Six leave a remainder of 0, which means a
  // full line of 3, not an empty one.
  const int remainder = count % shape.cellsPerLine;
  const int lastLineCells = remainder == 0 ? shape.cellsPerLine : remainder;

  // The last line: a block of only its own cells along the start axis, mirrored within itself.
  GridShape lastShape = shape;
  if (StartAxis() == Axis::Horizontal) {
    lastShape.actualColumns = lastLineCells;
  } else {
    lastShape.actualRows = lastLineCells;
  }
  const engine::Vector2 fullStart = BlockStart(shape.actualColumns, shape.actualRows);
  const engine::Vector2 lastStart = BlockStart(lastShape.actualColumns, lastShape.actualRows);

  for (int i = 0; i < count; ++i) {
    const bool inLastLine = i >= count - lastLineCells;
    int column = 0;
    int row = 0;
    CellOf(i, inLastLine ? lastShape : shape, column, row);
    PlaceInCell(*children[static_cast<std::size_t>(i)], inLastLine ? lastStart : fullStart, column, row);
  }
}

}  // namespace Corvath::Ui
