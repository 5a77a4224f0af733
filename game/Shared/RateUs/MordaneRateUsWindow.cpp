/*
 * Runs the rate-us window from its delayed opening to a single answer. Start() launches Open(),
 * which hides the MREC ad, waits, plays the frame's animation and then grows the stars. Rate(),
 * OpenFeedbackWindow() and Cancel() share answered_, so the first of them to run decides and later
 * calls return at once. Signals carry the answer out, and the window closes in each case.
 */
#include "game/Shared/RateUs/MordaneRateUsWindow.h"

#include "engine/async/Awaiters.h"
#include "engine/objects/GameObject.h"
#include "engine/tweens/AwaitCompletion.h"
#include "engine/tweens/Tweens.h"
#include "game/Shared/RateUs/ThankYouWindow.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Effects/ShellEffects.h"

namespace Game {

void MordaneRateUsWindow::Inject(std::shared_ptr<VelloricGames::PlatformSpecific::IReviewOpener> reviewOpener,
                                 std::shared_ptr<engine::SignalBus> signals,
                                 std::shared_ptr<Corvath::Ui::UiBuilder> uiBuilder,
                                 std::shared_ptr<ILevelProvider> levels,
                                 std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertisers,
                                 std::vector<std::shared_ptr<IRateUsFeedbackOpener>> feedback) {
  RateUsWindow::Inject(std::move(reviewOpener), signals);
  signals_ = std::move(signals);
  uiBuilder_ = std::move(uiBuilder);
  levels_ = std::move(levels);
  advertiser_ = advertisers.empty() ? nullptr : advertisers.front();
  feedback_ = feedback.empty() ? nullptr : feedback.front();
}

void MordaneRateUsWindow::Start() { Open(); }

engine::Task<void> MordaneRateUsWindow::Open() {
  // The steps below use members after waiting, so the coroutine is tied to the window's token
  // first.
  co_await engine::OwnedBy(Token());
  if (advertiser_) advertiser_->HideMrec();
  // Done before the delay, so that the stars do not stand at full size while the frame opens.
  ResetStars();
  co_await engine::Delay(OpeningDelay);
  if (parts_.windowOpeningAnimation != nullptr) openingTween_ = parts_.windowOpeningAnimation->Play();
  signals_->Fire<RateUsWindowOpened>();
  co_await engine::AwaitCompletion(openingTween_);
  starsTween_ = PlayStars();
}

void MordaneRateUsWindow::ResetStars() {
  starsTween_.Kill();
  SetStarsScale(0);
}

void MordaneRateUsWindow::SetStarsScale(float value) {
  for (engine::Transform* star : parts_.stars) star->SetLocalScale({value, value, value});
}

engine::Tween MordaneRateUsWindow::PlayStars() {
  return engine::Tweens::Value(0.0f, 1.0f, parts_.starsScalingDuration,
                               [self = engine::MakeWeak(this)](float value) {
                                 if (self) self->SetStarsScale(self->parts_.starsScalingEase.Evaluate(value));
                               })
      .SetTarget(GetGameObject());
}

void MordaneRateUsWindow::Rate() {
  if (answered_) return;
  answered_ = true;
  PreloadReview();
  signals_->Fire<RateUsWindowHighRatingPressed>();
  Close();
  auto& thanks = uiBuilder_->CreateWindow<ThankYouWindow>(Corvath::Ui::UiRootType::Local);
  // This window is already closing, so the review request hangs on the thank-you window and waits
  // for that one to close.
  thanks.Closed().AddListener(DetachedReviewRequest());
}

void MordaneRateUsWindow::OpenFeedbackWindow() {
  if (answered_) return;
  answered_ = true;
  signals_->Fire<RateUsWindowLowRatingPressed>();
  // With a form, the outcome signal comes from the form once it is cancelled or submitted.
  if (feedback_) {
    feedback_->OpenFeedbackWindow(levels_->CurrentLevelNumber());
  } else {
    // No form to fill in: the low rating ends there, as a cancelled feedback would.
    signals_->Fire<RateUsFeedbackCancelled>();
  }
  Close();
}

void MordaneRateUsWindow::Cancel() {
  if (answered_) return;
  answered_ = true;
  signals_->Fire<RateUsWindowClosed>();
  Close();
}

void MordaneRateUsWindow::OnDestroy() {
  starsTween_.Kill();
  openingTween_.Kill();
}

}  // namespace Game
