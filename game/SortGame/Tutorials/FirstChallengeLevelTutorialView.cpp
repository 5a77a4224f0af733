/*
 * Leads the player through a single move in challenge 1 by leaving one of the four guided bottles
 * open to taps at a time. Start blocks all of them but the second; lifting that one swaps the
 * block so that the first is open instead, and the landed move clears the guidance and closes the
 * window. started_ decides whether closing reports an end, while guiding_ lets the cleanup run
 * once, whichever path reaches it first.
 */
#include "game/SortGame/Tutorials/FirstChallengeLevelTutorialView.h"

#include "game/Shared/ShellSignals.h"
#include "game/Shared/TutorialsSystem/TutorialSignals.h"
#include "game/SortGame/Tutorials/ChallengeTutorialSignals.h"

namespace Game {
namespace {

constexpr int FirstBottle = 0;
constexpr int SecondBottle = 1;
constexpr int ThirdBottle = 2;
constexpr int FourthBottle = 3;

}  // namespace

void FirstChallengeLevelTutorialView::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                                             std::shared_ptr<ISortTutorialField> field,
                                             std::shared_ptr<MordaneConfigs> configs,
                                             std::vector<std::shared_ptr<IChallengesLevelProvider>> challenges,
                                             std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents) {
  BottleGuidanceView::Inject(std::move(signalBus), std::move(field), std::move(configs), nullptr,
                             std::move(applicationEvents));
  // Taking a list lets the window be built where no provider is bound; if several are, the first
  // one counts.
  challenges_ = challenges.empty() ? nullptr : std::move(challenges.front());
}

void FirstChallengeLevelTutorialView::Start() {
  // Leaving here keeps both flags false, so closing reports no end and OnDestroy sends no
  // EnableButtons for a DisableButtons that never went out.
  if (!HasServices() || !RequireBottles(RequiredBottles)) return;
  started_ = true;
  guiding_ = true;
  SubscribeQuitting([this] { FireEnded(TutorialResult::Uncompleted); });
  CloseAtTheLevelsEnd();
  Signals().Fire(ChallengeLevelTutorialStarted{ChallengeNumber()});
  Signals().Fire(DisableButtons{});
  ShowCaption(false);
  SetShown(clickingHand.Get(), true);
  SubscribeSelection([this](int bottle) { OnBottleSelected(bottle); }, [this] { OnMoveLanded(); });
  SetBlocked({FirstBottle, ThirdBottle, FourthBottle}, true);
  PointAt(SecondBottle);
  RepeatDisableButtons();
}

void FirstChallengeLevelTutorialView::OnBottleSelected(int bottle) {
  if (bottle != SecondBottle) return;
  ShowCaption(Configs().TutorialsConfig.challengesTutorialConfig.isPlaceBlocksAnyColorTextEnabled);
  // From here 0 is open while 1, 2 and 3 are blocked, so the lifted cube has one guided place to
  // go.
  SetBlocked({FirstBottle}, false);
  SetBlocked({SecondBottle}, true);
  PointAt(FirstBottle);
}

void FirstChallengeLevelTutorialView::OnMoveLanded() {
  // The end signal is left to BeforeClosing, which Close leads to; firing it here as well would
  // report the same move twice.
  UnblockAll();
  StopGuidance();
  DropSelection();
  Close();
}

void FirstChallengeLevelTutorialView::StopGuidance() {
  // OnMoveLanded and OnDestroy both come here, and the flag makes the second call do nothing.
  if (!guiding_) return;
  guiding_ = false;
  HideHand();
  ShowCaption(false);
  if (engine::Text* caption = tutorialText.Get()) caption->SetText("");
  Signals().Fire(EnableButtons{});
}

void FirstChallengeLevelTutorialView::FireEnded(const char* result) {
  Signals().Fire(ChallengeLevelTutorialEnded{ChallengeNumber(), result});
}

// The direct start opens the window also where the loader holds no tutorial to close (a completed
// challenge 1), so the window goes with its level by itself.
void FirstChallengeLevelTutorialView::CloseAtTheLevelsEnd() {
  levelEnd_.push_back(Signals().Subscribe<LevelCompleting>([this] { Close(); }, Token()));
  levelEnd_.push_back(Signals().Subscribe<LevelFailing>([this] { Close(); }, Token()));
  levelEnd_.push_back(Signals().Subscribe<LevelRestarted>([this] { Close(); }, Token()));
}

// Whatever closes the window (its own end, or the loader at the level's end or a restart); a window that
// never started guiding reports nothing.
void FirstChallengeLevelTutorialView::BeforeClosing() {
  if (started_) FireEnded(TutorialResult::Completed);
}

void FirstChallengeLevelTutorialView::OnDestroy() {
  levelEnd_.clear();
  // Must precede the base's OnDestroy, since it still uses the hand, the caption and the signal
  // bus.
  StopGuidance();
  BottleGuidanceView::OnDestroy();
}

std::int32_t FirstChallengeLevelTutorialView::ChallengeNumber() const {
  const auto challenge = challenges_ ? challenges_->CurrentChallenge() : std::nullopt;
  return challenge ? challenge->LevelNumber : 0;
}

}  // namespace Game
