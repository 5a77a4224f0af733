#pragma once

#include <memory>
#include <optional>

#include "engine/signals/SignalBus.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/UiEvent.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shared/GameStatus.h"
#include "game/Shared/IChampionshipInfoLoader.h"
#include "game/Shared/IGameStatusProvider.h"
#include "game/Shared/IStagedProgressSystem.h"
#include "game/Shared/Rank/RankSystem.h"
#include "game/Shared/Sounds/MordaneGameSounds.h"
#include "game/Shared/Views/GiftBox/GiftBoxViews.h"
#include "game/Shared/Views/Progress/CoinsPanel.h"
#include "game/Shared/Views/Progress/RankPanel.h"
#include "game/Shared/Views/Progress/StagedProgressPanel.h"

namespace Game {

// The level end that earned a rank-up box or a stage-goal box: it opens the rank-up box by itself, offers
// the stage box for a rewarded ad, and continues to the next level when its last box is closed.
class GiftBoxWindow : public Corvath::Ui::Window {
 public:
  static constexpr float RankUpPause = 1.5f;
  static constexpr float StagePause = 2.0f;

  struct Parts {
    GiftBoxView* rankGiftBoxView = nullptr;
    GiftBoxView* stageGiftBoxView = nullptr;
    RankPanel* rankPanel = nullptr;
    StagedProgressPanel* stagedProgressPanel = nullptr;
    CoinsPanel* coinsPanel = nullptr;
    // The championship bar's loader, started when the boxes' animations have ended.
    IChampionshipInfoLoader* infoLoader = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IRankSystem> rankSystem,
              std::shared_ptr<IGameStatusProvider> status, std::vector<std::shared_ptr<MordaneGameSounds>> sounds);

  int GiftBoxesCount() const { return giftBoxesCount_; }
  void SetGiftBoxesCount(int count) { giftBoxesCount_ = count; }

  void InitializeForRankUpdate(const RankUpdated& update, const GiftBoxModel& box);
  // A rank box still pending from an earlier run: its rank-up is not this level's, so the rank panel shows
  // this level's progress and the box opens after it.
  void InitializeForEarlierRankUpdate(const GiftBoxModel& box);
  void RankPointsTextAnimation(int current, int max);
  void InitializeRankProgressBar();
  engine::Sequence UpdateCoins();
  void UpdateLevelScore();
  engine::Sequence StartRankUpdateAnimation();
  void InitializeForStageGoalReached(std::shared_ptr<IStagedProgressSystem> system, const GiftBoxModel& box);
  void InitializeStageProgressBar(std::shared_ptr<IStagedProgressSystem> system);
  engine::Sequence StartStageUpdateAnimation();
  void OnFirstAnimationFinished() { firstAnimationFinished_.Invoke(); }
  void FirstGiftBoxClaimed();
  void TryCloseWindow();
  // Wired to the controls that send the gifts off: the level-completing dimming lifts.
  void GiveGiftAnimationStarted();
  engine::UiEvent<>& FirstAnimationFinished() { return firstAnimationFinished_; }

 protected:
  void Start() override;
  void OnWindowOpened() override;
  void OnDestroy() override;

 private:
  void EndOfAnimations();

  Parts parts_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<IRankSystem> rankSystem_;
  std::shared_ptr<IGameStatusProvider> status_;
  std::shared_ptr<MordaneGameSounds> sounds_;
  int giftBoxesCount_ = 0;
  int clicks_ = 0;
  std::optional<RankUpdated> rankUpdated_;
  engine::UiEvent<> firstAnimationFinished_;
};

class GiftBoxWindowMrec final : public GiftBoxWindow {};

}  // namespace Game
