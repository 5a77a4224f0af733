#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "framework/saves/SaveableComponent.h"
#include "game/TimeAttack/TimeAttackConfigs.h"
#include "game/TimeAttack/TimeAttackSave.h"

namespace Game {

// Keeps "TimeAttackSave". Callers change `CurrentSave` and then ask for a save.
class TimeAttackSaver final : public Corvath::Saves::SaveableComponent<TimeAttackSave> {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Saves::SaveableServices>, std::shared_ptr<TimeAttackConfigs>>;
  TimeAttackSaver(std::shared_ptr<Corvath::Saves::SaveableServices> saves, std::shared_ptr<TimeAttackConfigs> configs)
      : SaveableComponent(std::move(saves)), configs_(std::move(configs)) {}

  TimeAttackSave& CurrentSave() { return save_; }
  const TimeAttackSave& CurrentSave() const { return save_; }
  void Save() { ScheduleSave(); }
  const TimeAttackConfigs& Configs() const { return *configs_; }

  // Whether the level may still grant extra time for an ad (a negative configured number: no limit).
  bool IsAdditionalTimeByAdAllowed() const;
  // Counts one granted extra-time ad while the limit allows it, and saves at once: a quit before the next
  // save must not give the level another ad.
  void CountAdditionalTimeByAd();
  // The offer's two flags: the debug values while the debug switch is on, else the configuration's.
  bool IsExtraBottleForOneTry() const;
  bool IsExtraBottleEnabled() const;

  TimeAttackSave Serialize() override { return save_; }
  void Deserialize(const TimeAttackSave& save, Corvath::Saves::UtcTime) override { save_ = save; }

 private:
  std::shared_ptr<TimeAttackConfigs> configs_;
  TimeAttackSave save_;
};

}  // namespace Game
