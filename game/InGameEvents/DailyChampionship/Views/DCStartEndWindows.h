#pragma once

#include <memory>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Shared/Ui/Window.h"
#include "game/InGameEvents/DailyChampionship/DCConfigs.h"
#include "game/InGameEvents/DailyChampionship/DCLeaderboard.h"
#include "game/InGameEvents/DailyChampionship/DCRewardProvider.h"
#include "game/InGameEvents/DailyChampionship/DCSaveableComponent.h"
#include "game/InGameEvents/DailyChampionship/DCSettings.h"
#include "game/InGameEvents/DailyChampionship/IDCWindows.h"
#include "game/InGameEvents/DailyChampionship/InGameEventResolvers.h"
#include "game/Shared/IGameStatusProvider.h"

namespace Game {

// The invitation to join the running event: its prizes, then join or later. Input is blocked while it is up.
class DCEventStartedWindow final : public Corvath::Ui::Window {
 public:
  struct Parts {
    engine::GameObject* prizesContainer = nullptr;
    std::vector<engine::Image*> rewardIcons;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<DCSaveableComponent> championship,
              std::shared_ptr<DCConfigs> configs, std::shared_ptr<DCViewsSettings> views,
              std::shared_ptr<IGameStatusProvider> status, std::shared_ptr<InGameEventViewResolver> eventViews,
              std::shared_ptr<IDCWindows> windows);

  bool IsOpenedFromGame() const { return openedFromGame_; }
  void SetOpenedFromGame(bool fromGame) { openedFromGame_ = fromGame; }
  // The join button.
  void PlayEvent();
  // The later button.
  void CloseWindow();

 protected:
  void Start() override;

 private:
  void FillRewardIcons();
  // A window opened at a level's start lets the level's start be counted once it closes, by either button.
  void ReportLevelStart();
  // The first join: the running event's leaderboard, hidden, under the tutorial, over the events page.
  void GoToEventsPageTutorial();

  Parts parts_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<DCSaveableComponent> championship_;
  std::shared_ptr<DCConfigs> configs_;
  std::shared_ptr<DCViewsSettings> views_;
  std::shared_ptr<IGameStatusProvider> status_;
  std::shared_ptr<InGameEventViewResolver> eventViews_;
  std::shared_ptr<IDCWindows> windows_;
  bool openedFromGame_ = false;
};

// The final place and reward of the last event the player joined; collect grants the kept reward.
class DCEventEndedWindow final : public Corvath::Ui::Window {
 public:
  struct Parts {
    engine::Text* title = nullptr;
    engine::Image* icon = nullptr;
    std::vector<engine::GameObject*> placeIcons;  // for places 1, 2, 3, ...
    engine::Text* placeText = nullptr;
    engine::Image* rewardImage = nullptr;
    engine::Text* rewardAmount = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<DCSaveableComponent> championship,
              std::shared_ptr<DCLeaderboard> leaderboard, std::shared_ptr<DCConfigs> configs,
              std::shared_ptr<DCRewardProvider> rewards, std::shared_ptr<DCViewsSettings> views,
              std::shared_ptr<DailyChampionshipSettings> icons);

  void UpdateView();
  // The collect button.
  void Collect();

 protected:
  // Without a kept reward the window closes at once.
  void Start() override;

 private:
  Parts parts_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<DCSaveableComponent> championship_;
  std::shared_ptr<DCLeaderboard> leaderboard_;
  std::shared_ptr<DCConfigs> configs_;
  std::shared_ptr<DCRewardProvider> rewards_;
  std::shared_ptr<DCViewsSettings> views_;
  std::shared_ptr<DailyChampionshipSettings> icons_;
};

}  // namespace Game
