#pragma once

#include <memory>

#include "game/Challenges/ChallengeAvailabilityChecker.h"
#include "game/Shared/Views/Reminders/Reminder.h"

namespace Game {

// The mark on the challenges tab while a challenge can be bought that has not been.
class ChallengesReminder final : public Reminder {
 public:
  void Inject(std::shared_ptr<ChallengeAvailabilityChecker> availability) { availability_ = std::move(availability); }

 protected:
  bool NeedToRemind() override { return availability_ && !availability_->GetNewChallengeAvailable().empty(); }

 private:
  std::shared_ptr<ChallengeAvailabilityChecker> availability_;
};

}  // namespace Game
