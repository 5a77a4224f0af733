#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "framework/saves/SaveableComponent.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/Rank/RankSave.h"

namespace Game {

// Keeps the live "RankSave" record; the rank system, the score systems and the debug panel change its
// fields and then ask for a save.
class RankSaver final : public Corvath::Saves::SaveableComponent<RankSave> {
 public:
  using Inject =
      engine::Constructor<std::shared_ptr<Corvath::Saves::SaveableServices>, std::shared_ptr<MordaneConfigs>>;
  RankSaver(std::shared_ptr<Corvath::Saves::SaveableServices> saves, std::shared_ptr<MordaneConfigs> configs)
      : SaveableComponent(std::move(saves)), configs_(std::move(configs)) {}

  RankSave& CurrentSave() { return save_; }
  const RankSave& CurrentSave() const { return save_; }
  void Save() { ScheduleSave(); }

  RankSave Serialize() override { return save_; }
  // Ranks start at 1; progress and goals at 0.
  void Deserialize(const RankSave& save, Corvath::Saves::UtcTime) override;

 protected:
  RankSave PrepareInitialSave() override;

 private:
  std::shared_ptr<MordaneConfigs> configs_;
  RankSave save_;
};

// The two switches: rank points count only while both are on.
class RankSwitches {
 public:
  static bool IsScoreSystemActive(const RankSave& save, const MordaneConfigs& configs) {
    return save.UseDebugScoreSystemSettings ? save.IsScoreSystemEnabledDebug : configs.ScoreSystemConfig.IsEnabled;
  }
  static bool IsRankSystemActive(const RankSave& save, const MordaneConfigs& configs) {
    const bool rank =
        save.UseDebugRankSystemSettings ? save.IsRankSystemEnabledDebug : configs.RankSystemConfig.IsEnabled;
    return rank && IsScoreSystemActive(save, configs);
  }
};

}  // namespace Game
