/*
 * Runs the window shown when a level is lost: it gathers facts about the level, lets
 * ChooseFailedWindowView decide what they mean and applies the resulting view to the parts. The
 * player's choices go out as signals on the bus. Restarting, going home and continuing share one
 * closing claim, so the first of them wins and later taps do nothing. Giving up has its own flag
 * and does not close the window by itself.
 */
#include "game/Shared/Views/Windows/LevelFailedWindow.h"

#include "engine/async/Awaiters.h"
#include "engine/objects/GameObject.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "game/Shared/ChallengesPageSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game {
namespace {

constexpr float LeavingFadeSeconds = 1.0f;

// Optional bindings arrive as vectors: an empty one becomes a null pointer that callers must
// check, and of several the first is used.
template <class T>
std::shared_ptr<T> FirstOrNone(const std::vector<std::shared_ptr<T>>& bound) {
  return bound.empty() ? nullptr : bound.front();
}

}  // namespace

void LevelFailedWindow::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                               std::shared_ptr<IChallengesLevelProvider> challenges,
                               std::vector<std::shared_ptr<ISortLevelMoves>> sortMoves,
                               std::vector<std::shared_ptr<IChallengeReviveAllowance>> allowances) {
  signalBus_ = std::move(signalBus);
  challenges_ = std::move(challenges);
  sortMoves_ = FirstOrNone(sortMoves);
  allowance_ = FirstOrNone(allowances);
}

FailedLevelFacts LevelFailedWindow::Facts() const {
  FailedLevelFacts facts;
  const auto challenge = challenges_->Active() ? challenges_->CurrentChallenge() : std::nullopt;
  // A running challenge takes precedence and returns early, so the sort level's counters are not
  // read during one. Without an allowance the mission and extraAllowed keep their defaults.
  if (challenge) {
    facts.kind = challenge->IsTimeAttack ? FailedLevelFacts::Kind::TimeAttack : FailedLevelFacts::Kind::Challenge;
    if (allowance_) {
      facts.mission = allowance_->CurrentMissionType();
      facts.extraAllowed = allowance_->CanOfferExtra(facts.mission, challenge->LevelNumber);
    }
    return facts;
  }
  if (sortMoves_) {
    facts.adMovePacksUsed = sortMoves_->AdMovePacksUsed();
    facts.maxMovesByAdUsages = sortMoves_->MaxMovesByAdUsages();
  }
  return facts;
}

bool LevelFailedWindow::OffersRevive() const {
  // Lets the question be asked before Inject, when Facts would dereference a null provider.
  if (!challenges_) return false;
  const FailedWindowView view = ChooseFailedWindowView(Facts());
  return view.chooseOffer && (view.extraMoves || view.extraTime);
}

void LevelFailedWindow::Start() {
  signalBus_->Fire<DisableButtons>();
  Show(ChooseFailedWindowView(Facts()));
}

void LevelFailedWindow::Show(const FailedWindowView& view) {
  for (const ContinueButtonText& caption : parts_.continueButtonTexts) {
    if (caption.textGO != nullptr) caption.textGO->SetActive(caption.type == view.caption);
  }
  if (parts_.failText != nullptr) parts_.failText->SetText(view.header);
  // Without a choice about the offer, the buttons and the phrase keep the state they already have.
  if (!view.chooseOffer) return;
  if (parts_.additionalTimeButton != nullptr) parts_.additionalTimeButton->SetActive(view.extraTime);
  if (parts_.additionalMovesButton != nullptr) parts_.additionalMovesButton->SetActive(view.extraMoves);
  if (parts_.failPhraseText == nullptr) return;
  // FailPhrase::Template matches neither line, so the text already in place stays.
  if (view.phrase == FailPhrase::LimitedMoves) parts_.failPhraseText->SetText(parts_.limitedMoves);
  if (view.phrase == FailPhrase::LimitedTime) parts_.failPhraseText->SetText(parts_.limitedTime);
}

// True for the first caller only; the flag is never reset, so a window that has begun to leave
// cannot start a second way out.
bool LevelFailedWindow::ClaimClosing() {
  if (isClosing_) return false;
  isClosing_ = true;
  return true;
}

void LevelFailedWindow::Restart() {
  if (!ClaimClosing()) return;
  signalBus_->Fire<LevelRestarting>();
  signalBus_->Fire<ResumeInput>();
  signalBus_->Fire<EnableButtons>();
  Close();
}

engine::Task<void> LevelFailedWindow::LeaveAfterFade(bool toChallenges) {
  co_await engine::OwnedBy(Token());
  signalBus_->Fire<FadeIn>();
  co_await engine::Delay(LeavingFadeSeconds);
  // Buttons and input come back only after the fade has run its second, just before the signal
  // that switches the page. BeforeClosing fires the same pair again on Close.
  signalBus_->Fire<EnableButtons>();
  signalBus_->Fire<ResumeInput>();
  if (toChallenges) {
    signalBus_->Fire<Flow::BackToDailyChallenges>();
    signalBus_->Fire<SwitchToChallengesCarouselWindow>();
  } else {
    signalBus_->Fire<SwitchingToHome>();
  }
  Close();
}

void LevelFailedWindow::GoToHome() {
  if (ClaimClosing()) LeaveAfterFade(false);
}

void LevelFailedWindow::Continue() {
  const auto challenge = challenges_->Active() ? challenges_->CurrentChallenge() : std::nullopt;
  if (!challenge || challenge->IsTimeAttack) {
    // GoToHome makes the closing claim itself. Claiming before this call would make its own claim
    // fail, and the window would stay open.
    GoToHome();
    return;
  }
  if (ClaimClosing()) LeaveAfterFade(true);
}

void LevelFailedWindow::Lose() {
  // A second tap would start a second failing sequence (and its interstitial).
  if (lost_) return;
  lost_ = true;
  signalBus_->Fire<LevelFailing>();
}

// Undoes the DisableButtons of Start however the window closes, including ways that do not pass
// through Restart or LeaveAfterFade.
void LevelFailedWindow::BeforeClosing() {
  signalBus_->Fire<EnableButtons>();
  signalBus_->Fire<ResumeInput>();
}

}  // namespace Game
