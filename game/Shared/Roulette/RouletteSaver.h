#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/di/Injection.h"
#include "framework/saves/SaveableComponent.h"
#include "game/Shared/Roulette/RouletteSave.h"

namespace Game {

// Keeps "RouletteSave". Every change asks for a save.
class RouletteSaver final : public Corvath::Saves::SaveableComponent<RouletteSave> {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Saves::SaveableServices>>;
  explicit RouletteSaver(std::shared_ptr<Corvath::Saves::SaveableServices> saves)
      : SaveableComponent(std::move(saves)) {}

  const std::vector<std::int32_t>& SelectedSectors() const { return save_.SelectedSectors; }
  void AddSelectedSector(std::int32_t sector);
  // The stored day start; the smallest date and time when none is stored. std::invalid_argument for a
  // stored text that does not read.
  Corvath::Saves::UtcTime LastTimerStartDateTime() const;
  void SetStartDateTime(Corvath::Saves::UtcTime dateTime);
  // 0 for a type without an entry.
  std::int32_t GetUsedSpinsNumber(SpinType type) const;
  std::int32_t GetOverallUsedSpinsNumber() const;
  // Adds the type's entry when missing, then counts one.
  void IncreaseUsedSpinsCounter(SpinType type);
  // Every count to 0; the entries stay.
  void ResetDailySpinsCounter();
  bool IsTutorialShown() const { return save_.IsTutorialShown; }
  void SetTutorialShown();

  const RouletteSave& State() const { return save_; }
  RouletteSave Serialize() override { return save_; }
  void Deserialize(const RouletteSave& save, Corvath::Saves::UtcTime) override { save_ = save; }

 private:
  RouletteSave save_;
};

}  // namespace Game
