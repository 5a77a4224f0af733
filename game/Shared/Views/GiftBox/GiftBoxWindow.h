#pragma once

#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/UiEvent.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shared/GameStatus.h"
#include "game/Shared/IBottleSkinGiftProgress.h"
#include "game/Shared/IChampionshipInfoLoader.h"
#include "game/Shared/IGameStatusProvider.h"
#include "game/Shared/IGreenGiftBoxJigsawTutorial.h"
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
  static constexpr float LeavingFadeSeconds = 1.0f;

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
  // Without the jigsaw gallery no tutorial holds the window's closing.
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IRankSystem> rankSystem,
              std::shared_ptr<IGameStatusProvider> status, std::vector<std::shared_ptr<MordaneGameSounds>> sounds,
              std::vector<std::shared_ptr<IGreenGiftBoxJigsawTutorial>> jigsawTutorial,
              std::vector<std::shared_ptr<IBottleSkinGiftProgress>> bottleSkinGift);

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
  // Set by a template whose box hands out jigsaw chips.
  void SetIsChipReceived(bool received) { isChipReceived_ = received; }
  // Wired to the gallery button: the screen darkens and the gallery opens in place of the next level.
  engine::Task<void> SwitchToJigsawGallery();
  // Raised when all the box animations of a won level have ended: the daily tasks' block fades in then.
  engine::UiEvent<>& LevelCompletedDailyTasksFadeIn() { return levelCompletedDailyTasksFadeIn_; }

 protected:
  void Start() override;
  void OnWindowOpened() override;
  void OnDestroy() override;

 private:
  void EndOfAnimations();
  // The jigsaw tutorial's first step is due on this window: it keeps the stage box and holds the closing.
  bool JigsawTutorialDue() const;

  Parts parts_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<IRankSystem> rankSystem_;
  std::shared_ptr<IGameStatusProvider> status_;
  std::shared_ptr<MordaneGameSounds> sounds_;
  std::shared_ptr<IBottleSkinGiftProgress> bottleSkinGift_;
  int giftBoxesCount_ = 0;
  int clicks_ = 0;
  std::optional<RankUpdated> rankUpdated_;
  engine::UiEvent<> firstAnimationFinished_;
  std::shared_ptr<IGreenGiftBoxJigsawTutorial> jigsawTutorial_;
  bool isChipReceived_ = false;
  bool leaving_ = false;
  engine::UiEvent<> levelCompletedDailyTasksFadeIn_;
};

class GiftBoxWindowMrec final : public GiftBoxWindow {};

}  // namespace Game
