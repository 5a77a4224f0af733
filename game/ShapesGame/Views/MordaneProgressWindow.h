#pragma once

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Context/InjectableView.h"
#include "game/Shared/Views/Buttons/ShellButtons.h"
#include "game/Shared/Views/LevelScreen/LevelProgressWindow.h"
#include "game/Shared/Views/Progress/ProgressBars.h"
#include "game/ShapesGame/Views/HintView.h"

namespace Game::Shapes {

// The shapes mode's in-level window ("UI/MordaneProgressWindow").
class MordaneProgressWindow final : public LevelProgressWindow {};

// Exposes the shapes window's buttons to code that points at them.
class MordaneGameWindowButtonsProvider final
    : public Corvath::Core::InjectableViewProvider<MordaneGameWindowButtonsProvider> {
 public:
  void SetPauseButton(PauseButton* button) { pauseButton_ = engine::MakeWeak(button); }
  PauseButton* GetPauseButton() const { return pauseButton_.Get(); }
  void SetHintView(HintView* view) { hintView_ = engine::MakeWeak(view); }
  HintView* GetHintView() const { return hintView_.Get(); }

 private:
  engine::WeakRef<PauseButton> pauseButton_;
  engine::WeakRef<HintView> hintView_;
};

// Moves its bar to each reported level progress and back to empty when a level starts.
class LevelProgressFollower final : public engine::Component {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }
  void SetBar(ProgressBarView* bar) { bar_ = engine::MakeWeak(bar); }

 protected:
  void Start() override;
  void OnDestroy() override { subscriptions_.clear(); }

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::WeakRef<ProgressBarView> bar_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game::Shapes
