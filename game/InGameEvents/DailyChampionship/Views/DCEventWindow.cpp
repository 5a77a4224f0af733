/*
 * Fills the leaderboard window once the network date is known, and opens, finds and closes the
 * championship's windows through the UI builder. Opening the window shows the loading group and
 * starts the wait; the callback swaps the groups, picks the event's picture and hands the same
 * date to the leaderboard view. Closing cancels a wait still pending and then announces the close
 * by signal.
 */
#include "game/InGameEvents/DailyChampionship/Views/DCEventWindow.h"

#include "engine/core/Log.h"
#include "game/InGameEvents/DailyChampionship/DCSignals.h"
#include "game/InGameEvents/DailyChampionship/Views/DCStartEndWindows.h"
#include "game/InGameEvents/DailyChampionship/Views/EventsPageTutorialWindow.h"

namespace Game {

void DCEventWindow::Inject(std::shared_ptr<DCSaveableComponent> championship, std::shared_ptr<DCConfigs> configs,
                           std::shared_ptr<DailyChampionshipSettings> icons,
                           std::shared_ptr<IGlobalDateTimeProvider> dateTime,
                           std::shared_ptr<engine::SignalBus> signalBus) {
  championship_ = std::move(championship);
  configs_ = std::move(configs);
  icons_ = std::move(icons);
  signalBus_ = signalBus;
  dateWait_ = std::make_unique<NetworkDateWait>(std::move(dateTime), std::move(signalBus));
}

void DCEventWindow::ShowLoading(bool loading) {
  // The two groups get opposite values in one pass. Alpha alone would leave the invisible group
  // catching taps, so interaction and raycasts are switched with it.
  for (auto [group, shown] : {std::pair{parts_.loadingGroup, loading}, std::pair{parts_.mainGroup, !loading}}) {
    if (group == nullptr) continue;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
  }
}

void DCEventWindow::OnWindowOpened() {
  if (!dateWait_) return;
  ShowLoading(true);
  dateWait_->With([self = engine::MakeWeak(this)](Corvath::Saves::UtcTime now) {
    if (self) self->ShowLeaderboard(now);
  });
}

void DCEventWindow::ShowLeaderboard(Corvath::Saves::UtcTime now) {
  ShowLoading(false);
  auto running = championship_->CurrentlyRunningEvent();
  std::optional<std::string> eventId = running ? running->EventId : std::nullopt;
  // With no running event, or one without an id, the last passed event supplies it, so the picture
  // can still be found after the end.
  if (!eventId && championship_->LastPassedEvent()) eventId = championship_->LastPassedEvent()->EventId;
  // Each lookup runs only if the one before it found something. A miss at any step keeps the
  // current sprite, and the rows are updated all the same.
  const DCTaskConfig* task = eventId ? configs_->GetTaskOfEvent(*eventId) : nullptr;
  const DCTasksSettings* set = task != nullptr ? icons_->GetTaskSettingsById(task->IconsSetId) : nullptr;
  const EventIconData* icon = set != nullptr ? set->FirstIcon(EventIconType::Leaderboard) : nullptr;
  if (parts_.icon != nullptr && icon != nullptr) parts_.icon->SetSprite(icon->Icon);
  if (parts_.leaderboardView != nullptr) parts_.leaderboardView->UpdateView(now);
}

void DCEventWindow::BeforeClosing() {
  // Keeps a date that arrives late from filling a window that is closing.
  if (dateWait_) dateWait_->Cancel();
  if (signalBus_) signalBus_->Fire<DCLeaderboardClosed>();
}

bool DCWindows::IsEventStartedWindowOpen() { return ui_->FindWindow<DCEventStartedWindow>() != nullptr; }

// Asks for a window on each call; IsEventStartedWindowOpen tells a caller whether one is there
// already.
void DCWindows::OpenEventStartedWindow(bool isOpenedFromGame) {
  ui_->CreateWindow<DCEventStartedWindow>(Corvath::Ui::UiRootType::Global).SetOpenedFromGame(isOpenedFromGame);
}

void DCWindows::CloseEventStartedWindow() {
  if (auto* window = ui_->FindWindow<DCEventStartedWindow>()) window->Close();
}

bool DCWindows::IsEventEndedWindowOpen() { return ui_->FindWindow<DCEventEndedWindow>() != nullptr; }

void DCWindows::OpenEventEndedWindow() { ui_->CreateWindow<DCEventEndedWindow>(Corvath::Ui::UiRootType::Global); }

void DCWindows::CloseEventEndedWindow() {
  if (auto* window = ui_->FindWindow<DCEventEndedWindow>()) window->Close();
}

InGameEventWindow& DCWindows::OpenEventWindow() {
  return ui_->CreateWindow<DCEventWindow>(Corvath::Ui::UiRootType::Global);
}

void DCWindows::OpenEventsPageTutorialWindow(bool returnToGameplay) {
  // Closes an open tutorial first, since it may carry an earlier returnToGameplay.
  if (auto* open = ui_->FindWindow<EventsPageTutorialWindow>()) open->Close();
  ui_->CreateWindow<EventsPageTutorialWindow>(Corvath::Ui::UiRootType::Global).SetReturnToGameplay(returnToGameplay);
}

}  // namespace Game
