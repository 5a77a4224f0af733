/*
 * Guides the first sort level's single move in two taps, each with its own caption. Start leaves
 * the second bottle open, its selection opens the first one instead, and the landed move ends the
 * guidance. The window does not close itself on that move: isCompleted_ remembers it, and
 * BeforeClosing reports the result later.
 */
#include "game/SortGame/Tutorials/FirstSortLevelTutorialView.h"

#include "game/Shared/ShellSignals.h"
#include "game/Shared/TutorialsSystem/TutorialSignals.h"

namespace Game {
namespace {

constexpr int FirstBottle = 0;
constexpr int SecondBottle = 1;

}  // namespace

void FirstSortLevelTutorialView::Start() {
  if (!HasServices() || !RequireBottles(2)) return;
  guiding_ = true;
  SubscribeQuitting([this] { FireEnded(TutorialResult::Uncompleted); });
  FireStarted();
  Signals().Fire(DisableButtons{});
  SetShown(clickingHand.Get(), true);
  SubscribeSelection([this](int bottle) { OnBottleSelected(bottle); }, [this] { OnMoveLanded(); });
  SetBlocked({FirstBottle}, true);
  PointAt(SecondBottle);
  SetCaption(firstPhrase, Config().isTapToSelectBlockTextEnabled);
  RepeatDisableButtons();
}

void FirstSortLevelTutorialView::OnBottleSelected(int bottle) {
  // Once the move has landed, lifting the second bottle again must not bring the hand and caption
  // back.
  if (bottle != SecondBottle || isCompleted_) return;
  secondSelected_ = true;
  SetCaption(secondPhrase, Config().isTapToMoveBlockTextEnabled);
  SetBlocked({SecondBottle}, true);
  SetBlocked({FirstBottle}, false);
  PointAt(FirstBottle);
}

// The second bottle stays blocked for the rest of the level.
void FirstSortLevelTutorialView::OnMoveLanded() {
  // A move counts only after the guided bottle was selected, and only the first such move does.
  if (!secondSelected_ || isCompleted_) return;
  isCompleted_ = true;
  StopGuidance();
}

void FirstSortLevelTutorialView::StopGuidance() {
  HideHand();
  ShowCaption(false);
  Signals().Fire(EnableButtons{});
}

void FirstSortLevelTutorialView::SetCaption(const std::string& text, bool shown) {
  if (engine::Text* caption = tutorialText.Get()) caption->SetText(text);
  ShowCaption(shown);
}

void FirstSortLevelTutorialView::BeforeClosing() {
  if (isCompleted_) FireEnded(TutorialResult::Completed);
}

void FirstSortLevelTutorialView::OnDestroy() {
  // Without guiding_ a window that never began would send EnableButtons.
  if (guiding_) StopGuidance();
  BottleGuidanceView::OnDestroy();
}

}  // namespace Game
