#pragma once

#include "engine/core/Lifetime.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scripts/Context/InjectableView.h"
#include "framework/Scripts/Context/Provider.h"
#include "game/Shared/TutorialsSystem/TutorialTargets.h"

namespace Game {

// The HUD's extra-bottle and pause buttons, for the parts that point at them (set in the HUD template).
// The extra-bottle booster's view attaches at `AdditionalBottleView`.
class SortGameWindowButtonsProvider final : public Corvath::Core::InjectableViewProvider<SortGameWindowButtonsProvider> {
 public:
  void SetParts(engine::RectTransform* additionalBottleView, engine::RectTransform* pauseButton);
  engine::RectTransform* AdditionalBottleView() const { return additionalBottleView_.Get(); }
  engine::RectTransform* PauseButton() const { return pauseButton_.Get(); }

 private:
  engine::WeakRef<engine::RectTransform> additionalBottleView_;
  engine::WeakRef<engine::RectTransform> pauseButton_;
};

// The provider the sort module binds: the HUD's buttons while its window is up, for the tutorials too.
class SortGameWindowButtons final : public Corvath::Core::Provider<SortGameWindowButtonsProvider>,
                                    public ISortGameWindowButtonsProvider {
 public:
  engine::RectTransform* PauseButton() const override {
    const SortGameWindowButtonsProvider* buttons = Instance();
    return buttons ? buttons->PauseButton() : nullptr;
  }
};

}  // namespace Game
