#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/signals/SignalBus.h"
#include "framework/Currencies/MoneyFactory.h"
#include "framework/Shared/Wallet/IWallet.h"
#include "game/InGameEvents/DailyEvent/DailyEventConfigs.h"
#include "game/InGameEvents/DailyEvent/DailyEventSaveableComponent.h"
#include "game/InGameEvents/DailyEvent/DailyEventTimer.h"
#include "game/InGameEvents/InGameEventsSaveComponent.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ILevelProvider.h"
#include "game/ShapesGame/Hints/IHintProvider.h"
#include "game/SortGame/Views/BottleSelection.h"

namespace Game {

// What the tasks need, handed to every task. The modes' parts (hints, the sort moves, the shapes board)
// are null in a game without that mode; the tasks that read them then count nothing.
struct DailyTaskServicesProvider {
  std::shared_ptr<Game::DailyEventTimer> DailyEventTimer;
  std::shared_ptr<engine::SignalBus> SignalBus;
  std::shared_ptr<Game::DailyEventSaveableComponent> DailyEventSaveableComponent;
  std::shared_ptr<IChallengesLevelProvider> ChallengesLevelProvider;
  std::shared_ptr<ILevelProvider> LevelProvider;
  std::shared_ptr<Corvath::Wallet::IWallet> Wallet;
  std::shared_ptr<Corvath::Currencies::MoneyFactory> Money;
  std::shared_ptr<Shapes::IHintProvider> HintProvider;
  std::shared_ptr<Game::DailyEventConfigs> DailyEventConfigs;
  std::shared_ptr<Game::BottleSelection> BottleSelection;
  // The shared event list, for the current event's id.
  std::shared_ptr<InGameEventsSaveComponent> InGameEvents;
  // The sectors of the shapes level's board just finished (the cells under its grid root).
  std::function<std::int32_t()> CurrentShapesFigureSectors;
};

}  // namespace Game
