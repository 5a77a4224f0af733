#pragma once

#include <cstdint>

#include "game/Shared/IChallengeBoostServices.h"

namespace Game {

// The stars of the last counted challenge; kept until the next challenge is counted.
class ChallengeStarsStatus final : public IChallengeStarsStatus {
 public:
  std::int32_t CurrentChallengeStars() const override { return stars_; }
  void SetCurrentChallengeStars(std::int32_t stars) { stars_ = stars; }

 private:
  std::int32_t stars_ = 0;
};

}  // namespace Game
