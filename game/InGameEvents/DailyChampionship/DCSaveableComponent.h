#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/di/Injection.h"
#include "framework/saves/SaveableComponent.h"
#include "game/InGameEvents/DailyChampionship/DCSaves.h"
#include "game/InGameEvents/InGameEventsSaveComponent.h"

namespace Game {

// Keeps "DailyChampionshipDataSave" and reads the championship's records of the shared event list: a record
// is scheduled (no start), running (a start, no end) or passed (both). Every change asks for a save.
class DCSaveableComponent final : public Corvath::Saves::SaveableComponent<DCGeneralDataSaveComponent> {
 public:
  using Record = InGameEventsSaveComponent::Record;
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Saves::SaveableServices>,
                                     std::shared_ptr<InGameEventsSaveComponent>>;
  DCSaveableComponent(std::shared_ptr<Corvath::Saves::SaveableServices> saves,
                      std::shared_ptr<InGameEventsSaveComponent> events)
      : SaveableComponent(std::move(saves)), events_(std::move(events)) {}

  // The championship records, in list order.
  std::vector<Record> Events() const;
  // The first started and not ended record, or null.
  Record CurrentlyRunningEvent() const;
  bool IsCurrentlyRunningEventExists() const { return CurrentlyRunningEvent() != nullptr; }
  // The first record not started, or null.
  Record NextEvent() const;
  // The championship record of that id, letter case ignored, or null.
  Record FindEvent(const std::string& eventId) const;
  bool IsLastPassedEventExists() const;

  std::int32_t PlayerChampionshipCounter() const { return save_.UserChampionshipCounter; }
  bool IsPlayerRegistered() const { return save_.IsPlayerRegistered; }
  bool IsTutorialShown() const { return save_.IsTutorialShown; }
  float CooldownDuration() const { return save_.CooldownDuration; }
  const std::optional<InGameEventSaveModel>& LastPassedEvent() const { return save_.LastPassedEventSave; }
  bool IsEventStartedWindowShowed() const { return save_.IsEventStartedWindowShowed; }
  bool IsEventEndedWindowShowed() const { return save_.IsEventEndedWindowShowed; }
  // The last passed event's reward while it is not collected.
  const std::optional<Game::Reward>& PendingReward() const { return save_.PendingReward; }

  void IncreaseUserChampionshipCounter();
  void SetPlayerRegisteredOnEvent(bool registered);
  void SetTutorial(bool shown);
  void SetIsEventStartedPopupShowed(bool shown);
  void SetIsEventEndedPopupShowed(bool shown);
  void SetCooldown(std::int32_t seconds);
  void SaveLastPassedEvent(const InGameEventSaveModel& model);
  void SavePendingReward(std::optional<Game::Reward> reward);
  // Into the shared list (that list saves itself).
  void SaveEvent(const Record& model);
  void ResetPassedEvents();

  DCGeneralDataSaveComponent Serialize() override { return save_; }
  void Deserialize(const DCGeneralDataSaveComponent& save, Corvath::Saves::UtcTime) override { save_ = save; }

 private:
  std::shared_ptr<InGameEventsSaveComponent> events_;
  DCGeneralDataSaveComponent save_;
};

}  // namespace Game
