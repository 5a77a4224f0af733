#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/math/Vector.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Sequence.h"
#include "framework/Scripts/Utils/IApplicationEventsTracker.h"
#include "framework/Shared/Input/IInputProvider.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/Shared/TutorialsSystem/ClickingHandAnimation.h"
#include "game/Shared/TutorialsSystem/TutorialView.h"

namespace Game::Shapes {

class MordaneLevel;

// On shapes level 1 a hand moves again and again from a piece in the tray to the board's row root until
// the player places a piece; it hides while a piece is held and the level-screen buttons stay off.
// Touches go through to the level.
class FirstShapesLevelTutorialView final : public TutorialView {
 public:
  static constexpr float SecondDisableDelay = 0.2f;
  static constexpr float BackAfterDropDelay = 0.5f;
  static constexpr float StartWait = 0.75f;
  static constexpr float MoveTime = 1;
  static constexpr float EndWait = 1;

  engine::WeakRef<engine::Transform> clickingHand;
  engine::WeakRef<ClickingHandAnimation> clickingHandAnimation;

  void Inject(std::shared_ptr<ILevelViewProvider<MordaneLevel>> levelView, std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<VelloricGames::Input::IInputProvider> touchInput,
              std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents,
              std::shared_ptr<ILevelProvider> levelProvider);

  bool IsCompleted() const { return isCompleted_; }
  // Where the hand starts and where it goes, on the overlay canvas.
  engine::Vector3 HandStart() const { return handStart_; }
  engine::Vector3 HandTarget() const { return handTarget_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void PlayHandAnimation();
  void HideHand();
  void OnDragEnd();
  void OnFigurePutInHole();

  std::shared_ptr<ILevelViewProvider<MordaneLevel>> levelView_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<VelloricGames::Input::IInputProvider> touchInput_;
  std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents_;
  std::shared_ptr<ILevelProvider> levelProvider_;
  engine::Sequence handSequence_;
  engine::Vector3 handStart_;
  engine::Vector3 handTarget_;
  bool isCompleted_ = false;
  std::vector<engine::Subscription> subscriptions_;
  std::optional<VelloricGames::Input::DragEvent::Id> dragStart_;
  std::optional<VelloricGames::Input::DragEvent::Id> dragEnd_;
  std::optional<Corvath::Utils::IApplicationEventsTracker::SubscriptionId> quitting_;
};

}  // namespace Game::Shapes
