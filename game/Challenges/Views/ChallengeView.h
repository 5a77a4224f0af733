#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "game/Challenges/ChallengeAvailabilityChecker.h"
#include "game/Challenges/ChallengeLevelsLoader.h"
#include "game/Challenges/ChallengesSaver.h"
#include "game/Challenges/Views/ChallengeCards.h"
#include "game/Challenges/Views/ChallengeStateViews.h"

namespace Game {

// The card's five state views, each on an object of its own below the card.
struct ChallengeViewParts {
  ChallengeViewNotAvailable* notAvailable = nullptr;
  ChallengeViewLocked* locked = nullptr;
  ChallengeViewUnlocked* unlocked = nullptr;
  ChallengeViewCompleted* completed = nullptr;
  ChallengeViewCompletePrevious* completePrevious = nullptr;
};

// One challenge's card on the challenges page: it shows the state the challenge is in, sells it for coins
// and starts it.
class ChallengeView final : public engine::Component {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ChallengesSaver> saver,
              std::shared_ptr<ChallengeAvailabilityChecker> availability);
  void SetParts(ChallengeViewParts parts) { parts_ = parts; }

  void Initialize(const ChallengeData& data, std::int32_t price, std::function<void()> playAction);
  void UpdateView();
  std::int32_t GetStars() const;

  ChallengeCardState State() const { return state_; }
  std::int32_t Price() const { return price_; }
  std::int32_t Number() const;
  const ChallengeViewParts& Parts() const { return parts_; }

 protected:
  void OnDestroy() override { debugUnlock_.Reset(); }

 private:
  void Show(ChallengeCardState state);
  void Unlock();
  std::int32_t RewardCoins() const;

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<ChallengesSaver> saver_;
  std::shared_ptr<ChallengeAvailabilityChecker> availability_;
  ChallengeViewParts parts_;
  ChallengeData data_;
  std::int32_t price_ = 0;
  std::function<void()> playAction_;
  ChallengeCardState state_ = ChallengeCardState::NotAvailable;
  engine::Subscription debugUnlock_;
};

}  // namespace Game
