#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Ads/MrecCommands.h"
#include "game/Shared/RateUs/PlayerStatistics.h"

namespace Game {

// Whether the championship's leaderboard bar is shown: a running event whose bar the player sees (registered,
// or the configuration shows it to everyone). The championship answers; without it there is no bar.
class IChampionshipBar {
 public:
  virtual ~IChampionshipBar() = default;
  virtual bool IsBarActive() const = 0;
};

// The medium-rectangle commands are the ad layer's; the shell's windows name them as their own.
using Ads::HideBannerCommand;
using Ads::ShowMRecCommand;

// The medium rectangle of the level-end windows: which variant a window opens as, and the ad beside it.
class LevelEndMrec final {
 public:
  // The window number the gift box and failed windows ask with: they neither count nor wait for a turn.
  static constexpr int AnyWindowNumber = 999;

  void Inject(std::shared_ptr<ShowMRecCommand> showMrec, std::shared_ptr<HideBannerCommand> hideBanner,
              std::shared_ptr<MrecWindowsCounter> counter, std::vector<std::shared_ptr<IChampionshipBar>> bars) {
    showMrec_ = std::move(showMrec);
    hideBanner_ = std::move(hideBanner);
    counter_ = std::move(counter);
    bar_ = bars.empty() ? nullptr : bars.front();
  }

  // Counts one more level-end window of the name; true when it carries the medium rectangle, and the count
  // starts again.
  bool CountWindow(const std::string& windowName);
  bool AllowsGiftBoxWindow() const;
  // The failed window ignores the championship bar.
  bool AllowsLevelFailedWindow() const;
  void HideBanner() { hideBanner_->Run(); }
  // The medium rectangle beside the window, placed once the window has opened.
  void ShowMrec(Corvath::Ui::Window& window) { showMrec_->RunOnceOpened(window); }

 private:
  bool BarActive() const { return bar_ && bar_->IsBarActive(); }

  std::shared_ptr<ShowMRecCommand> showMrec_;
  std::shared_ptr<HideBannerCommand> hideBanner_;
  std::shared_ptr<MrecWindowsCounter> counter_;
  std::shared_ptr<IChampionshipBar> bar_;
};

}  // namespace Game
