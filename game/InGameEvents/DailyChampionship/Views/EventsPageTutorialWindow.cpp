/*
 * Runs a one-step tutorial over the running event's leaderboard. Start locks the screens carousel
 * and fades in, ShowEventWindow then brings up the leaderboard and the button, and TryClose undoes
 * this, optionally asking the flow to return to the mode played. Inject has to come before Start,
 * which does nothing without a signal bus.
 */
#include "game/InGameEvents/DailyChampionship/Views/EventsPageTutorialWindow.h"

#include "framework/Game/Flow/FlowSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

void EventsPageTutorialWindow::Inject(std::shared_ptr<InGameEventViewResolver> eventViews,
                                      std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ILevelProvider> levels,
                                      std::shared_ptr<DCSaveableComponent> championship) {
  eventViews_ = std::move(eventViews);
  signalBus_ = std::move(signalBus);
  levels_ = std::move(levels);
  championship_ = std::move(championship);
}

void EventsPageTutorialWindow::Start() {
  if (!signalBus_) return;  // not injected: a template laid out alone
  signalBus_->Fire<LockScreensCarousel>();
  if (parts_.gotItButton != nullptr) parts_.gotItButton->GetGameObject().SetActive(false);
  if (parts_.fader == nullptr) return ShowEventWindow();
  // The weak reference lets the fade finish after this window is gone without touching it.
  parts_.fader->FadeIn().OnComplete([self = engine::MakeWeak(this)] {
    if (self) self->ShowEventWindow();
  });
}

// Null when no event is running; both callers then skip the leaderboard and carry on.
InGameEventWindow* EventsPageTutorialWindow::RunningEventWindow() const {
  const auto running = championship_->CurrentlyRunningEvent();
  return running ? eventViews_->GetEventWindow(*running) : nullptr;
}

void EventsPageTutorialWindow::ShowEventWindow() {
  if (InGameEventWindow* window = RunningEventWindow()) window->Show();
  if (parts_.gotItButton != nullptr) parts_.gotItButton->GetGameObject().SetActive(true);
}

void EventsPageTutorialWindow::TryClose() {
  if (InGameEventWindow* window = RunningEventWindow()) window->Close();
  if (returnToGame_) {
    if (levels_->CurrentMode() != GameMode::Mordane) {
      signalBus_->Fire<Flow::SwitchToSort>();
    } else {
      signalBus_->Fire<Flow::SwitchToMordane>();
    }
  }
  // Pairs with the lock fired in Start, so it is sent whether or not play resumes.
  signalBus_->Fire<UnlockScreensCarousel>();
  Close();
}

}  // namespace Game
