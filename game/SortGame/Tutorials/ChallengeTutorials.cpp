/*
 * Starts the guidance for challenge 1's level and decides when its loader may offer it. Activate
 * only arms a wait for ChallengesTutorialWindowClosed; the window opens through the base Activate,
 * either when that signal arrives during a sort challenge or at once through ActivateBase. The
 * loader adds one condition to the inherited level check: the current challenge must not be saved
 * as completed. Inject has to come first, because the signal bus is used unchecked.
 */
#include "game/SortGame/Tutorials/ChallengeTutorials.h"

#include <algorithm>

#include "game/Shared/Challenges/ChallengeSignals.h"

namespace Game {

void FirstChallengeTutorial::Inject(std::shared_ptr<Corvath::Ui::UiBuilder> windowFactory,
                                    std::shared_ptr<MordaneConfigs> configs, std::shared_ptr<engine::SignalBus> signalBus,
                                    std::vector<std::shared_ptr<IChallengesLevelProvider>> challenges) {
  LevelTutorial::Inject(std::move(windowFactory), std::move(configs));
  signalBus_ = std::move(signalBus);
  // Only the first provider is taken; an empty list leaves null, which IsSortChallenge reads as no
  // challenge.
  challenges_ = challenges.empty() ? nullptr : std::move(challenges.front());
}

void FirstChallengeTutorial::Activate() {
  if (!IsConfigsPassed()) return;
  windowClosed_ = signalBus_->Subscribe<ChallengesTutorialWindowClosed>([this] { OnExplanationClosed(); });
}

// The explanation closes on whatever challenge is played; the guidance wants a sort level, as the direct
// start checks too.
void FirstChallengeTutorial::OnExplanationClosed() {
  // Dropped before the check, so one activation answers one closing, even when the challenge is
  // not a sort one.
  windowClosed_.Reset();
  if (IsSortChallenge()) LevelTutorial::Activate();
}

// Goes past the wait and this class's own checks, so the caller has to have made its own.
void FirstChallengeTutorial::ActivateBase() { LevelTutorial::Activate(); }

void FirstChallengeTutorial::Deactivate() {
  // Without this, a level ending under an open explanation would leave the wait armed for a later
  // closing.
  windowClosed_.Reset();
  LevelTutorial::Deactivate();
}

bool FirstChallengeTutorial::IsSortChallenge() const {
  const auto challenge = challenges_ ? challenges_->CurrentChallenge() : std::nullopt;
  return challenge && !challenge->IsTimeAttack && challenge->Mode == GameMode::Sort;
}

void ChallengeLevelTutorialLoader::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                                          std::shared_ptr<ILevelProvider> levelProvider,
                                          std::vector<std::shared_ptr<IChallengesLevelProvider>> challenges,
                                          std::vector<std::shared_ptr<ITimeAttackLevelProvider>> timeAttack,
                                          std::vector<std::shared_ptr<IChallengeLevelTutorial>> tutorials,
                                          std::vector<std::shared_ptr<IChallengesSaver>> saver) {
  LevelTutorialLoader::Inject(std::move(signalBus), std::move(levelProvider), std::move(challenges),
                              std::move(timeAttack), std::move(tutorials));
  saver_ = saver.empty() ? nullptr : std::move(saver.front());
}

bool ChallengeLevelTutorialLoader::IsTutorialLevel(std::int32_t levelNum) const {
  return LevelTutorialLoader::IsTutorialLevel(levelNum) && !IsCurrentChallengeCompleted();
}

bool ChallengeLevelTutorialLoader::IsCurrentChallengeCompleted() const {
  const auto challenge = CurrentChallenge();
  if (!challenge || !saver_) return false;
  const auto& entries = saver_->Challenges();
  // Entries are matched by challenge number, and a challenge with no entry counts as not
  // completed.
  return std::ranges::any_of(entries, [&](const ChallengeSaveData& entry) {
    return entry.LevelNumber == challenge->LevelNumber && entry.Completed;
  });
}

}  // namespace Game
