#pragma once

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Tween.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/IGameStatusProvider.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TutorialsSystem/ClickingHandAnimation.h"
#include "game/Shared/TutorialsSystem/TutorialView.h"
#include "game/Shared/Views/Buttons/AdButtons.h"
#include "game/ShapesGame/Input/FigureSelector.h"
#include "game/ShapesGame/Tutorials/HintUsedState.h"
#include "game/ShapesGame/Tutorials/IHintTutorialTarget.h"
#include "game/ShapesGame/Tutorials/ShapesTutorialsSaver.h"

namespace Game::Shapes {

// From shapes level 2 on: after `hintTutorialWaitTime` seconds without a move, while a hint can be had, a
// hand taps on the hint button. It shows once per window; every move or level signal takes it away (or
// starts the wait again), and so does a press of the hint button, reported with how it was paid.
// Touches go through to the level.
class ShapesHintTutorialView final : public TutorialView {
 public:
  bool HoldsBackAdBreaks() const override { return false; }

  engine::WeakRef<engine::Transform> clickingHand;
  engine::WeakRef<ClickingHandAnimation> clickingHandAnimation;

  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::vector<std::shared_ptr<IHintTutorialTarget>> hints,
              std::shared_ptr<FigureSelector> figureSelector, std::shared_ptr<MordaneConfigs> configs,
              std::shared_ptr<ILevelProvider> levelProvider,
              std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertiser,
              std::shared_ptr<IGameStatusProvider> gameStatusProvider, std::shared_ptr<ShapesTutorialsSaver> saver,
              std::vector<std::shared_ptr<IRouletteWindowState>> roulette);

  bool IsHintShown() const { return isHintShown_; }
  bool IsWaiting() const { return delayTween_.IsActive(); }

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void UpdateTutorialState();
  void StartTimer();
  void ShowHint();
  void OnTryUseShapesHint(const TryUseShapesHint& use);
  void HideHint(HintUsedState state);
  void StopWaiting();
  bool CanHaveHint() const;
  bool RouletteOpen() const;
  IHintTutorialTarget* Hints() const { return hints_.empty() ? nullptr : hints_.front().get(); }

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::vector<std::shared_ptr<IHintTutorialTarget>> hints_;
  std::shared_ptr<FigureSelector> figureSelector_;
  std::shared_ptr<MordaneConfigs> configs_;
  std::shared_ptr<ILevelProvider> levelProvider_;
  OptionalAdvertiser advertiser_;
  std::shared_ptr<IGameStatusProvider> gameStatusProvider_;
  std::shared_ptr<ShapesTutorialsSaver> saver_;
  std::vector<std::shared_ptr<IRouletteWindowState>> roulette_;
  engine::Tween delayTween_;
  bool isHintShown_ = false;
  bool isSubscribed_ = false;
  std::vector<engine::Subscription> subscriptions_;
  std::optional<engine::UiEvent<Figure&>::ListenerId> figureSelected_;
  std::optional<engine::UiEvent<>::ListenerId> placedInHole_;
};

}  // namespace Game::Shapes
