#pragma once

namespace Game::Shapes {

class Figure;

// The pieces' floating score labels of the score system; resolved when it is bound, off otherwise.
class IFigureScoreLabels {
 public:
  virtual ~IFigureScoreLabels() = default;
  // Whether the score system is active, so the labels float up in the win wave.
  virtual bool LabelsFloatUp() const = 0;
  virtual void FloatUp(Figure& figure) = 0;
};

}  // namespace Game::Shapes
