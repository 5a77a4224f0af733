/*
 * Turns a created level into at most one tutorial request. After the delay it describes the
 * current level, reads the stored counters and passes both to ChallengeLimitExplanations::Next,
 * which picks the request and may change the counters. They are written back, and the request then
 * goes out as a signal for the time or moves explanation, or as a direct ActivateBase call on
 * challenge 1's guidance. Inject has to come before Start, which subscribes on the injected bus.
 */
#include "game/SortGame/Tutorials/ChallengesTutorial.h"

#include "engine/tweens/Tweens.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game {
namespace {

// Writes through only what changed.
template <class T>
void Keep(Corvath::Utils::StoredPreference<T>& preference, const T& value) {
  if (preference.Value() != value) preference.SetValue(value);
}

}  // namespace

void ChallengesTutorial::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                                std::shared_ptr<ILevelProvider> levelProvider, std::shared_ptr<MordaneConfigs> configs,
                                std::vector<std::shared_ptr<IChallengesLevelProvider>> challenges,
                                std::shared_ptr<IChallengeLevelLimits> levelLimits,
                                std::shared_ptr<IChallengeLevelTutorial> challengeLevelTutorial) {
  signalBus_ = std::move(signalBus);
  levelProvider_ = std::move(levelProvider);
  configs_ = std::move(configs);
  challenges_ = challenges.empty() ? nullptr : std::move(challenges.front());
  levelLimits_ = std::move(levelLimits);
  challengeLevelTutorial_ = std::move(challengeLevelTutorial);
}

void ChallengesTutorial::Start() {
  // Made before the subscription, because OnLevelCreated reads the preferences unchecked.
  preferences_ = std::make_unique<Preferences>();
  levelCreated_ = signalBus_->Subscribe<LevelCreated>(
      [this] {
        // The level is examined when the delay runs out, not when the signal arrives, so it is the
        // level current at that moment that counts.
        engine::Tweens::DelayedCall(tutorialWindowDelay, [this] { OnLevelCreated(); }, true).SetTarget(*this);
      },
      Token());
}

void ChallengesTutorial::OnLevelCreated() {
  ChallengeLimitExplanations::Counters counters = ReadCounters();
  const auto& tutorials = configs_->TutorialsConfig;
  const auto request =
      ChallengeLimitExplanations::Next(CurrentLevel(), counters, tutorials.limitedMovesSystemTutorialConfig,
                                       tutorials.limitedTimeSystemTutorialConfig, challengeLevelTutorial_->TargetLevel());
  // Stored before the request goes out, so whatever the request sets off already finds the updated
  // counters.
  WriteCounters(counters);
  switch (request) {
    case ChallengeLimitExplanations::Request::TimeLimit:
      signalBus_->Fire<TimeAttackTutorialLevelStarted>();
      break;
    case ChallengeLimitExplanations::Request::MovesLimit:
      signalBus_->Fire<LimitedMovesTutorialStarted>();
      break;
    case ChallengeLimitExplanations::Request::FirstChallengeLevel:
      challengeLevelTutorial_->ActivateBase();
      break;
    case ChallengeLimitExplanations::Request::None:
      break;
  }
}

// A challenge's mission decides first; failing that, a plain sort level's own limits.
ChallengeLimitExplanations::Level ChallengesTutorial::CurrentLevel() const {
  // An inactive provider counts as no challenge, so only the plain sort level's limits can apply
  // then.
  const auto challenge = challenges_ && challenges_->Active() ? challenges_->CurrentChallenge() : std::nullopt;
  const bool sortMode = levelProvider_->CurrentMode() == GameMode::Sort;
  ChallengeLimitExplanations::Level level;
  // The two flags are independent and can both be set, for example by a moves challenge on a sort
  // level that also has a time limit. Which one wins is left to Next.
  level.timeLimited = (challenge && challenge->Mission == ChallengeType::LimitedTime) ||
                      (sortMode && levelLimits_->IsSortLevelLimitedByTime());
  level.movesLimited = (challenge && challenge->Mission == ChallengeType::LimitedMoves) ||
                       (sortMode && levelLimits_->IsSortLevelLimitedByMoves());
  level.sortChallenge = challenge && !challenge->IsTimeAttack && challenge->Mode == GameMode::Sort;
  // Zero stands for no challenge and can't match the guidance's target level, which is 1.
  level.challengeNumber = challenge ? challenge->LevelNumber : 0;
  return level;
}

ChallengeLimitExplanations::Counters ChallengesTutorial::ReadCounters() const {
  return {.limitedTimeShown = preferences_->limitedTimeShown.Value(),
          .limitedTimeShowCount = preferences_->limitedTimeShowCount.Value(),
          .limitedMovesShown = preferences_->limitedMovesShown.Value(),
          .limitedMovesShowCount = preferences_->limitedMovesShowCount.Value(),
          .tutorialTextShown = preferences_->tutorialTextShown.Value()};
}

// Takes the whole set of counters, changed or not; Keep leaves an entry with an equal value
// unwritten.
void ChallengesTutorial::WriteCounters(const ChallengeLimitExplanations::Counters& counters) {
  Keep(preferences_->limitedTimeShown, counters.limitedTimeShown);
  Keep(preferences_->limitedTimeShowCount, counters.limitedTimeShowCount);
  Keep(preferences_->limitedMovesShown, counters.limitedMovesShown);
  Keep(preferences_->limitedMovesShowCount, counters.limitedMovesShowCount);
  Keep(preferences_->tutorialTextShown, counters.tutorialTextShown);
}

void ChallengesTutorial::OnDestroy() { levelCreated_.Reset(); }

}  // namespace Game
