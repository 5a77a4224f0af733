/*
 * Chooses and opens the windows around a level: home, level end, gift box, level failed, pause and
 * the suggestion of another mode. The steps look up open windows through the builder to avoid
 * duplicates or to find the one to act on. At level end an active challenge comes first, then a
 * pending gift box, then the plain level-completed window. Where an ad rectangle is allowed, the
 * banner is hidden before the rectangle is shown beside its window.
 */
#include "game/Shared/LevelFlow/WindowCommands.h"

#include <optional>

#include "engine/core/Log.h"
#include "framework/AsyncTools/AsyncTools.h"
#include "engine/tweens/Tweens.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/GiftBox/GiftBoxWindow.h"
#include "game/Shared/Views/GiftBox/JigsawGalleryGiftBoxWindow.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/Shared/Views/Windows/ShellWindows.h"

namespace Game {
namespace {

using Corvath::Ui::UiRootType;

// The coroutine holds the command by shared pointer, so it stays alive through the delay even if
// its sequence has dropped it by then.
engine::Task<void> DecideAfterDelay(std::shared_ptr<OpenTryAnotherModeWindowCommand> command) {
  co_await Corvath::Utils::AsyncTools::GetAwaiter(OpenTryAnotherModeWindowCommand::DecisionDelaySeconds);
  command->Decide();
}

}  // namespace

void PrepareHomeWindowCommand::Perform() {
  if (challenges_) challenges_->Load();
  templates_->Instantiate("UI/FromHomeWindowFader");
  HomeWindow& home = Builder().CreateWindow<HomeWindow>(UiRootType::Global);
  home.GetGameObject().SetActive(false);
  home.Initialize();
}

void ShowHomeWindow::Perform() {
  HomeWindow* home = builder_->FindWindow<HomeWindow>();
  // Without a home window created earlier by PrepareHomeWindowCommand the step ends here, and
  // neither button signal is fired.
  if (home == nullptr) return;
  home->UpdateView();
  home->GetGameObject().SetActive(true);
  signalBus_->Fire<DisableButtons>();
  if (gate_->Passed()) signalBus_->Fire<EnableButtons>();
}

void HideHomeWindow::Perform() {
  if (HomeWindow* home = Builder().FindWindow<HomeWindow>()) home->GetGameObject().SetActive(false);
}

void OpenLevelCompletedOrGiftBoxWindowCommand::Perform() {
  // FindWindow also matches derived classes, so an open GiftBoxWindowMrec stops this step as well.
  if (Builder().FindWindow<LevelCompletedWindow>() != nullptr || Builder().FindWindow<GiftBoxWindow>() != nullptr) {
    engine::Log::Warning("Some of level completed or gift box window exists.");
    return;
  }
  // A won challenge always ends on its own window, so the win is recorded; a pending gift box waits for the
  // next plain level.
  if (challenges_->Active()) {
    OpenChallengeCompletedWindow();
    return;
  }
  if (giftBoxes_->NeedToShowRankUpdatedWindow() || giftBoxes_->NeedToShowStageGoalReachedWindow()) {
    OpenGiftBoxWindow();
    return;
  }
  // The bottle-skin gift's claim window comes over the level-completed window: no medium rectangle then.
  const bool mrecAllowed = mrec_->CountWindow("LevelCompletedWindow");
  // CountWindow has been called by now in either case, so a reached bottle-skin gift changes which
  // variant opens but not whether that call is made.
  if (!mrecAllowed || (bottleSkinGift_ && bottleSkinGift_->IsSkinProgressReached())) {
    Builder().CreateWindow<LevelCompletedWindow>(UiRootType::Local);
    return;
  }
  LevelCompletedWindowMrec& window = Builder().CreateWindow<LevelCompletedWindowMrec>(UiRootType::Local);
  mrec_->HideBanner();
  mrec_->ShowMrec(window);
}

void OpenLevelCompletedOrGiftBoxWindowCommand::OpenChallengeCompletedWindow() {
  // Perform returns after this call, so an active challenge without registered challenge windows
  // ends with no level-end window at all.
  if (!challengeWindows_) return;
  if (!mrec_->CountWindow("ChallengeCompletedWindow")) {
    challengeWindows_->OpenCompletedWindow(false);
    return;
  }
  Corvath::Ui::Window& window = challengeWindows_->OpenCompletedWindow(true);
  mrec_->HideBanner();
  mrec_->ShowMrec(window);
}

// Reads the counter of the first rank-up entry in the saved gift box statistics; no saver, no
// statistics or no such entry all count as 0.
int OpenLevelCompletedOrGiftBoxWindowCommand::RankUpBoxesHad() const {
  if (!saver_ || !saver_->CurrentBoxSave().GiftBoxesStats) return 0;
  for (const GiftBoxStatisticsData& entry : *saver_->CurrentBoxSave().GiftBoxesStats) {
    if (entry.GiftSource == GiftSource::RankUpdate) return entry.Counter;
  }
  return 0;
}

GiftBoxWindow& OpenLevelCompletedOrGiftBoxWindowCommand::CreateGiftBoxWindow() {
  // The medium rectangle waits until the player has had a few rank-up boxes.
  constexpr int RankUpBoxesBeforeMrec = 2;
  // With a counter of 2 the plain window still opens; from 3 on the ad rule is asked and decides.
  if (RankUpBoxesHad() <= RankUpBoxesBeforeMrec || !mrec_->AllowsGiftBoxWindow()) {
    return Builder().CreateWindow<GiftBoxWindow>(UiRootType::Local);
  }
  GiftBoxWindow& window = Builder().CreateWindow<GiftBoxWindowMrec>(UiRootType::Local);
  mrec_->HideBanner();
  mrec_->ShowMrec(window);
  return window;
}

// Fills one window from up to two boxes: first the rank part (a box, only the progress bar, or
// just coins), then the stage part. The count passed at the end is 2 when both boxes are pending
// and 1 when only one is.
void OpenLevelCompletedOrGiftBoxWindowCommand::OpenGiftBoxWindow() {
  GiftBoxWindow& window = CreateGiftBoxWindow();
  const auto rankBox = giftBoxes_->GetGiftBox(GiftSource::RankUpdate);
  const auto stageBox = giftBoxes_->GetGiftBox(GiftSource::StageGoalReached);
  auto system = stagedSystems_->For(levels_->CurrentMode());
  const bool rankActive = rankSystem_->IsActive();
  int boxes = 0;
  if (rankBox) {
    // No rank-up in this run: the box waited from an earlier one.
    const std::optional<RankUpdated> update = rankUpdates_->RankUpdatedInfo();
    // Added before the window is initialized and its text animation starts, so the listener is in
    // place when the first animation ends. It holds the window weakly because the window may be
    // closed by then.
    window.FirstAnimationFinished().AddListener([weak = engine::MakeWeak(&window), rankActive, earlier = !update] {
      if (!weak) return;
      // With the rank system off the coins still count up and are paid, once.
      engine::Sequence coins = weak->UpdateCoins();
      // Appended to the coin sequence, so the rank animation starts only after the coins have
      // counted up. A box from an earlier run has the level score updated here first. The window
      // is checked again because it can close during the count.
      if (rankActive) coins.AppendCallback([weak, earlier] {
        if (!weak) return;
        if (earlier) weak->UpdateLevelScore();
        weak->StartRankUpdateAnimation();
      });
    });
    if (update) {
      window.InitializeForRankUpdate(*update, *rankBox);
      window.RankPointsTextAnimation(update->RankProgressBeforeUpdate, update->RankProgressGoalBeforeUpdate);
    } else {
      window.InitializeForEarlierRankUpdate(*rankBox);
      // There is no RankUpdated record to read for an earlier box, so the numbers come from the
      // rank system itself.
      window.RankPointsTextAnimation(rankSystem_->PreviousRankProgress(), rankSystem_->CurrentRankProgressGoal());
    }
    boxes = 1;
  } else if (rankActive) {
    window.InitializeRankProgressBar();
    window.RankPointsTextAnimation(rankSystem_->PreviousRankProgress(), rankSystem_->CurrentRankProgressGoal());
    // With no rank box there is no first-animation listener, so the coins start at once and the
    // score follows them.
    window.UpdateCoins().AppendCallback([weak = engine::MakeWeak(&window)] {
      if (weak) weak->UpdateLevelScore();
    });
  } else {
    window.UpdateCoins();
  }
  if (stageBox) {
    window.InitializeForStageGoalReached(system, *stageBox);
    ++boxes;
    // With a rank box too, the stage animation is started right away; a stage box alone waits
    // StageAnimationDelay, one second, first.
    if (rankBox) {
      window.StartStageUpdateAnimation();
    } else {
      // Dies with the window when it closes first.
      engine::Tweens::DelayedCall(
          StageAnimationDelay,
          [weak = engine::MakeWeak(&window)] {
            if (weak) weak->StartStageUpdateAnimation();
          },
          true)
          .SetTarget(window);
    }
  } else {
    window.InitializeStageProgressBar(system);
    window.OnFirstAnimationFinished();
  }
  window.SetGiftBoxesCount(boxes);
}

void OpenJigsawGalleryGiftBoxWindowCommand::Perform() {
  const auto box = giftBoxes_->GetGiftBox(GiftSource::JigsawPuzzlePassing);
  // Leaves quietly when no jigsaw box is pending, since Initialize below needs its contents.
  if (!box || Builder().FindWindow<JigsawGalleryGiftBoxWindow>() != nullptr) return;
  Builder().CreateWindow<JigsawGalleryGiftBoxWindow>(UiRootType::Global).Initialize(*box);
}

engine::Task<void> OpenLevelFailedWindowCommand::Execute() {
  // This path finishes without waiting; only the variant with the ad holds the command for
  // MrecDelaySeconds.
  if (!mrec_->AllowsLevelFailedWindow()) {
    OpenUnlessOpen<LevelFailedWindow>(*builder_, UiRootType::Local);
    co_return;
  }
  mrec_->HideBanner();
  OpenUnlessOpen<LevelFailedWindowMrec>(*builder_, UiRootType::Local);
  co_await Corvath::Utils::AsyncTools::GetAwaiter(MrecDelaySeconds);
  // Beside the window open now (this command's or an earlier one's); none went with it, none shows.
  if (LevelFailedWindowMrec* window = builder_->FindWindow<LevelFailedWindowMrec>()) mrec_->ShowMrec(*window);
}

void OpenPauseWindowCommand::Perform() {
  if (Builder().FindWindow<PauseWindow>() != nullptr) return;
  // Checked before the challenge and the mode, so the home page gets the plain window even while a
  // challenge is active.
  if (HomeWindow::IsShown(Builder())) {
    Builder().CreateWindow<PauseWindow>(UiRootType::Global);
    return;
  }
  // An active challenge without registered challenge windows falls through to the pause window of
  // the current mode.
  if (challenges_->Active() && challengeWindows_) {
    challengeWindows_->OpenPauseWindow();
    return;
  }
  switch (levels_->CurrentMode()) {
    case GameMode::Mordane:
      Builder().CreateWindow<PauseWindow>(UiRootType::Global);
      break;
    case GameMode::Sort:
      // With no parts registered for the sort mode, no pause window opens.
      if (IModeLevelParts* sort = modes_->For(GameMode::Sort)) sort->OpenPauseWindow(Builder());
      break;
    case GameMode::Undefined:
      break;
  }
}

// The delayed task is not awaited, so Perform returns at once. shared_from_this requires the
// command to be owned by a shared_ptr.
void OpenTryAnotherModeWindowCommand::Perform() { DecideAfterDelay(shared_from_this()); }

void OpenTryAnotherModeWindowCommand::Decide() {
  const bool needShow = configs_->TryAnotherModeConfig.CheckIfNeedToShowWindow(*levels_);
  if (needShow) Builder().CreateWindow<TryAnotherModeWindow>(UiRootType::Local);
  // Fired for both outcomes, so listeners also learn when no window was opened.
  signalBus_->Fire(TryAnotherModeOptionChecked{needShow});
}

}  // namespace Game
