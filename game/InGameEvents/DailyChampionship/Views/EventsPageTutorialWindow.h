#pragma once

#include <memory>

#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "framework/Shared/Ui/Window.h"
#include "game/InGameEvents/DailyChampionship/DCSaveableComponent.h"
#include "game/InGameEvents/DailyChampionship/InGameEventResolvers.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/Views/Effects/ShellEffects.h"

namespace Game {

// Shown once, at the first join: over the events page it fades in, then brings up the running event's
// leaderboard with its got-it button; got-it closes both and, for a join made at a level's start, goes
// back to the mode that was played.
class EventsPageTutorialWindow final : public Corvath::Ui::Window {
 public:
  struct Parts {
    AlphaFader* fader = nullptr;
    engine::Button* gotItButton = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void Inject(std::shared_ptr<InGameEventViewResolver> eventViews, std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<ILevelProvider> levels, std::shared_ptr<DCSaveableComponent> championship);

  void SetReturnToGameplay(bool returnToGame) { returnToGame_ = returnToGame; }
  bool ReturnsToGameplay() const { return returnToGame_; }
  // The got-it button.
  void TryClose();

 protected:
  void Start() override;

 private:
  void ShowEventWindow();
  InGameEventWindow* RunningEventWindow() const;

  Parts parts_;
  std::shared_ptr<InGameEventViewResolver> eventViews_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<DCSaveableComponent> championship_;
  bool returnToGame_ = true;
};

}  // namespace Game
