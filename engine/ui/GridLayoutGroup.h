#pragma once

#include "engine/math/Vector.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places the children in cells of one size, filling lines along the start axis from the start corner.
// The number of columns (or rows) is fixed by the constraint or, when flexible, as many as fit.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Vector2 CellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size) { LayoutRebuilder::SetProperty(*this, cellSize_, size); }
  Vector2 Spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing) { LayoutRebuilder::SetProperty(*this, spacing_, spacing); }
  Corner StartCorner() const { return startCorner_; }
  void SetStartCorner(Corner corner) { LayoutRebuilder::SetProperty(*this, startCorner_, corner); }
  Axis StartAxis() const { return startAxis_; }
  void SetStartAxis(Axis axis) { LayoutRebuilder::SetProperty(*this, startAxis_, axis); }
  Constraint GetConstraint() const { return constraint_; }
  void SetConstraint(Constraint constraint) { LayoutRebuilder::SetProperty(*this, constraint_, constraint); }
  int ConstraintCount() const { return constraintCount_; }
  void SetConstraintCount(int count) { LayoutRebuilder::SetProperty(*this, constraintCount_, count < 1 ? 1 : count); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 protected:
  struct CellCounts {
    int columns = 1;  // cells that fit or are asked for
    int rows = 1;
  };
  struct GridShape {
    int cellsPerLine = 1;  // along the start axis
    int actualColumns = 1;
    int actualRows = 1;
  };
  CellCounts ComputeCellCounts() const;
  GridShape ComputeShape(const CellCounts& counts) const;
  // The cell (column, row) of child `index`, mirrored for the start corner.
  void CellOf(int index, const GridShape& shape, int& column, int& row) const;
  // The offset of a block of `columns` x `rows` cells after padding and alignment.
  Vector2 BlockStart(int columns, int rows) const;
  void PlaceInCell(RectTransform& child, Vector2 start, int column, int row) const;
  // Sets every child's vertical place; derived grids change where lines go.
  virtual void SetCellsVertically();

 private:
  Vector2 cellSize_{100, 100};
  Vector2 spacing_;
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine
