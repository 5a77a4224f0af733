#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/IBottleSkinGiftProgress.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/Rank/RankSaver.h"
#include "game/Shared/Rank/RankSystem.h"
#include "game/Shop/BottleSkinGift/BottleSkinGiftSaver.h"
#include "game/Shop/Logic/IShop.h"

namespace Game::Shop {

// While the rank or the score system is off, every won level of either mode adds its points to a progress
// of the shop's own, read as a virtual rank on the rank goals; a virtual rank above the bottle skins handed
// out, inside the rank-up boxes' bottle-skin ranges, makes the level end ask for a bottle skin.
class BottleSkinGiftProgressTracker final : public IBottleSkinGiftProgress, public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<IRankSystem>,
                                     std::shared_ptr<RankSaver>, std::shared_ptr<MordaneConfigs>,
                                     std::vector<std::shared_ptr<IModeLevelPoints>>,
                                     std::shared_ptr<IChallengesLevelProvider>, std::shared_ptr<IShop>,
                                     std::shared_ptr<BottleSkinGiftSaver>>;
  BottleSkinGiftProgressTracker(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<IRankSystem> rank,
                                std::shared_ptr<RankSaver> rankSaver, std::shared_ptr<MordaneConfigs> configs,
                                std::vector<std::shared_ptr<IModeLevelPoints>> modePoints,
                                std::shared_ptr<IChallengesLevelProvider> challenges, std::shared_ptr<IShop> shop,
                                std::shared_ptr<BottleSkinGiftSaver> saver)
      : signals_(std::move(signals)),
        rank_(std::move(rank)),
        rankSaver_(std::move(rankSaver)),
        configs_(std::move(configs)),
        modePoints_(std::move(modePoints)),
        challenges_(std::move(challenges)),
        shop_(std::move(shop)),
        saver_(std::move(saver)) {}

  void Initialize() override;
  // True only while a gift-box bottle skin is still closed, and at most once a level end.
  bool IsSkinProgressReached() override;
  std::int32_t GetCurrRank() const;
  void UpdateProgress(float score);

 private:
  template <class Signal, class Handler>
  void On(Handler handler) {
    subscriptions_.push_back(signals_->Subscribe<Signal>(std::move(handler)));
  }
  bool AreBothSystemsOn() const;
  void StartScoring(GameMode mode);
  void StopScoring(GameMode mode);
  void Score(GameMode mode);
  std::optional<engine::Subscription>& ScorerOf(GameMode mode) {
    return mode == GameMode::Mordane ? shapesScorer_ : sortScorer_;
  }
  std::int32_t GiftBoxBottleSkins(bool opened) const;

  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<IRankSystem> rank_;
  std::shared_ptr<RankSaver> rankSaver_;
  std::shared_ptr<MordaneConfigs> configs_;
  std::vector<std::shared_ptr<IModeLevelPoints>> modePoints_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<IShop> shop_;
  std::shared_ptr<BottleSkinGiftSaver> saver_;
  std::vector<engine::Subscription> subscriptions_;
  std::optional<engine::Subscription> shapesScorer_;
  std::optional<engine::Subscription> sortScorer_;
  // A bottle skin was asked for since the last level completed.
  bool skinGivenThisLevelEnd_ = false;
};

}  // namespace Game::Shop
