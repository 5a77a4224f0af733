/*
 * Ties level signals to placing and closing the in-level roulette button. PlaceOn takes a pointer
 * to one of the flags in RouletteLevelKind, so the same template serves signals that suit
 * different kinds of level. LevelState gathers the input type that RouletteLevelKindOf turns into
 * those flags. The last corner is kept in the object for outside readers.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/LevelFlow/CornerPlacement.h"
#include "game/Shared/Roulette/IRoulette.h"
#include "game/Shared/Roulette/RouletteConfigs.h"
#include "game/Shared/Roulette/Views/OpenRouletteButtonPlacementDetector.h"
#include "game/Shared/Roulette/Views/RouletteLevelKind.h"

namespace Game {

// Places the in-level roulette button on each level that may have it, in the corner the detector finds
// free, and closes it when the level ends or the game goes home.
class OpenRouletteWindowLevelCreator final : public engine::IInitializable {
 public:
  struct Services {
    std::shared_ptr<engine::SignalBus> signalBus;
    std::shared_ptr<IRoulette> roulette;
    std::shared_ptr<RouletteConfigs> configs;
    std::shared_ptr<OpenRouletteButtonPlacementDetector> detector;
    std::shared_ptr<Corvath::Ui::UiBuilder> windows;
    std::shared_ptr<ILevelProvider> levelProvider;
    // The constructor receives this provider and timeAttack as lists, and an empty list has no
    // element to keep, so code reading either pointer must allow for null.
    std::shared_ptr<IChallengesLevelProvider> challenges;
    std::shared_ptr<ITimeAttackLevelProvider> timeAttack;
  };
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<IRoulette>,
                                     std::shared_ptr<RouletteConfigs>,
                                     std::shared_ptr<OpenRouletteButtonPlacementDetector>,
                                     std::shared_ptr<Corvath::Ui::UiBuilder>, std::shared_ptr<ILevelProvider>,
                                     std::vector<std::shared_ptr<IChallengesLevelProvider>>,
                                     std::vector<std::shared_ptr<ITimeAttackLevelProvider>>>;
  // Takes the same types in the same order as the Inject alias above; a dependency added to one
  // belongs in the other too.
  OpenRouletteWindowLevelCreator(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IRoulette> roulette,
                                 std::shared_ptr<RouletteConfigs> configs,
                                 std::shared_ptr<OpenRouletteButtonPlacementDetector> detector,
                                 std::shared_ptr<Corvath::Ui::UiBuilder> windows,
                                 std::shared_ptr<ILevelProvider> levelProvider,
                                 std::vector<std::shared_ptr<IChallengesLevelProvider>> challenges,
                                 std::vector<std::shared_ptr<ITimeAttackLevelProvider>> timeAttack);

  void Initialize() override;
  std::optional<Corner> CurrentRouletteButtonCorner() const { return currentCorner_; }

 private:
  // For example, &RouletteLevelKind::isSortLevel ties the signal to levels whose isSortLevel is
  // true.
  template <class TSignal>
  void PlaceOn(bool RouletteLevelKind::*when);
  template <class TSignal>
  void CloseOn();
  RouletteLevelState LevelState() const;
  void Place();
  // Const, so it cannot reset currentCorner_ itself.
  void Close() const;

  Services services_;
  std::optional<Corner> currentCorner_;
  // Declared last and therefore destroyed first, while services_ and currentCorner_ still exist.
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game
