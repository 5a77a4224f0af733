#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Tween.h"
#include "framework/Shared/Input/IInputProvider.h"
#include "game/Shared/AFKReminderSettings.h"
#include "game/Shared/ILevelProvider.h"
#include "game/ShapesGame/Reminder/IHintedFiguresState.h"

namespace Game::Shapes {

// After `MordaneDelay` seconds of real time without a drag on a shapes level, `Remind` makes the reminded
// HUD buttons bump; a drag, a press on a reminded button or a new level starts the wait again. Never on
// tutorial levels, nor once every piece without a shown hint stands in its place.
class MordaneAFKReminder final : public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<VelloricGames::Input::IInputProvider>,
                                     std::vector<std::shared_ptr<IHintedFiguresState>>,
                                     std::shared_ptr<AFKReminderSettings>, std::shared_ptr<ILevelProvider>>;
  MordaneAFKReminder(std::shared_ptr<engine::SignalBus> signalBus,
                     std::shared_ptr<VelloricGames::Input::IInputProvider> input,
                     std::vector<std::shared_ptr<IHintedFiguresState>> hints,
                     std::shared_ptr<AFKReminderSettings> settings, std::shared_ptr<ILevelProvider> levels);
  ~MordaneAFKReminder() override;
  void Initialize() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void TryStartReminderTimer();
  void StartReminderTimer();
  void StopReminder();
  bool AnyUnhintedPieceOut() const;

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<VelloricGames::Input::IInputProvider> input_;
  std::vector<std::shared_ptr<IHintedFiguresState>> hints_;
  std::shared_ptr<AFKReminderSettings> settings_;
  std::shared_ptr<ILevelProvider> levels_;
  engine::Tween reminderTween_;
  std::vector<engine::Subscription> modeSwitches_;
  std::vector<engine::Subscription> playing_;
  std::optional<VelloricGames::Input::DragEvent::Id> dragStart_;
};

}  // namespace Game::Shapes
