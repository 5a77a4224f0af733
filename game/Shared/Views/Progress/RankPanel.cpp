/*
 * Shows the player's rank and plays how it changes after a level. The Init methods put the panel
 * in the state before the level, and the matching UpdateView methods then animate from there: the
 * score flies in, and the bar and its text move to the new values. UpdateViewToCurrentRankState
 * jumps to the present state without animation. The numbers come from the injected rank system,
 * which must be set before these calls, while missing parts are skipped.
 */
#include "game/Shared/Views/Progress/RankPanel.h"

#include "engine/objects/GameObject.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"

namespace Game {

engine::Sequence RankShieldAnimation::StartAnimation() {
  StopAnimation();
  auto self = engine::MakeWeak(this);
  running_ = engine::Tweens::NewSequence()
                 .Append(engine::TransformTweens::PunchScale(GetTransform(), settings_.targetScale, settings_.duration,
                                                             settings_.vibrato, settings_.elasticity)
                             .SetEase(settings_.ease))
                 .AppendCallback([self] {
                   // Puts back the scale recorded in Start, so a run that began while the shield
                   // was still half punched ends at the resting size too.
                   if (self) self->GetTransform().SetLocalScale(self->initialScale_);
                 })
                 .SetTarget(*this);
  return running_;
}

void RankShieldAnimation::Start() { initialScale_ = GetTransform().LocalScale(); }

void RankShieldAnimation::StopAnimation() { running_.Kill(); }

void RankPanel::SetRank(int rank) {
  if (parts_.rankText != nullptr) parts_.rankText->SetText(std::to_string(rank));
}

void RankPanel::SetRankShield(int rank) {
  if (parts_.rankShield == nullptr || !shields_ || !configs_) return;
  if (auto sprite = shields_->GetShieldSpriteFor(rank, configs_->RankSystemConfig)) parts_.rankShield->SetSprite(*sprite);
}

void RankPanel::InitViewAfterLevelCompleted() {
  SetRank(rankSystem_->CurrentRankLevel());
  if (parts_.rankProgressBar != nullptr) {
    // Starts from the progress before the level, measured against the present goal: 30 of 120 puts
    // the bar at 0.25.
    parts_.rankProgressBar->Init(Normalize(rankSystem_->PreviousRankProgress(), rankSystem_->CurrentRankProgressGoal()));
  }
}

void RankPanel::InitViewAfterRankUp(const RankUpdated& update) {
  // The rank system already holds the new rank, so one less is the rank being left: at 5 now, the
  // panel first shows 4.
  const int leftRank = rankSystem_->CurrentRankLevel() - 1;
  SetRank(leftRank);
  SetRankShield(leftRank);
  if (parts_.rankProgressBar != nullptr) {
    parts_.rankProgressBar->Init(Normalize(update.RankProgressBeforeUpdate, update.RankProgressGoalBeforeUpdate));
  }
}

void RankPanel::SetRankProgressText(int current, int max) {
  if (parts_.animatedIntProgress != nullptr) parts_.animatedIntProgress->SetView(current, max);
}

engine::Sequence RankPanel::UpdateLevelScore(int value) {
  engine::Sequence sequence = engine::Tweens::NewSequence();
  if (parts_.levelScoreFader != nullptr) {
    parts_.levelScoreFader->GetGameObject().SetActive(true);
    parts_.levelScoreFader->SetAlpha(0);
    sequence.Append(engine::UiTweens::Fade(*parts_.levelScoreFader, 1, 0.3f));
  }
  // Joined, so the number counts up while the label fades in.
  if (parts_.levelScoreText != nullptr) sequence.Join(parts_.levelScoreText->UpdateView(value));
  return sequence.SetTarget(*this);
}

engine::Sequence RankPanel::ScoreFlyIn() {
  // An empty sequence lets the callers append the result without a check.
  if (parts_.levelScoreMovementAnimation == nullptr) return engine::Tweens::NewSequence();
  return parts_.levelScoreMovementAnimation->MoveToTarget(0);
}

engine::Sequence RankPanel::UpdateViewAfterLevelCompleted() {
  // The bar moves along with the flying score, unlike after a rank up, where it waits for the
  // score to land.
  return engine::Tweens::NewSequence().Append(ScoreFlyIn()).Join(UpdateProgressBarAndProgressText()).SetTarget(*this);
}

engine::Tween RankPanel::UpdateProgressBarAndProgressText() {
  const int previous = rankSystem_->PreviousRankProgress();
  const int current = rankSystem_->CurrentRankProgress();
  const int goal = rankSystem_->CurrentRankProgressGoal();
  if (parts_.animatedIntProgress != nullptr) parts_.animatedIntProgress->UpdateView(previous, current, goal);
  if (parts_.rankProgressBar == nullptr) return {};
  return parts_.rankProgressBar->UpdateView(Normalize(previous, goal), Normalize(current, goal));
}

engine::Sequence RankPanel::UpdateViewAfterRankUp(const RankUpdated& update) {
  engine::Sequence sequence = engine::Tweens::NewSequence().Append(ScoreFlyIn());
  auto self = engine::MakeWeak(this);
  // UpdateView sets the bar back to its old value as soon as it is called, so the call waits in a
  // callback until the score has landed. The update is copied in, since the caller's object may be
  // gone by then.
  sequence.AppendCallback([self, update] {
    if (!self) return;
    const Parts& parts = self->parts_;
    if (parts.animatedIntProgress != nullptr) {
      parts.animatedIntProgress->UpdateView(update.RankProgressBeforeUpdate, update.RankProgressGoalBeforeUpdate,
                                            update.RankProgressGoalBeforeUpdate);
    }
    if (parts.rankProgressBar != nullptr) {
      parts.rankProgressBar->UpdateView(Normalize(update.RankProgressBeforeUpdate, update.RankProgressGoalBeforeUpdate), 1);
    }
  });
  // The bar's tween runs outside this sequence, so a pause of the same length keeps the sequence
  // from ending before the bar is full.
  if (parts_.rankProgressBar != nullptr) sequence.AppendInterval(parts_.rankProgressBar->ProgressDuration());
  return sequence.SetTarget(*this);
}

void RankPanel::UpdateViewToCurrentRankState() {
  const int current = rankSystem_->CurrentRankProgress();
  const int goal = rankSystem_->CurrentRankProgressGoal();
  SetRank(rankSystem_->CurrentRankLevel());
  SetRankProgressText(current, goal);
  if (parts_.rankProgressBar != nullptr) parts_.rankProgressBar->Init(Normalize(current, goal));
}

engine::Tween RankPanel::HideProgressBar() {
  if (parts_.progressBarParent == nullptr) return {};
  return engine::UiTweens::Fade(*parts_.progressBarParent, 0, parts_.progressBarHideDuration);
}

}  // namespace Game
