#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace Game::Shapes {

struct MatrixCoordinate {
  MatrixCoordinate(int x, int y) : X(x), Y(y) {}
  int X;
  int Y;
};

// The contract of a board's occupancy: full rows and columns, moves, and whether a form still fits.
class IFieldState {
 public:
  using BoolGrid = std::vector<std::vector<bool>>;
  using IntGrid = std::vector<std::vector<int>>;

  // Virtual because FieldStateProvider returns the state as a unique_ptr to this interface, and
  // deleting it must reach the derived class.
  virtual ~IFieldState() = default;
  virtual int FieldSize() const = 0;
  // A pointer, so that null can mean no matrix. It looks into the state, so keep the state alive
  // while using it.
  virtual const BoolGrid* FillingMatrix() const = 0;
  virtual void SetFillingMatrix(BoolGrid matrix) = 0;
  virtual engine::Vector2 GetCubeCoordsFromMatrixCoords(MatrixCoordinate matrixCoords) const = 0;
  virtual BoolGrid TryDoMove(const std::vector<engine::Vector2>& coordinates) = 0;
  virtual std::vector<int> GetFullRowsIndexes() const = 0;
  virtual std::vector<int> GetFullRowsIndexes(const BoolGrid& fieldMatrix) const = 0;
  virtual std::vector<int> GetFullColumnsIndexes() const = 0;
  virtual std::vector<int> GetFullColumnsIndexes(const BoolGrid& fieldMatrix) const = 0;
  // Takes the layout of FigureForm::Matrix(): rows from the bottom, columns from the left, 1 for a
  // filled cell.
  virtual bool CanFigureBePut(const IntGrid& figureMatrix) const = 0;
  virtual void ClearFullFieldParts() = 0;
  virtual void UpdateField(const std::vector<engine::Vector2>& coordinates) = 0;
  virtual void ShowMatrix() const = 0;
  virtual void Clear() = 0;
};

// The only field state: every query answers with nothing (no full rows, no fitting place, no change).
class DefaultFieldState final : public IFieldState {
 public:
  int FieldSize() const override { return 0; }
  // Null until a matrix has been set; the flag tells an empty matrix that was set from none at
  // all.
  const BoolGrid* FillingMatrix() const override { return hasMatrix_ ? &matrix_ : nullptr; }
  // The matrix can be read back through FillingMatrix but has no influence on the other answers.
  void SetFillingMatrix(BoolGrid matrix) override {
    matrix_ = std::move(matrix);
    hasMatrix_ = true;
  }
  engine::Vector2 GetCubeCoordsFromMatrixCoords(MatrixCoordinate) const override { return {0, 0}; }
  BoolGrid TryDoMove(const std::vector<engine::Vector2>&) override { return {}; }
  std::vector<int> GetFullRowsIndexes() const override { return {}; }
  std::vector<int> GetFullRowsIndexes(const BoolGrid&) const override { return {}; }
  std::vector<int> GetFullColumnsIndexes() const override { return {}; }
  std::vector<int> GetFullColumnsIndexes(const BoolGrid&) const override { return {}; }
  // False even for a single cell, so a Disableable piece that asks here is greyed.
  bool CanFigureBePut(const IntGrid&) const override { return false; }
  void ClearFullFieldParts() override {}
  void UpdateField(const std::vector<engine::Vector2>&) override {}
  void ShowMatrix() const override {}
  void Clear() override {}

 private:
  BoolGrid matrix_;
  bool hasMatrix_ = false;
};

}  // namespace Game::Shapes
