/*
 * Bundles the shared objects of the championship so that a command receives them through one
 * pointer. The two methods treat a missing provider in opposite ways: without a status provider
 * StatusIsAny answers false, while without a consent provider HasConsent answers true.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "framework/Shared/Gdpr/IUserConsentProvider.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/InGameEvents/DailyChampionship/DCConfigs.h"
#include "game/InGameEvents/DailyChampionship/DCEventLoader.h"
#include "game/InGameEvents/DailyChampionship/DCLeaderboard.h"
#include "game/InGameEvents/DailyChampionship/DCRewardProvider.h"
#include "game/InGameEvents/DailyChampionship/DCSaveableComponent.h"
#include "game/InGameEvents/DailyChampionship/DCTimers.h"
#include "game/InGameEvents/DailyChampionship/IDCWindows.h"
#include "game/InGameEvents/DailyEvent/DailyEventLevels.h"
#include "game/Shared/GlobalDateTime/IGlobalDateTimeProvider.h"
#include "game/Shared/IGameStatusProvider.h"

namespace Game {

// What the championship's commands use; one shared instance. The windows, the consent and the UI builder
// are optional (a run without views has none).
struct DCServices {
  std::shared_ptr<DCConfigs> Configs;
  std::shared_ptr<DCSaveableComponent> Championship;
  std::shared_ptr<DCLeaderboardSaveComponent> LeaderboardSave;
  std::shared_ptr<DCLeaderboard> Leaderboard;
  std::shared_ptr<DCEventLoader> Loader;
  std::shared_ptr<DCCooldownTimer> CooldownTimer;
  std::shared_ptr<DCEventTimer> EventTimer;
  // Stopping this timer fires no signal, while the two timers above fire their end signal on a
  // stop too.
  std::shared_ptr<InGameEventLeaderboardCooldownTimer> LeaderboardTimer;
  std::shared_ptr<DCRewardProvider> Rewards;
  std::shared_ptr<IGlobalDateTimeProvider> DateTime;
  std::shared_ptr<engine::SignalBus> SignalBus;
  std::shared_ptr<IDailyEventLevels> Levels;
  std::shared_ptr<IGameStatusProvider> Status;
  std::shared_ptr<IDCWindows> Windows;
  std::shared_ptr<Gdpr::IUserConsentProvider> Consent;
  std::shared_ptr<Corvath::Ui::UiBuilder> Ui;

  // True when the current state is one of those listed, so an empty list gives false.
  bool StatusIsAny(std::initializer_list<GameState> states) const;
  bool HasConsent() const { return !Consent || Consent->IsConsent(); }
};

}  // namespace Game
