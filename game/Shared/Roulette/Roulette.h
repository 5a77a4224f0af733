/*
 * Holds the wheel's runtime state around the services it is given: the draw's generator, the
 * testers' overrides, the known-day flag and the signal subscriptions. Spin counts and history are
 * kept by the saver, not here. A new object therefore starts with the day unknown and stays
 * inactive until Initialize has subscribed and a network time has been evaluated.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/math/Random.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/GlobalDateTime/IGlobalDateTimeProvider.h"
#include "game/Shared/InGamePlayerData.h"
#include "game/Shared/Roulette/IRoulette.h"
#include "game/Shared/Roulette/RouletteConfigs.h"
#include "game/Shared/Roulette/RouletteSaver.h"
#include "game/Shared/Roulette/RouletteTimer.h"
#include "game/Shop/Logic/IShop.h"

namespace Game {

// The daily wheel on network time: evaluates the day at the home start and whenever its count-down runs
// out, counts the spins and draws the sectors.
class Roulette final : public IRoulette, public engine::IInitializable {
 public:
  // The constructor fills these by position, so their order must match its initializer list.
  struct Services {
    std::shared_ptr<engine::SignalBus> signalBus;
    std::shared_ptr<IGlobalDateTimeProvider> dateTime;
    std::shared_ptr<InGamePlayerData> playerData;
    std::shared_ptr<Shop::IShop> shop;
    std::shared_ptr<RouletteTimer> timer;
    std::shared_ptr<RouletteSaver> saver;
    std::shared_ptr<RouletteConfigs> configs;
    // One of each kind, in the module's order.
    std::vector<std::shared_ptr<IRouletteGift>> gifts;
  };

  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<IGlobalDateTimeProvider>,
                                     std::shared_ptr<InGamePlayerData>, std::shared_ptr<Shop::IShop>,
                                     std::shared_ptr<RouletteTimer>, std::shared_ptr<RouletteSaver>,
                                     std::shared_ptr<RouletteConfigs>, std::vector<std::shared_ptr<IRouletteGift>>>;
  // The Inject alias above repeats these parameter types in the same order for the container, so a
  // dependency added or moved here must change there too.
  Roulette(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IGlobalDateTimeProvider> dateTime,
           std::shared_ptr<InGamePlayerData> playerData, std::shared_ptr<Shop::IShop> shop,
           std::shared_ptr<RouletteTimer> timer, std::shared_ptr<RouletteSaver> saver,
           std::shared_ptr<RouletteConfigs> configs, std::vector<std::shared_ptr<IRouletteGift>> gifts)
      : services_{std::move(signalBus), std::move(dateTime), std::move(playerData), std::move(shop),
                  std::move(timer),     std::move(saver),    std::move(configs),    std::move(gifts)} {}

  // Only subscribes; the day is evaluated when a signal arrives.
  void Initialize() override;

  bool IsRouletteActive() override;
  bool IsAnyAvailableSpinsExists() const override;
  RouletteSpinResult UseSpin(SpinType type) override;
  std::int32_t GetAvailableSpinsCount(SpinType type) const override;
  std::int32_t GetOverallAvailableSpinsCount() const override;
  void ResetRoulette() override;

  bool UseFakeRewarded() const override { return useFakeRewarded_; }
  const std::optional<std::vector<float>>& CustomProbs() const override { return customProbs_; }
#ifdef MORDANE_DEVELOPMENT
  void SetUseFakeRewarded(bool use) override { useFakeRewarded_ = use; }
  void SetCustomProbs(std::optional<std::vector<float>> weights) override { customProbs_ = std::move(weights); }
#endif

  // The draws' generator (the shared gameplay one unless a test gives its own).
  void SetRandom(engine::Random& random) { random_ = &random; }
  // The weights of the next spin, computed as the draw computes them.
  std::vector<float> CurrentSectorWeights() const;

 private:
  // Drops the first-start subscription, then either evaluates the day now or hands over to
  // WaitForGlobalDateTime when the time is unknown.
  void TryUpdateRouletteWithGlobalTime();
  void WaitForGlobalDateTime();
  // Both paths end here, with the time as an argument, so it does not matter whether it was at
  // hand or came later.
  void UpdateRouletteTimer(Corvath::Saves::UtcTime now);
  bool HasShopItemToWin() const;
  std::vector<std::int32_t> LockedSectors() const;
  // Takes the locked sectors separately from the weights, so that forced weights can come with an
  // empty list and skip the locks.
  std::int32_t Draw(const std::vector<float>& weights, const std::vector<std::int32_t>& locked);
  const RouletteGiftsData& GiftEntryOf(std::int32_t sector) const;
  std::shared_ptr<IRouletteGift> GiftOfType(RouletteGiftType type) const;

  Services services_;
  // Not owned: a generator passed to SetRandom must outlive the wheel or be replaced before it
  // goes.
  engine::Random* random_ = &engine::Random::Shared();
  // Turns true at the first evaluated day and is not cleared again, so the wheel stays available
  // while a later day is being evaluated.
  bool isDateTimeReceived_ = false;
  bool useFakeRewarded_ = false;
  // An empty list counts the same as none: UseSpin then computes the weights.
  std::optional<std::vector<float>> customProbs_;
  // Assigning an empty Subscription ends it. The handlers capture this, so they must not outlive
  // the wheel, and keeping the subscriptions as members ties them to it.
  engine::Subscription initializeRoulette_;
  engine::Subscription resetRoulette_;
  // Held only while the network time is awaited; the handler releases it before evaluating the
  // day.
  engine::Subscription dateTimeUpdated_;
};

}  // namespace Game
