#pragma once

#include "game/SortGame/Tutorials/ChallengeCardButton.h"

namespace Game {

// Marks the play button of the first challenge's card.
class PlayChallengeButton final : public ChallengeCardButton {};

}  // namespace Game
