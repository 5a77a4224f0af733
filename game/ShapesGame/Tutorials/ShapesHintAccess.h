/*
 * Joins the hint provider and the HUD's buttons provider behind two small interfaces and keeps no
 * state of its own. Questions about hints go straight to the provider, while both button questions
 * go through View, so they agree on whether a button is there.
 */
#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "framework/Scripts/Context/Provider.h"
#include "game/ShapesGame/Hints/IHintProvider.h"
#include "game/ShapesGame/Reminder/IHintedFiguresState.h"
#include "game/ShapesGame/Tutorials/IHintTutorialTarget.h"
#include "game/ShapesGame/Views/MordaneProgressWindow.h"

namespace Game::Shapes {

// The hint wallet and the shapes HUD's hint button, as the idle reminder and the hint tutorial ask for them.
class ShapesHintAccess final : public IHintedFiguresState, public IHintTutorialTarget {
 public:
  using Inject = engine::Constructor<std::shared_ptr<IHintProvider>,
                                     std::shared_ptr<Corvath::Core::IProvider<MordaneGameWindowButtonsProvider>>>;
  ShapesHintAccess(std::shared_ptr<IHintProvider> hints,
                   std::shared_ptr<Corvath::Core::IProvider<MordaneGameWindowButtonsProvider>> buttons)
      : hints_(std::move(hints)), buttons_(std::move(buttons)) {}

  bool NotHintedFiguresNotOnPositions() const override { return hints_->NotHintedFiguresNotOnPositions(); }
  int HintCount() const override { return hints_->HintCount(); }
  engine::RectTransform* HintButton() const override;
  bool IsHintButtonInteractable() const override;

 private:
  // Null when the provider has no instance or that instance gives no hint view, so callers must
  // test the result.
  HintView* View() const;

  std::shared_ptr<IHintProvider> hints_;
  // The provider is kept rather than the window, so each call asks for the current instance.
  std::shared_ptr<Corvath::Core::IProvider<MordaneGameWindowButtonsProvider>> buttons_;
};

}  // namespace Game::Shapes
