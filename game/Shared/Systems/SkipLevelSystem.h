#pragma once

#include <memory>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/async/Task.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/ILevelProvider.h"

namespace Game {

class ISkipLevelSystem {
 public:
  virtual ~ISkipLevelSystem() = default;
  // Starts the skip and returns at once; a watched ad ends the level as skipped through SkipLevel.
  virtual void TrySkipLevel() = 0;
};

// Finishes the current level as won for a watched rewarded ad.
class SkipLevelSystem final : public ISkipLevelSystem {
 public:
  static constexpr const char* Placement = "SkipLevel";

  using Inject = engine::Constructor<std::shared_ptr<Corvath::Ads::IAdvertiser>, std::shared_ptr<ILevelProvider>,
                                     std::shared_ptr<engine::SignalBus>>;
  SkipLevelSystem(std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser, std::shared_ptr<ILevelProvider> levels,
                  std::shared_ptr<engine::SignalBus> signalBus)
      : advertiser_(std::move(advertiser)), levels_(std::move(levels)), signalBus_(std::move(signalBus)) {}

  void TrySkipLevel() override;

 private:
  engine::Task<void> Skip();

  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<engine::SignalBus> signalBus_;
};

}  // namespace Game
