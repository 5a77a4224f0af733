#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/math/Random.h"
#include "engine/resources/ResourceStore.h"
#include "engine/signals/SignalBus.h"
#include "game/InGameEvents/DailyChampionship/DCConfigs.h"
#include "game/InGameEvents/DailyChampionship/DCLeaderboardSaveComponent.h"
#include "game/InGameEvents/DailyChampionship/DCSaveableComponent.h"
#include "game/InGameEvents/DailyChampionship/NetworkDateWait.h"
#include "game/Shared/GlobalDateTime/IGlobalDateTimeProvider.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ILevelProvider.h"

namespace Game {

class DCCompletionChecker;

// One row of the leaderboard (memory only): points truncated toward zero.
struct DCLeaderboardRecord {
  std::string Id;
  std::int32_t Place = 0;
  std::string Name;
  std::int32_t Progress = 0;
  bool IsPlayer = false;
};

// The opponents' names ("Texts/NamesList": {"names": [...]}), read on first use and kept.
class DCUtils {
 public:
  static const std::vector<std::string>& CurrentNamesList();
  // Uniform over the list with the given random source; "" for an empty list.
  static std::string GetRandomName(engine::Random& random);
  // Reads the list from the store unless one is already kept; an asset that is missing or does not read
  // leaves the list empty (logged).
  static void LoadOnce(const engine::ResourceStore& store);
  static void SetNamesList(std::vector<std::string> names);
};

// The championship's local leaderboard: the player, who gains a point per completed level of the event's
// target mode once joined, and the simulated opponents, who gain points from the network time passed, at a
// pace re-tuned from the player's.
class DCLeaderboard final : public engine::IInitializable {
 public:
  using Records = std::vector<DCLeaderboardRecord>;
  using Inject = engine::Constructor<std::shared_ptr<DCLeaderboardSaveComponent>, std::shared_ptr<DCSaveableComponent>,
                                     std::shared_ptr<DCConfigs>, std::shared_ptr<DCCompletionChecker>,
                                     std::vector<std::shared_ptr<IChallengesLevelProvider>>, std::shared_ptr<ILevelProvider>,
                                     std::shared_ptr<IGlobalDateTimeProvider>, std::shared_ptr<engine::SignalBus>,
                                     std::vector<std::shared_ptr<engine::ResourceStore>>>;
  DCLeaderboard(std::shared_ptr<DCLeaderboardSaveComponent> save, std::shared_ptr<DCSaveableComponent> championship,
                std::shared_ptr<DCConfigs> configs, std::shared_ptr<DCCompletionChecker> completion,
                std::vector<std::shared_ptr<IChallengesLevelProvider>> challenges, std::shared_ptr<ILevelProvider> levels,
                std::shared_ptr<IGlobalDateTimeProvider> dateTime, std::shared_ptr<engine::SignalBus> signalBus,
                std::vector<std::shared_ptr<engine::ResourceStore>> resources = {});

  void Initialize() override {}
  // The random source of the bots' multipliers and names (the game's shared one unless a test sets another).
  void SetRandom(engine::Random& random) { random_ = &random; }

  void CreateNewLeaderboard(Corvath::Saves::UtcTime now);
  void Enable();
  void Disable();
  bool IsEnabled() const { return levelCompleting_.IsActive(); }
  // Brings the bots up to now while an event runs, then sorts (stable, highest first) and numbers the places.
  const Records& GetSortedLeaderboard(Corvath::Saves::UtcTime now);
  std::optional<DCLeaderboardRecord> GetPlayerRecord(Corvath::Saves::UtcTime now);
  // Counts the time the app was closed, once per process; `done` runs when it is done (not at all on a
  // second call).
  void TryCalculateBotsOfflineProgress(std::function<void()> done);
  void UpdateBotsSettings(Corvath::Saves::UtcTime now);
  const Records& CurrentRecords() const { return records_; }

 private:
  void CreateBots();
  void UpdateBotsProgress(Corvath::Saves::UtcTime now);
  void ApplyOfflineProgress(Corvath::Saves::UtcTime now);
  void OnLevelCompleting();
  bool LevelCounts(TaskTargetMode mode) const;
  void CheckCompletion();
  // Seconds of the running (or last passed) event, and per bot step; 0 when the step is not above 0.
  float EventSeconds() const;
  float StepSeconds() const;
  // Stores the bots' new points and shows them, truncated, in their records.
  void SaveBotsProgress(const std::vector<float>& progress);

  std::shared_ptr<DCLeaderboardSaveComponent> save_;
  std::shared_ptr<DCSaveableComponent> championship_;
  std::shared_ptr<DCConfigs> configs_;
  std::shared_ptr<DCCompletionChecker> completion_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<engine::ResourceStore> resources_;
  engine::Random* random_;
  NetworkDateWait checkWait_;
  NetworkDateWait offlineWait_;
  Records records_;
  bool offlineCalculated_ = false;
  bool stepErrorLogged_ = false;
  engine::Subscription levelCompleting_;
};

}  // namespace Game
