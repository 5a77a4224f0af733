#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/core/Lifetime.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Context/Provider.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/Statistics/LevelTimeProvider.h"
#include "game/Shared/Views/Buttons/AdButtons.h"
#include "game/Shared/Views/Reminders/BumpAnimation.h"

namespace Game::Shapes {

// Offers to continue the level for a rewarded ad, or to give it up. The level clock stands still while it
// is open; a refused or failed ad leaves it open with its attention bump going again.
class OfferReviveWindow final : public Corvath::Ui::Window {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus,
              std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertiser, std::shared_ptr<ILevelProvider> levels,
              std::shared_ptr<Corvath::Core::IProvider<LevelTimeProvider>> levelTime);
  void SetScaleAnimation(BumpAnimation* animation) { scaleAnimation_ = engine::MakeWeak(animation); }

  const std::string& Placement() const { return placement_; }
  void DoRevive();
  void Next();

 protected:
  void Start() override;

 private:
  engine::Task<void> WatchAdAndRevive(Corvath::Ads::IAdvertiser& advertiser);
  void PauseLevelClock(bool paused) const;

  std::shared_ptr<engine::SignalBus> signalBus_;
  OptionalAdvertiser advertiser_;
  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<Corvath::Core::IProvider<LevelTimeProvider>> levelTime_;
  engine::WeakRef<BumpAnimation> scaleAnimation_;
  std::string placement_;
  bool isClosing_ = false;
  bool adPending_ = false;
};

}  // namespace Game::Shapes
