#pragma once

#include <memory>
#include <optional>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "game/InGameEvents/DailyEvent/DailyEventLevels.h"
#include "game/InGameEvents/DailyEvent/DailyEventProgressTracker.h"
#include "game/Shared/GlobalDateTime/IGlobalDateTimeProvider.h"

namespace Game {

// Decides, on the network date, whether the day's event runs on or has passed; closes a passed event (its
// analytics), starts the next one of the cycle (ascending priority, then configuration order) dated today
// at midnight, and starts the day's timer.
class DailyEventLoader final : public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<DailyTaskServicesProvider>, std::shared_ptr<DailyEventProgressTracker>,
                                     std::shared_ptr<IGlobalDateTimeProvider>, std::shared_ptr<IDailyEventLevels>>;
  DailyEventLoader(std::shared_ptr<DailyTaskServicesProvider> services, std::shared_ptr<DailyEventProgressTracker> tracker,
                   std::shared_ptr<IGlobalDateTimeProvider> dateTime, std::shared_ptr<IDailyEventLevels> levels)
      : services_(std::move(services)),
        tracker_(std::move(tracker)),
        dateTime_(std::move(dateTime)),
        levels_(std::move(levels)) {}

  void Initialize() override;

  bool IsPrepared() const { return isPrepared_; }
  std::shared_ptr<InGameEventSaveModel> CurrentEvent() const;
  bool IsLevelEnough() const;

 private:
  void Prepare();
  void PrepareWith(Corvath::Saves::UtcTime now);
  void ReportUnfinishedTasks(const InGameEventSaveModel& current) const;
  void CloseEvent(const std::shared_ptr<InGameEventSaveModel>& current, Corvath::Saves::UtcTime now);
  // False (with a log line) when there is no event to start.
  bool StartNextEvent(Corvath::Saves::UtcTime now);
  const DailyEventConfig* ChooseNextEvent() const;
  void StartTimer(const InGameEventSaveModel& current, Corvath::Saves::UtcTime now);
  void MarkPrepared();

  std::shared_ptr<DailyTaskServicesProvider> services_;
  std::shared_ptr<DailyEventProgressTracker> tracker_;
  std::shared_ptr<IGlobalDateTimeProvider> dateTime_;
  std::shared_ptr<IDailyEventLevels> levels_;
  bool isPrepared_ = false;
  bool waiting_ = false;
  engine::Subscription prepare_;
  engine::Subscription dateTimeUpdated_;
};

}  // namespace Game
