#pragma once

#include "game/Shared/IChallengesLevelProvider.h"

// Signals of the challenges and the time attack that the modes and their tutorials listen to or raise. The
// challenges feature declares them; a scene that raises one needs that feature installed.
namespace Game {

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

}  // namespace Game
