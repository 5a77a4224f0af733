#pragma once

#include "engine/objects/Component.h"
#include "engine/ui/LayoutElementInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

// Sizes its own rectangle to its content's minimum or preferred size (a text, a layout group) along the
// axes it fits, keeping the anchors.
class ContentSizeFitter : public Component, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode HorizontalFit() const { return fit_[0]; }
  void SetHorizontalFit(FitMode fit) { LayoutRebuilder::SetProperty(*this, fit_[0], fit); }
  FitMode VerticalFit() const { return fit_[1]; }
  void SetVerticalFit(FitMode fit) { LayoutRebuilder::SetProperty(*this, fit_[1], fit); }

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }

 protected:
  void OnEnable() override { LayoutRebuilder::MarkLayoutForRebuild(*this); }
  void OnDisable() override { LayoutRebuilder::MarkLayoutForRebuild(*this); }

 private:
  void Fit(int axis);

  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
