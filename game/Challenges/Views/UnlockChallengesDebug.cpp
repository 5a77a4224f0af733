/*
 * Fires DebugUnlockEveryChallenge on the injected bus; Inject must run before Unlock.
 */
#include "game/Challenges/Views/UnlockChallengesDebug.h"

#include "game/Shared/Challenges/ChallengeSignals.h"

namespace Game {

void UnlockChallengesDebug::Unlock() { signalBus_->Fire<DebugUnlockEveryChallenge>(); }

}  // namespace Game
