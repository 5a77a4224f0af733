#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/saves/SaveableComponent.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ILevelProvider.h"
#include "game/SortGame/Boosters/ISortLevelField.h"
#include "game/SortGame/Boosters/SortSave.h"
#include "game/SortGame/SortLevelModel.h"

namespace Game {

// Keeps "SortSave": the state history of the plain sort level being played, written after every change of
// the field, and the newest stored state for the level building and the moves bookkeeping. Nothing
// rebuilds a level from it.
class SortSaver final : public Corvath::Saves::SaveableComponent<SortSave> {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Saves::SaveableServices>, std::shared_ptr<ILevelProvider>,
                                     std::shared_ptr<ISortLevelField>, std::shared_ptr<SortLevelModel>,
                                     std::shared_ptr<engine::SignalBus>, std::shared_ptr<IChallengesLevelProvider>>;
  SortSaver(std::shared_ptr<Corvath::Saves::SaveableServices> saves, std::shared_ptr<ILevelProvider> levels,
            std::shared_ptr<ISortLevelField> field, std::shared_ptr<SortLevelModel> model,
            std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IChallengesLevelProvider> challenges);

  void Initialize() override;

  // None in a challenge; otherwise the newest stored state, which takes the parameters of the level on the
  // field when it has none of its own yet.
  std::shared_ptr<LevelContent> GetLastSave();
  // After every change of the field: schedules a write in plain sort play.
  void Save();

  // In plain sort play the record is the history as it stands, otherwise the record last read or written;
  // either way as frozen copies of the states, which the pool writes while play goes on.
  SortSave Serialize() override;
  void Deserialize(const SortSave& save, Corvath::Saves::UtcTime lastSaveTime) override;

 protected:
  SortSave PrepareInitialSave() override;

 private:
  // A state and the copy of it that records share: made when the state is first written, and again only
  // when what the record holds of it besides the bottles (which never change once taken) has changed.
  struct FrozenState {
    std::weak_ptr<LevelContent> live;
    SortStates::State copy;
  };

  bool IsPlainSort() const;
  void GiveParameters(const std::shared_ptr<LevelContent>& state);
  SortStates Freeze(const std::vector<std::shared_ptr<LevelContent>>& states);
  SortStates::State FrozenCopyOf(const std::shared_ptr<LevelContent>& state, std::size_t& searchFrom) const;

  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<ISortLevelField> field_;
  std::shared_ptr<SortLevelModel> model_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  // The states last read or written. After a write in plain sort play they are the history's own, and
  // the history's newest is the newest stored state until the next read.
  std::vector<std::shared_ptr<LevelContent>> lastStates_;
  bool followsHistory_ = false;
  // The copies the last record holds, in its order.
  std::vector<FrozenState> frozen_;
  // The state that was given the level's parameters (a snapshot carries none).
  std::weak_ptr<LevelContent> parametrised_;
  engine::Subscription viewUpdated_;
  engine::Subscription bottleUsed_;
};

}  // namespace Game
