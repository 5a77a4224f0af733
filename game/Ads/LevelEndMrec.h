#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Ads/MrecCommands.h"
#include "game/Shared/IChampionshipBar.h"
#include "game/Shared/ILevelEndMrec.h"
#include "game/Shared/Statistics/PlayerStatistics.h"

namespace Game::Ads {

// The medium rectangle of the level-end windows: which variant a window opens as, and the ad beside it.
class LevelEndMrec final : public ILevelEndMrec {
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

  bool CountWindow(const std::string& windowName) override;
  bool AllowsGiftBoxWindow() const override;
  bool AllowsLevelFailedWindow() const override;
  void HideBanner() override { hideBanner_->Run(); }
  void ShowMrec(Corvath::Ui::Window& window) override { showMrec_->RunOnceOpened(window); }

 private:
  bool BarActive() const { return bar_ && bar_->IsBarActive(); }

  std::shared_ptr<ShowMRecCommand> showMrec_;
  std::shared_ptr<HideBannerCommand> hideBanner_;
  std::shared_ptr<MrecWindowsCounter> counter_;
  std::shared_ptr<IChampionshipBar> bar_;
};

}  // namespace Game::Ads
