#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/di/Injection.h"
#include "framework/saves/SaveableComponent.h"
#include "game/Challenges/ChallengeConfigs.h"
#include "game/Challenges/ChallengesSave.h"
#include "game/Shared/IChallengeBoostServices.h"
#include "game/Shared/IChallengesLevelProvider.h"

namespace Game {

// Keeps "ChallengesSave": the challenges bought and won with their stars, the boosted coins taken, the revive
// offers used and the last announced challenge. Every change schedules a save.
class ChallengesSaver final : public Corvath::Saves::SaveableComponent<ChallengesSave>, public IChallengesSaver {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Saves::SaveableServices>,
                                     std::shared_ptr<IChallengesLevelProvider>, std::shared_ptr<IChallengeStarsStatus>,
                                     std::shared_ptr<ChallengeConfigs>>;
  ChallengesSaver(std::shared_ptr<Corvath::Saves::SaveableServices> saves,
                  std::shared_ptr<IChallengesLevelProvider> challenges, std::shared_ptr<IChallengeStarsStatus> stars,
                  std::shared_ptr<ChallengeConfigs> configs)
      : SaveableComponent(std::move(saves)),
        challenges_(std::move(challenges)),
        stars_(std::move(stars)),
        configs_(std::move(configs)) {}

  ChallengesSave& LastSave() { return save_; }
  const ChallengesSave& LastSave() const { return save_; }
  std::vector<ChallengeSaveData>& Challenges() override { return save_.Challenges; }
  // The entry of a challenge number, or none.
  const ChallengeSaveData* Find(std::int32_t levelNumber) const;
  bool IsCompleted(std::int32_t levelNumber) const;
  bool IsUnlocked(std::int32_t levelNumber) const;
  std::int32_t StarsOf(std::int32_t levelNumber) const;

  // Records the current challenge as won. A replay with fewer stars keeps the best count.
  void Save();
  // Records a bought challenge.
  void Unlock(const ChallengeConfig& config);
  void SaveLastExistedSaveChallenge() override { ScheduleSave(); }

  // Whether the extra moves (LimitedMoves) or extra time (otherwise) may still be offered on the challenge.
  // Asking creates the challenge's counter.
  bool IsAdditionalAbilitiesByAdAllowed(ChallengeType type, std::int32_t levelNum);
  std::int32_t GetAdditionalAbilitiesRwProposalsCount(std::int32_t levelNum);
  ChallengeAdditionalAbilitiesData& GetAdditionalAbilitiesDataByLevelNumber(std::int32_t levelNum);
  void IncreaseAdditionalAbilitiesRwProposalsCountForLevel(std::int32_t levelNum);

  ChallengesSave Serialize() override { return save_; }
  void Deserialize(const ChallengesSave& save, Corvath::Saves::UtcTime) override { save_ = save; }

 private:
  ChallengeSaveData& EntryOf(std::int32_t levelNumber);

  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<IChallengeStarsStatus> stars_;
  std::shared_ptr<ChallengeConfigs> configs_;
  ChallengesSave save_;
};

}  // namespace Game
