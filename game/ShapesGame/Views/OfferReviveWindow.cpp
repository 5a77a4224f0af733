/*
 * Runs the offer from opening to one of its two ends. Start holds the level clock; DoRevive shows
 * an ad and, once it is watched, fires Revive, releases the clock and closes, while Next fires
 * ReviveOffered and closes with the clock still held. adPending_ and isClosing_ make repeated
 * presses harmless.
 */
#include "game/ShapesGame/Views/OfferReviveWindow.h"

#include "engine/core/EnumNames.h"
#include "game/ShapesGame/Ads/RewardedAd.h"
#include "game/Shared/GameMode.h"
#include "game/Shared/ShellSignals.h"

namespace Game::Shapes {

void OfferReviveWindow::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                               std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertiser,
                               std::shared_ptr<ILevelProvider> levels,
                               std::shared_ptr<Corvath::Core::IProvider<LevelTimeProvider>> levelTime) {
  signalBus_ = std::move(signalBus);
  advertiser_ = OptionalAdvertiser(std::move(advertiser));
  levels_ = std::move(levels);
  levelTime_ = std::move(levelTime);
}

void OfferReviveWindow::Start() {
  // The mode's name is appended to the prefix, so mode Mordane gives "LevelReviveMordane".
  placement_ = "LevelRevive" + engine::EnumToName(levels_->CurrentMode());
  PauseLevelClock(true);
  if (BumpAnimation* bump = scaleAnimation_.Get()) bump->StartAnimation();
}

void OfferReviveWindow::PauseLevelClock(bool paused) const {
  if (LevelTimeProvider* clock = levelTime_ ? levelTime_->Instance() : nullptr) clock->SetIsPaused(paused);
}

// A press while the ad is still showing does nothing, so one ad revives once.
void OfferReviveWindow::DoRevive() {
  if (adPending_) return;
  if (BumpAnimation* bump = scaleAnimation_.Get()) bump->Pause();
  Corvath::Ads::IAdvertiser* advertiser = advertiser_.Get();
  if (advertiser == nullptr || !advertiser->IsRewardedAdReady()) return;
  WatchAdAndRevive(*advertiser);
}

engine::Task<void> OfferReviveWindow::WatchAdAndRevive(Corvath::Ads::IAdvertiser& advertiser) {
  // Set before the ad is requested, so a press during the wait returns early in DoRevive.
  adPending_ = true;
  // The window can be destroyed while the ad is showing. After the wait, members are reached
  // through this weak reference and not through this.
  const engine::WeakRef<OfferReviveWindow> self = engine::MakeWeak(this);
  engine::Task<bool> ad = WatchRewardedAd(advertiser, placement_);
  const bool watched = co_await std::move(ad);
  OfferReviveWindow* window = self.Get();
  if (window == nullptr) co_return;
  window->adPending_ = false;
  if (watched) {
    window->signalBus_->Fire<Revive>();
    window->PauseLevelClock(false);
    window->Close();
  } else if (BumpAnimation* bump = window->scaleAnimation_.Get()) {
    bump->Play();
  }
}

void OfferReviveWindow::Next() {
  if (isClosing_) return;
  isClosing_ = true;
  signalBus_->Fire<ReviveOffered>();
  Close();
}

}  // namespace Game::Shapes
