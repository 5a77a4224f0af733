/*
 * Runs the window at the end of a level: it fills the panels and box views, plays the rank-up or
 * the stage-goal sequence, and completes the level when the last box is closed. The Initialize
 * methods must run before the matching animation, which reads the rank update and the boxes they
 * store. Both sequences finish in EndOfAnimations. The input blocked in Start is resumed on the
 * two ways out, TryCloseWindow and SwitchToJigsawGallery. Panels and box views are optional, and
 * their steps are skipped when they are null.
 */
#include "game/Shared/Views/GiftBox/GiftBoxWindow.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/async/Awaiters.h"
#include "engine/objects/GameObject.h"
#include "engine/tweens/Tweens.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

// The vectors carry services that may be absent: the first entry is used, and an empty vector
// leaves a null pointer.
void GiftBoxWindow::Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IRankSystem> rankSystem,
                           std::shared_ptr<IGameStatusProvider> status,
                           std::vector<std::shared_ptr<MordaneGameSounds>> sounds,
                           std::vector<std::shared_ptr<IGreenGiftBoxJigsawTutorial>> jigsawTutorial,
                           std::vector<std::shared_ptr<IBottleSkinGiftProgress>> bottleSkinGift) {
  signalBus_ = std::move(signalBus);
  rankSystem_ = std::move(rankSystem);
  status_ = std::move(status);
  sounds_ = sounds.empty() ? nullptr : sounds.front();
  jigsawTutorial_ = jigsawTutorial.empty() ? nullptr : jigsawTutorial.front();
  bottleSkinGift_ = bottleSkinGift.empty() ? nullptr : bottleSkinGift.front();
}

void GiftBoxWindow::Start() {
  signalBus_->Fire<BlockInput>();
  signalBus_->Fire<GiftBoxWindowOpening>();
  if (sounds_) sounds_->LevelCompleting();
}

void GiftBoxWindow::OnWindowOpened() {
  if (!rankSystem_->IsActive() && parts_.rankPanel != nullptr) parts_.rankPanel->GetGameObject().SetActive(false);
}

void GiftBoxWindow::OnDestroy() {
  // Coins counted but not paid when the window goes (or never counted: the rank-up drive with the rank
  // system off) are paid now, once.
  if (parts_.coinsPanel == nullptr) return;
  ILevelReward& reward = parts_.coinsPanel->LevelReward();
  if (reward.Calculated() && !reward.Applied()) reward.Apply();
}

// The box's view claims it: claiming it here as well would take a second equal pending box with it.
void GiftBoxWindow::InitializeForRankUpdate(const RankUpdated& update, const GiftBoxModel& box) {
  // Kept for StartRankUpdateAnimation, which reads the score and the panel's new state from it
  // after this call has returned.
  rankUpdated_ = update;
  if (parts_.rankPanel != nullptr) parts_.rankPanel->InitViewAfterRankUp(update);
  if (parts_.rankGiftBoxView != nullptr) parts_.rankGiftBoxView->Initialize(box);
}

void GiftBoxWindow::InitializeForEarlierRankUpdate(const GiftBoxModel& box) {
  // With no update stored, StartRankUpdateAnimation leaves out the rank panel's steps and goes
  // straight to the pause and the box.
  rankUpdated_.reset();
  InitializeRankProgressBar();
  if (parts_.rankGiftBoxView != nullptr) parts_.rankGiftBoxView->Initialize(box);
}

void GiftBoxWindow::RankPointsTextAnimation(int current, int max) {
  if (parts_.rankPanel != nullptr) parts_.rankPanel->SetRankProgressText(current, max);
}

void GiftBoxWindow::InitializeRankProgressBar() {
  if (parts_.rankPanel != nullptr) parts_.rankPanel->InitViewAfterLevelCompleted();
}

engine::Sequence GiftBoxWindow::UpdateCoins() {
  engine::Sequence sequence = engine::Tweens::NewSequence();
  if (parts_.coinsPanel != nullptr) sequence.Append(parts_.coinsPanel->UpdateCoins());
  // The extra second is added with or without a coins panel, so whatever follows this sequence is
  // held back either way.
  return sequence.AppendInterval(1).SetTarget(*this);
}

void GiftBoxWindow::UpdateLevelScore() {
  if (parts_.rankPanel == nullptr) return;
  // The panel gets the points gained, not the total: a current progress of 70 after a previous 50
  // is shown as 20.
  parts_.rankPanel->UpdateLevelScore(rankSystem_->CurrentRankProgress() - rankSystem_->PreviousRankProgress());
  parts_.rankPanel->UpdateViewAfterLevelCompleted();
}

engine::Sequence GiftBoxWindow::StartRankUpdateAnimation() {
  auto self = engine::MakeWeak(this);
  engine::Sequence sequence = engine::Tweens::NewSequence();
  if (parts_.rankPanel != nullptr && rankUpdated_) {
    // The score comes from the stored update here, not from the progress difference that
    // UpdateLevelScore works out.
    sequence.Append(parts_.rankPanel->UpdateLevelScore(rankUpdated_->Score));
    sequence.AppendCallback([self] {
      if (self && self->parts_.rankPanel != nullptr) self->parts_.rankPanel->UpdateViewAfterRankUp(*self->rankUpdated_);
    });
  }
  // After the pause the box starts its own sequence, which is not appended to this one, so the
  // lines below it run without waiting for the gifts to be shown.
  sequence.AppendInterval(RankUpPause).AppendCallback([self] {
    if (!self) return;
    const Parts& parts = self->parts_;
    if (parts.rankGiftBoxView != nullptr) parts.rankGiftBoxView->StartGiftAnimation();
    if (parts.rankPanel != nullptr) parts.rankPanel->HideProgressBar();
    if (parts.coinsPanel != nullptr) parts.coinsPanel->HidePanel();
    self->signalBus_->Fire<GiftBoxWindowAnimationSequenceFinished>();
    self->EndOfAnimations();
  });
  return sequence.SetTarget(*this);
}

void GiftBoxWindow::InitializeForStageGoalReached(std::shared_ptr<IStagedProgressSystem> system,
                                                  const GiftBoxModel& box) {
  if (parts_.stagedProgressPanel != nullptr) {
    // Without a progress system only the panel is hidden; the box is still initialized below and
    // can be opened.
    if (system) {
      parts_.stagedProgressPanel->InitializeAfterStageGoalReached(std::move(system));
    } else {
      parts_.stagedProgressPanel->GetGameObject().SetActive(false);
    }
  }
  if (parts_.stageGiftBoxView != nullptr) parts_.stageGiftBoxView->Initialize(box);
}

void GiftBoxWindow::InitializeStageProgressBar(std::shared_ptr<IStagedProgressSystem> system) {
  StagedProgressPanel* panel = parts_.stagedProgressPanel;
  if (panel == nullptr) return;
  if (!system) {
    panel->GetGameObject().SetActive(false);
    return;
  }
  panel->InitializeAfterLevelCompleted(std::move(system));
  // The panel is hidden once its update has played. The callback belongs to the panel alone, so it
  // holds a weak reference to that and not to the window.
  panel->UpdateView().OnComplete([self = engine::MakeWeak(panel)] {
    if (self) self->HideProgressPanel();
  });
}

// The box is only offered here: its rewarded animation ends with the buttons showing and grants
// nothing. Join plays the hiding of the bar alongside the step appended just before it, which is
// the box's animation, or the panel's update when there is no box view.
engine::Sequence GiftBoxWindow::StartStageUpdateAnimation() {
  engine::Sequence sequence = engine::Tweens::NewSequence();
  if (parts_.stagedProgressPanel != nullptr) sequence.Append(parts_.stagedProgressPanel->UpdateView());
  if (parts_.stageGiftBoxView != nullptr) sequence.Append(parts_.stageGiftBoxView->StarRewardedGiftAnimation());
  if (parts_.stagedProgressPanel != nullptr) sequence.Join(parts_.stagedProgressPanel->HideProgressBar());
  sequence.AppendInterval(StagePause).AppendCallback([self = engine::MakeWeak(this)] {
    if (!self) return;
    ClaimBottleSkinGiftWhenDue(self->bottleSkinGift_.get(), *self->signalBus_);
    self->EndOfAnimations();
  });
  return sequence.SetTarget(*this);
}

// The stage box stays visible while the jigsaw tutorial is due, but the event is raised in both
// cases, so listeners go on regardless.
void GiftBoxWindow::FirstGiftBoxClaimed() {
  if (parts_.stageGiftBoxView != nullptr && !JigsawTutorialDue()) parts_.stageGiftBoxView->Hide();
  firstAnimationFinished_.Invoke();
}

void GiftBoxWindow::EndOfAnimations() {
  // The rating prompt and the daily tasks belong to a won level only, whereas the loader starts in
  // any state.
  const GameState state = status_->CurrentStatus()->State;
  engine::Log::Info("GameState: " + engine::EnumToName(state));
  if (state == GameState::LevelCompleting || state == GameState::LevelCompleted) {
    signalBus_->Fire<ShowRateUs>();
    levelCompletedDailyTasksFadeIn_.Invoke();
  }
  if (parts_.infoLoader != nullptr) parts_.infoLoader->StartLoader();
}

void GiftBoxWindow::GiveGiftAnimationStarted() { signalBus_->Fire<GiveGiftAnimationStart>(); }

bool GiftBoxWindow::JigsawTutorialDue() const {
  return jigsawTutorial_ && jigsawTutorial_->NeedShowTutorial(isChipReceived_);
}

// While the jigsaw tutorial is due the press starts it instead and does not count.
void GiftBoxWindow::TryCloseWindow() {
  if (JigsawTutorialDue()) {
    if (signalBus_->IsDeclared<TryStartGreenGiftBoxJigsawTutorial>()) {
      signalBus_->Fire<TryStartGreenGiftBoxJigsawTutorial>();
    }
    return;
  }
  // Only the press that brings the count level with the number of boxes goes on. With two boxes
  // the first press returns here and the second closes; a third makes 3 and no longer matches, so
  // the level is not completed twice. A count of 0 is never met, because the first press already
  // makes 1, so SetGiftBoxesCount has to be called beforehand.
  if (++clicks_ != giftBoxesCount_) return;
  signalBus_->Fire<ResumeInput>();
  signalBus_->Fire<LevelCompleted>();
  signalBus_->Fire<GiftBoxWindowClosing>();
  Close();
}

// The scene switch takes the window with it: the level is not completed from here.
engine::Task<void> GiftBoxWindow::SwitchToJigsawGallery() {
  if (leaving_) co_return;
  // Set before the first wait, so another press while the screen darkens does not start a second
  // switch.
  leaving_ = true;
  co_await engine::OwnedBy(Token());
  signalBus_->Fire<FadeIn>();
  // The remaining signals wait for the darkening, which keeps input blocked until then and lets
  // the scene change behind it.
  co_await engine::Delay(LeavingFadeSeconds);
  signalBus_->Fire<ResumeInput>();
  signalBus_->Fire<GiftBoxWindowClosing>();
  signalBus_->Fire(Flow::SwitchToJigsawGallery{Flow::SwitchSource::GIftBoxWindow});
}

}  // namespace Game
