#include "game/Shared/TutorialsSystem/GameStartTutorialView.h"

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TutorialsSystem/TutorialSignals.h"
#include "game/Shared/TutorialsSystem/TutorialTargets.h"
#include "game/Shared/Views/Windows/HomeWindow.h"

namespace Game {

void GameStartTutorialView::Inject(std::shared_ptr<MordaneTutorialsDataSaver> saver,
                                   std::shared_ptr<engine::SignalBus> signalBus,
                                   std::shared_ptr<Corvath::Ui::UiBuilder> windowBuilder,
                                   std::shared_ptr<IGameStatusProvider> gameStatusProvider,
                                   std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents,
                                   std::shared_ptr<VelloricGames::Input::IInputProvider> touchInput) {
  saver_ = std::move(saver);
  signalBus_ = std::move(signalBus);
  windowBuilder_ = std::move(windowBuilder);
  gameStatusProvider_ = std::move(gameStatusProvider);
  applicationEvents_ = std::move(applicationEvents);
  touchInput_ = std::move(touchInput);
}

void GameStartTutorialView::Start() {
  // Built without the application's services (a template check) there is nothing to guide.
  if (!signalBus_) return;
  SetShown(invisibleButton.Get(), false);
  switchToSort_ = signalBus_->Subscribe<Flow::SwitchToSort>([this] { OnSwitchToSort(); }, Token());
  touchInput_->Disable();
  SetShown(clickingHand.Get(), false);
  signalBus_->Fire<DisableButtons>();
  if (engine::Image* image = maskImage.Get()) target_ = image->GetTransform().Position();
  PlaceOnHomeSortButton();
  After(SecondDisableDelay, [this] {
    // The home window's own showing enables its buttons again meanwhile.
    signalBus_->Fire<DisableButtons>();
    Begin();
  });
}

void GameStartTutorialView::PlaceOnHomeSortButton() {
  HomeWindow* home = windowBuilder_->FindWindow<HomeWindow>();
  engine::RectTransform* button = home != nullptr ? TutorialTargets::Find(*home, sortButtonPath) : nullptr;
  if (button == nullptr) return;
  target_ = TutorialTargets::CentreOf(*button);
  // The home page may scale its buttons: the hole and the invisible button take the button's size.
  const engine::Vector2 size = TutorialTargets::SizeOnCanvasOf(*button, *this);
  TutorialTargets::Resize(maskImage.Get(), size + engine::Vector2{TutorialTargets::HoleMargin, TutorialTargets::HoleMargin});
  TutorialTargets::Resize(invisibleButton.Get(), size);
  if (engine::Image* image = maskImage.Get()) image->GetTransform().SetPosition(target_);
  if (engine::Button* invisible = invisibleButton.Get()) invisible->GetTransform().SetPosition(target_);
}

void GameStartTutorialView::Begin() {
  if (gameStatusProvider_->CurrentStatus()->State != GameState::Initial) {
    touchInput_->Enable();
    signalBus_->Fire<EnableButtons>();
    Close();
    return;
  }
  quitting_ = applicationEvents_->SubscribeApplicationQuitting([this] {
    if (!IsClosing()) End(TutorialResult::Uncompleted);
  });
  engine::Log::Info("[GameStartTutorial]: started.");
  signalBus_->Fire<GameStartTutorialStarted>();
  if (InvertedUiMask* spot = mask.Get()) {
    spot->ScaleIn(1).OnComplete([this] { ShowButtonAndHand(); });
  } else {
    ShowButtonAndHand();
  }
}

void GameStartTutorialView::ShowButtonAndHand() {
  SetShown(invisibleButton.Get(), true);
  SetShown(clickingHand.Get(), true);
  if (ClickingHandAnimation* animation = clickingHandAnimation.Get()) animation->PlayTapOnTargetAnimation(target_);
}

void GameStartTutorialView::SwitchToVantrel() {
  signalBus_->Fire<FadeIn>();
  After(SwitchDelay, [this] { signalBus_->Fire<Flow::SwitchToSort>(); });
}

void GameStartTutorialView::OnSwitchToSort() {
  if (IsClosing()) return;
  if (InvertedUiMask* spot = mask.Get()) spot->TerminateAnimation();
  touchInput_->Enable();
  saver_->Record().IsGameStartTutorialPassed = true;
  saver_->Save();
  End(TutorialResult::Completed);
  Close();
}

void GameStartTutorialView::End(const char* result) {
  engine::Log::Info(std::string("[GameStartTutorial]: ended, ") + result + ".");
  signalBus_->Fire(GameStartTutorialEnded{result});
}

void GameStartTutorialView::OnDestroy() {
  switchToSort_ = {};
  if (quitting_) applicationEvents_->UnsubscribeApplicationQuitting(*quitting_);
  quitting_.reset();
  TutorialView::OnDestroy();
}

}  // namespace Game
