#pragma once

namespace Game {

// Back home, on the challenges page of the home carousel. The challenges feature declares it.
struct SwitchToChallengesCarouselWindow {};

}  // namespace Game
