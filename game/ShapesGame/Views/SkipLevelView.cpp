/*
 * Drives the skip offer from two counters: the move count and the countdown both lead to Appear,
 * and the level signals bring the canvas back to scale zero. The canvas scale is the only record
 * of being shown, so whatever changes it kills the running tween first. Inject and SetParts must
 * run before Start, which uses the services without a null check. A press starts a coroutine that
 * shows the ad and fires SkipLevel on the bus only if it was watched.
 */
#include "game/ShapesGame/Views/SkipLevelView.h"

#include "ads/Advertiser/AdSignals.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/world/Camera.h"
#include "game/ShapesGame/Ads/RewardedAd.h"
#include "game/Shared/ShellSignals.h"

namespace Game::Shapes {

void SkipLevelView::Inject(std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertiser,
                           std::shared_ptr<ILevelProvider> levels, std::shared_ptr<engine::SignalBus> signalBus,
                           std::shared_ptr<MovesCounter> moves, std::shared_ptr<ITimeCounter> countdown,
                           std::shared_ptr<SkipSettings> settings) {
  advertiser_ = OptionalAdvertiser(std::move(advertiser));
  levels_ = std::move(levels);
  signalBus_ = std::move(signalBus);
  moves_ = std::move(moves);
  countdown_ = std::move(countdown);
  settings_ = std::move(settings);
}

void SkipLevelView::SetParts(Parts parts) {
  skipButton_ = engine::MakeWeak(parts.skipButton);
  canvas_ = engine::MakeWeak(parts.canvas);
  appearanceEase_ = std::move(parts.appearanceEase);
  appearanceDuration_ = parts.appearanceDuration;
}

void SkipLevelView::Start() {
  // OnDestroy does not remove this listener, so it holds a weak reference, and a press after the
  // view is gone does nothing.
  if (engine::Button* button = skipButton_.Get()) button->OnClick().AddListener([self = engine::MakeWeak(this)] {
    if (self) self->Skip();
  });
  // The availability signal is optional: where it is not declared, the button keeps the
  // interactable state it already has.
  if (signalBus_->IsDeclared<Corvath::Ads::RewardedAdAvailabilityChanged>()) {
    subscriptions_.push_back(signalBus_->Subscribe<Corvath::Ads::RewardedAdAvailabilityChanged>(
        [this](const Corvath::Ads::RewardedAdAvailabilityChanged& e) { SetSkipInteractable(e.IsAvailable); }));
  }
  movesCounted_ = moves_->OnCountUpdate().AddListener([this] { OnMovesCounted(); });
  timeReached_ = countdown_->OnTimeReached().AddListener([this] { OnTimeReached(); });
  subscriptions_.push_back(signalBus_->Subscribe<LevelStarted>([this] { OnLevelStarted(); }));
  subscriptions_.push_back(signalBus_->Subscribe<LevelCompleting>([this] { Disappear(); }));
  countdown_->Init(settings_->maxTime);
}

void SkipLevelView::OnDestroy() {
  // These callbacks capture a raw this, so they must all be dropped before the view goes; the bus
  // and both counters are shared and can outlive it.
  subscriptions_.clear();
  moves_->OnCountUpdate().RemoveListener(movesCounted_);
  countdown_->OnTimeReached().RemoveListener(timeReached_);
  appearance_.Kill();
}

void SkipLevelView::SetSkipInteractable(bool interactable) {
  if (engine::Button* button = skipButton_.Get()) button->SetInteractable(interactable);
}

void SkipLevelView::OnLevelStarted() {
  SetCanvasScale(0);
  countdown_->Init(settings_->maxTime);
}

void SkipLevelView::OnMovesCounted() {
  // The limit is inclusive and stays passed: with maxMoves 10, the tenth count calls Appear, and
  // an eleventh calls it again and replaces the tween.
  if (levels_->CurrentLevelNumber() != 1 && moves_->MovesCount() >= settings_->maxMoves) Appear();
}

void SkipLevelView::OnTimeReached() {
  if (levels_->CurrentLevelNumber() != 1) Appear();
}

void SkipLevelView::Appear() {
  engine::Transform* canvas = canvas_.Get();
  const engine::Camera* camera = engine::Camera::Main();
  if (canvas == nullptr || camera == nullptr) return;
  // At an orthographic size of 11 the target scale is 11 * 0.00121607, about 0.0134.
  const float k = camera->OrthographicSize() * scaleCoef;
  appearance_.Kill();
  appearance_ = engine::TransformTweens::Scale(*canvas, k, appearanceDuration_).SetEase(appearanceEase_);
}

void SkipLevelView::Disappear() {
  SetCanvasScale(0);
  countdown_->Pause();
}

void SkipLevelView::SetCanvasScale(float scale) {
  // A tween left running would go on writing the scale and undo the value set here.
  appearance_.Kill();
  if (engine::Transform* canvas = canvas_.Get()) canvas->SetLocalScale({scale, scale, scale});
}

bool SkipLevelView::IsShown() const {
  const engine::Transform* canvas = canvas_.Get();
  return canvas != nullptr && canvas->LocalScale().x > 0;
}

// A press while the ad is still showing does nothing, so the level is skipped once.
void SkipLevelView::Skip() {
  Corvath::Ads::IAdvertiser* advertiser = advertiser_.Get();
  if (adPending_ || advertiser == nullptr || !advertiser->IsRewardedAdReady()) return;
  WatchAdAndSkip(*advertiser);
}

engine::Task<void> SkipLevelView::WatchAdAndSkip(Corvath::Ads::IAdvertiser& advertiser) {
  adPending_ = true;
  const engine::WeakRef<SkipLevelView> self = engine::MakeWeak(this);
  // The view may be destroyed while the ad plays, so the coroutine keeps its own hold on the bus
  // and touches members after the await only through the weak reference.
  const std::shared_ptr<engine::SignalBus> bus = signalBus_;
  engine::Task<bool> ad = WatchRewardedAd(advertiser, Placement);
  const bool watched = co_await std::move(ad);
  if (self) self->adPending_ = false;
  if (watched) bus->Fire<SkipLevel>();
}

}  // namespace Game::Shapes
