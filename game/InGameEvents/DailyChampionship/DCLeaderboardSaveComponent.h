#pragma once

#include <memory>
#include <vector>

#include "engine/di/Injection.h"
#include "framework/saves/SaveableComponent.h"
#include "game/InGameEvents/DailyChampionship/DCSaves.h"

namespace Game {

// Keeps "DailyChampionshipEventsSchedule": the current event's bots, the player's entry and the dates of the
// last re-tuning and of the bots' last count. Every change asks for a save.
class DCLeaderboardSaveComponent final : public Corvath::Saves::SaveableComponent<DCLeaderboardSave> {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Saves::SaveableServices>>;
  explicit DCLeaderboardSaveComponent(std::shared_ptr<Corvath::Saves::SaveableServices> saves)
      : SaveableComponent(std::move(saves)) {}

  Corvath::Saves::UtcTime BotsSettingsUpdateDateTime() const { return settingsUpdate_; }
  Corvath::Saves::UtcTime BotsProgressUpdateDateTime() const { return progressUpdate_; }
  const DCPlayerLeaderboardSaveData& PlayerLeaderboardSaveData() const { return player_; }
  const std::vector<DCBotLeaderboardSaveData>& Bots() const { return bots_; }

  void IncreaseOverallPlayerProgress(float value);
  void SaveLastPlayerProgress();
  void SaveLeaderboardBotsSettingsUpdateDateTime(Corvath::Saves::UtcTime date);
  void SaveLeaderboardBotsProgressUpdateDateTime(Corvath::Saves::UtcTime date);
  // Copies Progress and ProgressStep into the stored bot of that id (letter case ignored), or appends it.
  void SaveBot(const DCBotLeaderboardSaveData& bot);
  // Every bot's points at once, in save order (a list of another length changes nothing).
  void SaveBotsProgress(const std::vector<float>& progress);
  void ResetAll();

  DCLeaderboardSave Serialize() override;
  void Deserialize(const DCLeaderboardSave& save, Corvath::Saves::UtcTime) override;

 protected:
  DCLeaderboardSave PrepareInitialSave() override;

 private:
  Corvath::Saves::UtcTime settingsUpdate_{};
  Corvath::Saves::UtcTime progressUpdate_{};
  DCPlayerLeaderboardSaveData player_;
  std::vector<DCBotLeaderboardSaveData> bots_;
};

}  // namespace Game
