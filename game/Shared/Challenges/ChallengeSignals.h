#pragma once

#include <memory>

#include "game/Shared/ChallengesPageSignals.h"
#include "game/Shared/IChallengesLevelProvider.h"

// Signals of the challenges and the time attack that the modes and their tutorials listen to or raise. The
// challenges feature declares them; a scene that raises one needs that feature installed.
namespace Game {

// A challenge's configuration; the challenges feature defines it.
struct ChallengeConfig;

// The challenges page has built and shown its cards.
struct ChallengesScreenOpened {};
// A challenge card shows its bought state.
struct ChallengeBought {
  ChallengeLevelInfo Challenge;
};
// A limit explanation window (moves or time) closed.
struct ChallengesTutorialWindowClosed {};
// A level asks for the moves-limit explanation.
struct LimitedMovesTutorialStarted {};
// A level asks for the time-limit explanation.
struct TimeAttackTutorialLevelStarted {};

// Start this challenge (or time-attack level) now.
struct ChallengeStarting {
  std::shared_ptr<Game::ChallengeConfig> ChallengeConfig;
};
// The first level start after ChallengeStarting.
struct ChallengeStarted {};
// The completed window of a won challenge opened: the win is recorded.
struct ChallengeCompleting {};
// Continue on the completed window of a won challenge.
struct ChallengeCompleted {};
// The level provider moves to the challenge's level.
struct PrepareChallengeLevel {};
// The unlocked window closed: true when it led to the challenges.
struct ChallengeUnlocked {
  bool SwitchedToChallenges = false;
};
// A level start may announce a newly opened challenge.
struct ShowChallengeUnlockedWindow {};
// Challenge play begins and ends.
struct SwitchToChallenges {};
struct SwitchFromChallenges {};
// The debug control opens every card.
struct DebugUnlockEveryChallenge {};

}  // namespace Game
