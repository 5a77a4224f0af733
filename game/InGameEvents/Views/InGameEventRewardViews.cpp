/*
 * Plays the content of the live-event reward windows between the input block sent at Start and the
 * signals sent on closing. A window is initialized first and then told to animate; the coins
 * window and the rank window without a rank-up close themselves at the end of their sequences,
 * while gift boxes and rank-ups wait for Claim. Steps that run later hold weak references and test
 * them, because a window or panel may be gone by then.
 */
#include "game/InGameEvents/Views/InGameEventRewardViews.h"

#include "engine/objects/GameObject.h"
#include "engine/tweens/UiTweens.h"

namespace Game {

// The fade and the count both start at 0 and overlap; the pause is appended after the longer one.
// If the count takes 1 and the delay is 0.5, the callback runs at 1.5.
engine::Sequence GoldCoinsPanel::UpdateCoins(std::int32_t coins, std::function<void()> callback) {
  engine::Sequence sequence = engine::Tweens::NewSequence();
  if (parts_.levelScoreFader != nullptr) {
    parts_.levelScoreFader->SetAlpha(0);
    sequence.Insert(0, engine::UiTweens::Fade(*parts_.levelScoreFader, 1, 0.15f));
  }
  if (parts_.coinsText != nullptr) sequence.Insert(0, parts_.coinsText->UpdateView(coins));
  sequence.AppendInterval(parts_.delayBeforeCoinsAnim);
  sequence.AppendCallback([self = engine::MakeWeak(this), callback = std::move(callback)] {
    if (self && self->parts_.coinsMovementAnimation != nullptr) self->parts_.coinsMovementAnimation->MoveToTarget(0);
    // Kept outside the test on `self`, so the callback does not depend on the panel or its flight
    // animation being there.
    if (callback) callback();
  });
  return sequence.SetTarget(*this);
}

void InGameEventRewardWindow::CloseWindow() {
  // A second call during closing must not send the signals again, as they could release a block
  // that another window has set since.
  if (IsClosing()) return;
  signalBus_->Fire<ResumeInput>();
  signalBus_->Fire<EnableButtons>();
  Close();
}

void GoldCoinsInGameEventRewardWindow::Initialize(std::int32_t coins) {
  auto close = [self = engine::MakeWeak(this)] {
    if (!self || self->IsClosing()) return;
    self->Signals().Fire<ResumeInput>();
    self->Close();
  };
  if (parts_.coinsPanel == nullptr) {
    close();
    return;
  }
  parts_.coinsPanel->UpdateCoins(coins, close);
}

void GiftInGameEventRewardWindow::Initialize(const GiftBoxModel& box) {
  if (parts_.giftBoxView != nullptr) parts_.giftBoxView->Initialize(box);
}

void GiftInGameEventRewardWindow::Start() {
  InGameEventRewardWindow::Start();
  // Must be set before ShowGift, which would otherwise only note the request again and leave the
  // box shut.
  started_ = true;
  if (showOnStart_) ShowGift();
}

void GiftInGameEventRewardWindow::ShowGift() {
  // Before Start this records the request; afterwards it clears it and the animation begins at
  // once.
  showOnStart_ = !started_;
  if (started_ && parts_.giftBoxView != nullptr) parts_.giftBoxView->StartGiftAnimation();
}

void GiftInGameEventRewardWindow::Claim() {
  if (parts_.giftBoxView != nullptr) parts_.giftBoxView->Grant();
  CloseWindow();
}

void RankPointsInGameEventRewardWindow::InitializeForRankUpdate(const RankUpdated& rankUpdated, const GiftBoxModel& box) {
  rankUpdated_ = rankUpdated;
  if (parts_.rankPanel != nullptr) parts_.rankPanel->InitViewAfterRankUp(rankUpdated);
  if (parts_.rankGiftBoxView != nullptr) parts_.rankGiftBoxView->Initialize(box);
  RankPointsTextAnimation(rankUpdated.RankProgressBeforeUpdate, rankUpdated.RankProgressGoalBeforeUpdate);
}

void RankPointsInGameEventRewardWindow::InitializeForProgress() {
  // Clearing the update keeps Claim from granting a box that this path never initialized.
  rankUpdated_.reset();
  if (parts_.rankGiftBoxView != nullptr) parts_.rankGiftBoxView->GetGameObject().SetActive(false);
  if (parts_.rankPanel != nullptr) parts_.rankPanel->InitViewAfterLevelCompleted();
  RankPointsTextAnimation(rankSystem_->PreviousRankProgress(), rankSystem_->CurrentRankProgressGoal());
}

void RankPointsInGameEventRewardWindow::RankPointsTextAnimation(int current, int max) {
  if (parts_.rankPanel != nullptr) parts_.rankPanel->SetRankProgressText(current, max);
}

// The points count up, the panel moves to the new rank, and the box opens after the pause. If the
// count takes 1, the box opens at 2.5.
engine::Sequence RankPointsInGameEventRewardWindow::StartRankUpdateAnimation() {
  auto self = engine::MakeWeak(this);
  engine::Sequence sequence = engine::Tweens::NewSequence();
  if (parts_.rankPanel != nullptr && rankUpdated_) {
    sequence.Append(parts_.rankPanel->UpdateLevelScore(rankUpdated_->Score));
    sequence.AppendCallback([self] {
      // The update is read when the step runs, not when it is queued, so InitializeForProgress
      // must not clear it in between.
      if (self && self->parts_.rankPanel != nullptr) self->parts_.rankPanel->UpdateViewAfterRankUp(*self->rankUpdated_);
    });
  }
  sequence.AppendInterval(RankUpPause).AppendCallback([self] {
    if (!self) return;
    if (self->parts_.rankGiftBoxView != nullptr) self->parts_.rankGiftBoxView->StartGiftAnimation();
    if (self->parts_.rankPanel != nullptr) self->parts_.rankPanel->HideProgressBar();
  });
  return sequence.SetTarget(*this);
}

engine::Sequence RankPointsInGameEventRewardWindow::UpdateOnlyLevelScore() {
  auto self = engine::MakeWeak(this);
  engine::Sequence sequence = engine::Tweens::NewSequence();
  if (parts_.rankPanel != nullptr) {
    sequence.Append(
        parts_.rankPanel->UpdateLevelScore(rankSystem_->CurrentRankProgress() - rankSystem_->PreviousRankProgress()));
    sequence.AppendCallback([self] {
      if (self && self->parts_.rankPanel != nullptr) self->parts_.rankPanel->UpdateViewAfterLevelCompleted();
    });
    sequence.AppendInterval(1.0f);
  }
  sequence.AppendCallback([self] {
    if (self) self->CloseWindow();
  });
  return sequence.SetTarget(*this);
}

void RankPointsInGameEventRewardWindow::Claim() {
  if (parts_.rankGiftBoxView != nullptr && rankUpdated_) parts_.rankGiftBoxView->Grant();
  CloseWindow();
}

void BoosterInGameEventRewardWindow::Initialize(GiftType booster) {
  const auto view = views_ ? views_->GiftViewFor(booster) : std::nullopt;
  // Leaving here keeps `view_` empty, which Start takes as the order to close.
  if (!view || view->empty() || templates_ == nullptr || parts_.boosterParent == nullptr) return;
  view_ = engine::MakeWeak(&templates_->Instantiate(*view, parts_.boosterParent));
}

void BoosterInGameEventRewardWindow::Start() {
  // The base blocks input first, so the ResumeInput from CloseWindow comes after it; the other way
  // round, input would stay blocked.
  InGameEventRewardWindow::Start();
  if (!view_) CloseWindow();
}

}  // namespace Game
