/*
 * Runs the window's two answers, skipping or opening the challenges, and gives back the input that
 * Start blocked. Both answers share answered_, so the first one wins. Opening either hands over to
 * the home-page tutorial or fades out before switching pages.
 */
#include "game/Challenges/Views/ChallengeUnlockedWindow.h"

#include "engine/async/Awaiters.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TutorialsSystem/TutorialSignals.h"

namespace Game {

void ChallengeUnlockedWindow::Start() {
  signalBus_->Fire<BlockInput>();
}

void ChallengeUnlockedWindow::Skip() {
  if (answered_) return;
  answered_ = true;
  challengeConfigs_->ChallengeUnlockedWindowConfig.ResetShowCounter();
  Close();
  signalBus_->Fire<ResumeInput>();
  signalBus_->Fire(ChallengeUnlocked{false});
}

bool ChallengeUnlockedWindow::HomePageTutorialAhead() const {
  // No tutorial save counts as not passed, so the enabled setting alone then decides.
  const bool passed = tutorialsSave_ && tutorialsSave_->Record().IsHomePageTutorialPassed;
  return configs_->TutorialsConfig.homePageTutorialConfig.isHomePageTutorialEnabled && !passed;
}

// The tutorial takes the player through the home page itself; the input this window blocked comes back first.
void ChallengeUnlockedWindow::OpenChallengesWindow() {
  if (answered_) return;
  answered_ = true;
  if (HomePageTutorialAhead()) {
    signalBus_->Fire<ResumeInput>();
    signalBus_->Fire<ShowHomePageTutorial>();
    Close();
    return;
  }
  GoToChallenges();
}

engine::Task<void> ChallengeUnlockedWindow::GoToChallenges() {
  co_await engine::OwnedBy(Token());
  // Resetting the counter restarts the wait before the next announcement, as Skip does.
  challengeConfigs_->ChallengeUnlockedWindowConfig.ResetShowCounter();
  signalBus_->Fire(ChallengeUnlocked{true});
  signalBus_->Fire<FadeIn>();
  co_await engine::Delay(LeavingFadeSeconds);
  // Input stays blocked through the one-second fade.
  signalBus_->Fire<ResumeInput>();
  signalBus_->Fire<SwitchToChallengesCarouselWindow>();
  Close();
}

}  // namespace Game
