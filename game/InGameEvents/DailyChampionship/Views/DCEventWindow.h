/*
 * Pairs the leaderboard window with the service that manages the championship's windows. The
 * window needs its parts and services before it opens, because its opening hook starts the date
 * wait that leads to the content. The service keeps no window pointers: it asks the UI builder
 * each time, so its answers follow what the builder holds at that moment.
 */
#pragma once

#include <memory>

#include "engine/signals/SignalBus.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/InGameEvents/DailyChampionship/DCConfigs.h"
#include "game/InGameEvents/DailyChampionship/DCSaveableComponent.h"
#include "game/InGameEvents/DailyChampionship/DCSettings.h"
#include "game/InGameEvents/DailyChampionship/IDCWindows.h"
#include "game/InGameEvents/DailyChampionship/NetworkDateWait.h"
#include "game/InGameEvents/DailyChampionship/Views/DCLeaderboardRows.h"
#include "game/InGameEvents/InGameEventViews.h"

namespace Game {

// The event's leaderboard window: it shows loading until the network date is known, then the event's
// picture and every record with the reward of its place.
class DCEventWindow final : public InGameEventWindow {
 public:
  // Borrowed pointers; a null one is skipped when the window is filled.
  struct Parts {
    engine::Image* icon = nullptr;
    DCLeaderboardView* leaderboardView = nullptr;
    // Visible during the wait for the date; mainGroup is given the opposite state in the same
    // call.
    engine::CanvasGroup* loadingGroup = nullptr;
    engine::CanvasGroup* mainGroup = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void Inject(std::shared_ptr<DCSaveableComponent> championship, std::shared_ptr<DCConfigs> configs,
              std::shared_ptr<DailyChampionshipSettings> icons, std::shared_ptr<IGlobalDateTimeProvider> dateTime,
              std::shared_ptr<engine::SignalBus> signalBus);

 protected:
  void OnWindowOpened() override;
  void BeforeClosing() override;

 private:
  void ShowLoading(bool loading);
  // Runs from the date callback, so `now` is the network date that the rows are sorted with.
  void ShowLeaderboard(Corvath::Saves::UtcTime now);

  Parts parts_;
  std::shared_ptr<DCSaveableComponent> championship_;
  std::shared_ptr<DCConfigs> configs_;
  std::shared_ptr<DailyChampionshipSettings> icons_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::unique_ptr<NetworkDateWait> dateWait_;
};

// The championship's windows, opened on the Global UI root for its commands and the event resolver.
class DCWindows final : public IDCWindows {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Ui::UiBuilder>>;
  // Needs a non-null builder, as each window call goes through it.
  explicit DCWindows(std::shared_ptr<Corvath::Ui::UiBuilder> ui) : ui_(std::move(ui)) {}

  bool IsEventStartedWindowOpen() override;
  void OpenEventStartedWindow(bool isOpenedFromGame) override;
  void CloseEventStartedWindow() override;
  bool IsEventEndedWindowOpen() override;
  void OpenEventEndedWindow() override;
  void CloseEventEndedWindow() override;
  InGameEventWindow& OpenEventWindow() override;
  // Null when the window is not open, whereas OpenEventWindow returns a reference to the one it
  // creates.
  InGameEventWindow* FindEventWindow() override { return ui_->FindWindow<DCEventWindow>(); }
  void OpenEventsPageTutorialWindow(bool returnToGameplay) override;

 private:
  std::shared_ptr<Corvath::Ui::UiBuilder> ui_;
};

}  // namespace Game
