#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/GiftBox/GiftBoxSaver.h"
#include "game/Shared/GiftBox/GiftSources.h"

namespace Game {

class IGiftBoxSystem {
 public:
  virtual ~IGiftBoxSystem() = default;
  // Draws one box of the source and announces it as PrepareGiftBox.
  virtual void PrepareGiftBox(GiftSource source) = 0;
};

// Draws the gifts of a box from the configured table, counting the boxes of each source; a rank-up, a
// finished jigsaw picture and a reached stage goal each earn a box.
class GiftBoxSystem final : public IGiftBoxSystem, public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<MordaneConfigs>,
                                     std::shared_ptr<IJigsawPuzzlesProgress>, std::shared_ptr<GiftBoxSaver>,
                                     std::shared_ptr<IShopBoxGiftProvider>>;
  GiftBoxSystem(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<MordaneConfigs> configs,
                std::shared_ptr<IJigsawPuzzlesProgress> jigsaw, std::shared_ptr<GiftBoxSaver> saver,
                std::shared_ptr<IShopBoxGiftProvider> shop)
      : signalBus_(std::move(signalBus)),
        configs_(std::move(configs)),
        jigsaw_(std::move(jigsaw)),
        saver_(std::move(saver)),
        shop_(std::move(shop)) {}

  void Initialize() override;
  void PrepareGiftBox(GiftSource source) override;

 private:
  // The source's counter after counting this box; none while the counters are not seeded.
  std::optional<std::int32_t> CountBox(GiftSource source);
  std::optional<GiftType> DrawGift(const GiftBoxTypeConfig& config, std::int32_t place,
                                   const std::vector<GiftType>& drawn, GiftSource source, std::int32_t counter) const;
  bool IsAllowed(const GiftTypeConfig& gift, std::int32_t counter) const;

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<MordaneConfigs> configs_;
  std::shared_ptr<IJigsawPuzzlesProgress> jigsaw_;
  std::shared_ptr<GiftBoxSaver> saver_;
  std::shared_ptr<IShopBoxGiftProvider> shop_;
  std::vector<engine::Subscription> subscriptions_;
};

// Whether the source's box counter lies in one of the ranges; no ranges, or only open ones, allow always.
bool IsInBoxRanges(const std::vector<IntPair>& ranges, std::int32_t counter);

// The weighted draw: the one type of weight 100 when there is exactly one, else by weight; none when the
// weights sum to 0.
std::optional<GiftType> DrawWeighted(const std::vector<std::pair<GiftType, std::int32_t>>& weights);

}  // namespace Game
