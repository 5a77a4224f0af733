/*
 * Runs the clock's explanation from opening to closing. Input is blocked as the window opens;
 * after a short delay Begin disables the level's buttons, listens for the press and fills in the
 * texts. A press plays a sequence that ends in closing, while a level end can close the window
 * earlier, and BeforeClosing gives input and buttons back. Start and end reports are limited to a
 * time-attack challenge, so a plain limited-time challenge shows the same window without them.
 */
#include "game/SortGame/Tutorials/TimeAttackTutorialWindow.h"

#include "engine/tweens/Tweens.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/Challenges/ClockText.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TutorialsSystem/TutorialSignals.h"
#include "game/SortGame/Tutorials/TimeAttackTutorialSignals.h"

namespace Game {

void TimeAttackTutorialWindow::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                                      std::vector<std::shared_ptr<ILimitedTimeSystem>> clock,
                                      std::shared_ptr<IChallengesLevelProvider> challenges,
                                      std::shared_ptr<ITimeAttackLevelProvider> timeAttack,
                                      std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents) {
  signalBus_ = std::move(signalBus);
  // The clock comes as a list so that it may be absent; the first one is used.
  clock_ = clock.empty() ? nullptr : std::move(clock.front());
  challenges_ = std::move(challenges);
  timeAttack_ = std::move(timeAttack);
  applicationEvents_ = std::move(applicationEvents);
}

void TimeAttackTutorialWindow::OnWindowOpened() {
  if (signalBus_) signalBus_->Fire(BlockInput{});
}

void TimeAttackTutorialWindow::Start() {
  // Built without the application's services (a template check) there is nothing to explain.
  if (!signalBus_) return;
  // The button has no listener until Begin runs, so a press within the delay does nothing.
  After(StartDelay, [this] { Begin(); });
}

void TimeAttackTutorialWindow::Begin() {
  if (IsTimeAttackRunning()) {
    quitting_ = applicationEvents_->SubscribeApplicationQuitting([this] {
      // Checked again at the quit, because the challenge may have changed since the window began.
      if (IsTimeAttackRunning()) FireEnded(TutorialResult::Uncompleted);
    });
    signalBus_->Fire(TimeAttackTutorialStarted{timeAttack_->CurrentLevel()});
  }
  signalBus_->Fire(DisableButtons{});
  signalBus_->Fire(BlockInput{});
  if (engine::Button* pressed = button.Get()) pressed_ = pressed->OnClick().AddListener([this] { OnButtonPressed(); });
  FillView();
}

void TimeAttackTutorialWindow::FillView() {
  if (engine::Text* caption = text.Get()) caption->SetText(tutorialText);
  if (engine::Text* time = timeText.Get()) time->SetText(ClockText::MinutesSeconds(clock_ ? clock_->TimeLeft() : 0));
}

void TimeAttackTutorialWindow::OnButtonPressed() {
  // The closing check covers a window that a level end is already taking away: a late press must
  // not start the sequence on it.
  if (started_ || IsClosing()) return;
  started_ = true;
  sequence_ = engine::Tweens::NewSequence().SetTarget(*this);
  if (AlphaFader* fader = alphaFader.Get()) sequence_.Append(fader->FadeOut());
  if (TutorialTimerAnimation* flight = tutorialTimerAnimation.Get()) sequence_.Append(flight->StartAnimation());
  sequence_.OnComplete([this] { Close(); });
}

bool TimeAttackTutorialWindow::IsTimeAttackRunning() const {
  const auto challenge = challenges_ ? challenges_->CurrentChallenge() : std::nullopt;
  return challenge && challenge->IsTimeAttack;
}

void TimeAttackTutorialWindow::FireEnded(const char* result) {
  // The first result stands: after a quit has reported Uncompleted, the closing cannot add
  // Completed.
  if (ended_) return;
  ended_ = true;
  signalBus_->Fire(TimeAttackTutorialEnded{timeAttack_->CurrentLevel(), result});
}

void TimeAttackTutorialWindow::BeforeClosing() {
  if (!signalBus_) return;
  if (IsTimeAttackRunning()) FireEnded(TutorialResult::Completed);
  signalBus_->Fire(EnableButtons{});
  signalBus_->Fire(ResumeInput{});
  signalBus_->Fire(ChallengesTutorialWindowClosed{});
}

void TimeAttackTutorialWindow::OnDestroy() {
  // The handlers capture this window, so both are removed before it goes. Each id is set only if
  // Begin subscribed.
  if (quitting_) applicationEvents_->UnsubscribeApplicationQuitting(*quitting_);
  quitting_.reset();
  if (engine::Button* pressed = button.Get(); pressed != nullptr && pressed_) pressed->OnClick().RemoveListener(*pressed_);
  pressed_.reset();
  TutorialView::OnDestroy();
}

}  // namespace Game
