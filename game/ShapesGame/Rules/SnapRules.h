#pragma once

#include <optional>
#include <vector>

namespace Game::Shapes {

// A world point or offset: x across the board, y toward the camera, z up the board.
struct Point3 {
  float x = 0;
  float y = 0;
  float z = 0;

  bool operator==(const Point3&) const = default;
  Point3 operator+(Point3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  Point3 operator-(Point3 other) const { return {x - other.x, y - other.y, z - other.z}; }
};

// Answers whether a board cell lies straight below a point: the downward ray on the grid layer in the
// game, a set of cells in tests.
class ICellBelow {
 public:
  virtual ~ICellBelow() = default;
  virtual bool HasCellBelow(Point3 point) const = 0;
};

// One candidate place of a dropped piece: every position moved by one lattice offset.
struct FigureSnapState {
  Point3 FigurePosition;
  std::vector<Point3> CubePositions;
  bool CanBePutInHole = false;
  Point3 cubesRootPosition;

  // S: how far the first cube stands off its cell centre (y is 0).
  Point3 GetSnappedVector(bool isRowsOdd, bool isColumnsOdd) const;
  Point3 GetFigureSnappedPosition(bool isRowsOdd, bool isColumnsOdd) const {
    return FigurePosition - GetSnappedVector(isRowsOdd, isColumnsOdd);
  }
  Point3 GetCubesRootSnappedPosition(bool isRowsOdd, bool isColumnsOdd) const {
    return cubesRootPosition - GetSnappedVector(isRowsOdd, isColumnsOdd);
  }
};

// Where the pieces of the figure stand before a drop: the piece, its cubes root and its cubes.
struct FigurePlacement {
  Point3 figurePosition;
  Point3 cubesRootPosition;
  std::vector<Point3> cubePositions;
};

// The square lattice of offsets tried around a released piece, and the alignment of a place to the
// board's cell centres (whole numbers along an odd axis, halves along an even one).
class SnapLattice {
 public:
  // count points per axis, `offset` apart; an even count is raised by one so the lattice stays centred.
  SnapLattice(float offset, int count);

  int Count() const { return count_; }
  // Entry i * n + j is (b + a*i, 0, b + a*j) with b = -a * (n div 2).
  const std::vector<Point3>& Offsets() const { return offsets_; }

  // Every candidate in lattice order, each told whether all its cubes have a cell below.
  std::vector<FigureSnapState> Candidates(const FigurePlacement& placement, const ICellBelow& cells) const;
  // The fitting candidate nearest the piece (distance in single precision, lattice order on ties); none
  // when no offset brings every cube over a cell.
  std::optional<FigureSnapState> ChooseCandidate(const FigurePlacement& placement, const ICellBelow& cells) const;

  // The nearest whole number, an exact half to the even neighbour.
  static float RoundedNumber(float number);
  // The nearest k + 0.5; a whole number goes to the half whose lower whole number is even.
  static float SnappedNumber(float number);
  // S of a cube at `position`: what takes it onto the centre of its cell.
  static Point3 SnappedVector(Point3 position, bool isRowsOdd, bool isColumnsOdd);

 private:
  float offset_;
  int count_;
  std::vector<Point3> offsets_;
};

// A piece stands on its solved place when its x and z each lie less than 0.01 from it; y is not compared.
bool IsOnGatheredPosition(Point3 current, Point3 gathered);

}  // namespace Game::Shapes
