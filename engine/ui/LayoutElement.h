/*
 * Stores layout sizes set by hand and reports them through the ILayoutElement getters. The values
 * need no computing, so the two calculate methods keep their empty defaults. Setters go through
 * LayoutRebuilder::SetProperty with the field and its new value.
 */
#pragma once

#include "engine/objects/Component.h"
#include "engine/ui/LayoutElementInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

// Sizes a layout should give this object, overriding what its other components say (negative: no say),
// or `ignoreLayout` to leave it out of its parent's layout altogether.
class LayoutElement : public Component, public ILayoutElement {
 public:
  bool IgnoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool ignore) { LayoutRebuilder::SetProperty(*this, ignoreLayout_, ignore); }
  // For this and the other sizes 0 is a real request, while a negative value withdraws the
  // opinion.
  void SetMinWidth(float value) { LayoutRebuilder::SetProperty(*this, minWidth_, value); }
  void SetMinHeight(float value) { LayoutRebuilder::SetProperty(*this, minHeight_, value); }
  void SetPreferredWidth(float value) { LayoutRebuilder::SetProperty(*this, preferredWidth_, value); }
  void SetPreferredHeight(float value) { LayoutRebuilder::SetProperty(*this, preferredHeight_, value); }
  void SetFlexibleWidth(float value) { LayoutRebuilder::SetProperty(*this, flexibleWidth_, value); }
  void SetFlexibleHeight(float value) { LayoutRebuilder::SetProperty(*this, flexibleHeight_, value); }
  void SetLayoutPriority(int priority) { LayoutRebuilder::SetProperty(*this, layoutPriority_, priority); }

  float MinWidth() const override { return minWidth_; }
  float MinHeight() const override { return minHeight_; }
  float PreferredWidth() const override { return preferredWidth_; }
  float PreferredHeight() const override { return preferredHeight_; }
  float FlexibleWidth() const override { return flexibleWidth_; }
  float FlexibleHeight() const override { return flexibleHeight_; }
  int LayoutPriority() const override { return layoutPriority_; }

 protected:
  void OnEnable() override { LayoutRebuilder::MarkLayoutForRebuild(*this); }
  // A layout pass skips disabled components, so the sizes given here stop counting and the layout
  // has to be worked out again.
  void OnDisable() override { LayoutRebuilder::MarkLayoutForRebuild(*this); }

 private:
  bool ignoreLayout_ = false;
  float minWidth_ = -1;
  float minHeight_ = -1;
  float preferredWidth_ = -1;
  float preferredHeight_ = -1;
  float flexibleWidth_ = -1;
  float flexibleHeight_ = -1;
  // One above the interface's default of 0, so a size set here beats that of a layout group on the
  // same object, even a larger one.
  int layoutPriority_ = 1;
};

}  // namespace engine
