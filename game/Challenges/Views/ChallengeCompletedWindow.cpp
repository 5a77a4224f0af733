/*
 * Runs the end screen from the announced win to the way out. Start fires the completing signal,
 * blocks input and launches CountUpThenReveal, which settles the coins and then reveals the stars,
 * the faders and the boost. Continue and GoToHome compete for one claim, and each way out fires
 * ResumeInput before Close to match the BlockInput of Start. A time-attack level takes its own
 * branch throughout, with other signals, another reward and no stars panel.
 */
#include "game/Challenges/Views/ChallengeCompletedWindow.h"

#include "engine/async/Awaiters.h"
#include "engine/objects/GameObject.h"
#include "engine/tweens/AwaitCompletion.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/TimeAttackSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

namespace {

void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

void ChallengeCompletedWindow::Start() {
  // Hidden first for both kinds of level; only Reveal shows it again, and not for time attack.
  if (parts_.starsPanel != nullptr) parts_.starsPanel->GetGameObject().SetActive(false);
  if (IsTimeAttackLevel()) {
    signalBus_->Fire<TimeAttackLevelCompleting>();
    if (parts_.continueText != nullptr) parts_.continueText->SetText("Next");
  } else {
    signalBus_->Fire<ChallengeCompleting>();
    if (parts_.continueText != nullptr) parts_.continueText->SetText("Continue");
    if (parts_.starsPanel != nullptr) parts_.starsPanel->SetupStars(stars_->CurrentChallengeStars());
  }
  signalBus_->Fire<BlockInput>();
  TurnOnButtons();
  if (sounds_) sounds_->LevelCompleting();
  if (parts_.boostCoinsButton != nullptr) parts_.boostCoinsButton->GetGameObject().SetActive(false);
  // Not awaited: Start returns while the coins are still being counted.
  CountUpThenReveal();
}

void ChallengeCompletedWindow::OnDestroy() {
  ILevelReward* reward = LevelReward();
  // Covers a window closed in the middle of the count-up. The Applied check keeps coins that were
  // already paid from being paid twice.
  if (reward && reward->Calculated() && !reward->Applied()) reward->Apply();
}

bool ChallengeCompletedWindow::IsTimeAttackLevel() const {
  const auto challenge = challenges_->CurrentChallenge();
  return challenge && challenge->IsTimeAttack;
}

ILevelReward* ChallengeCompletedWindow::LevelReward() const {
  // May be null when no standard reward was injected, which is why callers test the result.
  if (IsTimeAttackLevel()) return standardReward_.get();
  return reward_.get();
}

void ChallengeCompletedWindow::TurnOnButtons() {
  for (engine::GameObject* button : parts_.buttons) SetActive(button, true);
}

// Without a coins panel the coins are paid at once and the rest shows all the same.
engine::Task<void> ChallengeCompletedWindow::CountUpThenReveal() {
  // Ties the waits below to the window's token, as they go on using its members.
  co_await engine::OwnedBy(Token());
  co_await engine::Delay(CountUpDelay);
  ILevelReward* reward = LevelReward();
  // A reward of 0 skips the animation and its pause and takes the branch below, which still
  // applies it if it was calculated.
  if (reward && reward->Reward() > 0 && parts_.coinsPanel != nullptr) {
    engine::Tween coins = parts_.coinsPanel->UpdateCoins();
    co_await engine::AwaitCompletion(coins);
    co_await engine::Delay(AfterCoinsPause);
  } else if (reward && reward->Calculated() && !reward->Applied()) {
    reward->Apply();
  }
  Reveal();
}

void ChallengeCompletedWindow::Reveal() {
  if (parts_.starsPanel != nullptr && !IsTimeAttackLevel()) {
    parts_.starsPanel->GetGameObject().SetActive(true);
    parts_.starsPanel->FadeIn();
  }
  for (AlphaFader* fader : parts_.alphaFaders) {
    if (fader != nullptr) fader->FadeIn();
  }
  RevealBoost();
}

// A boost already taken, or star coins of nothing, leave the button hidden and the tap element centred.
void ChallengeCompletedWindow::RevealBoost() {
  const auto challenge = challenges_->CurrentChallenge();
  const std::int32_t number = challenge ? challenge->LevelNumber : 0;
  const ChallengesRewardsConfig& rewards = configs_->ChallengesRewards;
  // The star payout only matters while UseBoostCoinsReward is off: with it off and a payout of 0
  // for the stars the button stays hidden, with it on the payout is not looked at.
  const bool nothingToBoost =
      !rewards.UseBoostCoinsReward && rewards.StarsReward(stars_->CurrentChallengeStars()) <= 0;
  if (IsBonusCoinsReceived(number) || nothingToBoost) {
    if (parts_.tapElement != nullptr) {
      const engine::Vector2 at = parts_.tapElement->AnchoredPosition();
      // Only the height changes; the horizontal position is kept.
      parts_.tapElement->SetAnchoredPosition({at.x, parts_.tapElementMiddleHeight});
    }
    return;
  }
  if (parts_.boostCoinsButton != nullptr) {
    parts_.boostCoinsButton->GetGameObject().SetActive(true);
    parts_.boostCoinsButton->Show();
  }
}

bool ChallengeCompletedWindow::IsBonusCoinsReceived(std::int32_t levelNumber) const {
  if (IsTimeAttackLevel()) return false;
  // A level without a saved entry counts as not yet boosted.
  const ChallengeSaveData* entry = saver_->Find(levelNumber);
  return entry && entry->IsBonusCoinsReceived;
}

bool ChallengeCompletedWindow::ClaimLeaving() {
  // The claim is never given back, so after the first accepted press of Continue or Home later
  // presses of either do nothing.
  if (buttonClicked_) return false;
  buttonClicked_ = true;
  return true;
}

void ChallengeCompletedWindow::Continue() {
  if (!ClaimLeaving()) return;
  if (IsTimeAttackLevel()) return NextTimeAttackLevel();
  Leave(true);
}

void ChallengeCompletedWindow::NextTimeAttackLevel() {
  // The announcement before completion has to precede the completion itself; there is no fade
  // here, so the window closes in the same call.
  signalBus_->Fire<TimeAttackBeforeLevelCompleted>();
  signalBus_->Fire<TimeAttackLevelCompleted>();
  signalBus_->Fire<ResumeInput>();
  Close();
}

void ChallengeCompletedWindow::GoToHome() {
  if (ClaimLeaving()) Leave(false);
}

engine::Task<void> ChallengeCompletedWindow::Leave(bool toChallenges) {
  co_await engine::OwnedBy(Token());
  signalBus_->Fire<FadeIn>();
  // Input stays blocked for the whole second of the fade and is resumed just before the signals
  // that change the page.
  co_await engine::Delay(LeavingFadeSeconds);
  signalBus_->Fire<ResumeInput>();
  if (toChallenges) {
    signalBus_->Fire<ChallengeCompleted>();
    signalBus_->Fire<Flow::BackToDailyChallenges>();
    signalBus_->Fire<SwitchToChallengesCarouselWindow>();
  } else {
    signalBus_->Fire<SwitchingToHome>();
  }
  Close();
}

}  // namespace Game
