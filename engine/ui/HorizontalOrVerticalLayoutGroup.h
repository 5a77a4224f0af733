#pragma once

#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places the children in a row (horizontal) or a column (vertical), `spacing` apart. Along an axis where
// it controls the child size a child gets its min to preferred size as room allows, plus a share of the
// remaining room by flexible size (force expand counts every child as flexible at least 1); otherwise the
// child keeps its size and only moves.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { LayoutRebuilder::SetProperty(*this, spacing_, spacing); }
  bool ChildForceExpandWidth() const { return forceExpand_[0]; }
  void SetChildForceExpandWidth(bool expand) { LayoutRebuilder::SetProperty(*this, forceExpand_[0], expand); }
  bool ChildForceExpandHeight() const { return forceExpand_[1]; }
  void SetChildForceExpandHeight(bool expand) { LayoutRebuilder::SetProperty(*this, forceExpand_[1], expand); }
  bool ChildControlWidth() const { return controlSize_[0]; }
  void SetChildControlWidth(bool control) { LayoutRebuilder::SetProperty(*this, controlSize_[0], control); }
  bool ChildControlHeight() const { return controlSize_[1]; }
  void SetChildControlHeight(bool control) { LayoutRebuilder::SetProperty(*this, controlSize_[1], control); }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override { CalculateAlongAxis(1); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

 private:
  struct ChildSizes {
    float min;
    float preferred;
    float flexible;
  };
  ChildSizes GetChildSizes(const RectTransform& child, int axis) const;
  // True for the axis across the row or column.
  bool IsCrossAxis(int axis) const { return vertical_ != (axis == 1); }
  void CalculateAlongAxis(int axis);
  void SetChildrenAlongAxis(int axis);

  bool vertical_;
  // Each child's sizes along each axis as the inputs found them; placing the children on that axis reuses them.
  std::vector<ChildSizes> childSizes_[2];
  float spacing_ = 0;
  bool forceExpand_[2] = {true, true};
  bool controlSize_[2] = {true, true};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
