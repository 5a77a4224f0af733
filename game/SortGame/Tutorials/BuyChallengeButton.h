#pragma once

#include "game/SortGame/Tutorials/ChallengeCardButton.h"

namespace Game {

// Marks the buy button of the first challenge's card.
class BuyChallengeButton final : public ChallengeCardButton {};

}  // namespace Game
