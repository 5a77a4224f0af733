#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/LayoutElementInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
  bool operator==(const RectOffset&) const = default;
};

// Base of the groups that place their active children (those not ignoring layout) inside their own
// rectangle less the padding, aligned by `childAlignment`; it also reports the size it needs to a layout
// above it. Positions are measured from the top-left corner, downwards.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
 public:
  const RectOffset& Padding() const { return padding_; }
  void SetPadding(const RectOffset& padding) { LayoutRebuilder::SetProperty(*this, padding_, padding); }
  TextAnchor ChildAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor alignment) { LayoutRebuilder::SetProperty(*this, childAlignment_, alignment); }

  void CalculateLayoutInputHorizontal() override;
  float MinWidth() const override { return totals_[0].min; }
  float PreferredWidth() const override { return totals_[0].preferred; }
  float FlexibleWidth() const override { return totals_[0].flexible; }
  float MinHeight() const override { return totals_[1].min; }
  float PreferredHeight() const override { return totals_[1].preferred; }
  float FlexibleHeight() const override { return totals_[1].flexible; }

 protected:
  void OnEnable() override { LayoutRebuilder::MarkLayoutForRebuild(*this); }
  void OnDisable() override { LayoutRebuilder::MarkLayoutForRebuild(*this); }

  RectTransform& Rect() const;
  const std::vector<RectTransform*>& RectChildren() const { return children_; }
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  float TotalMin(int axis) const { return totals_[axis].min; }
  float TotalPreferred(int axis) const { return totals_[axis].preferred; }
  float TotalFlexible(int axis) const { return totals_[axis].flexible; }
  // 0, 0.5 or 1 along the axis (vertical: 0 is the top).
  float AlignmentOnAxis(int axis) const;
  // Where a block of `requiredSpaceWithoutPadding` starts along the axis, after padding and alignment.
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Places a child `position` from the start edge (left, or top); a negative size keeps its size.
  static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size = -1);

 private:
  struct AxisTotals {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
  };

  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  std::vector<RectTransform*> children_;
  AxisTotals totals_[2];
};

}  // namespace engine
