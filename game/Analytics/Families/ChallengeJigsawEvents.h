#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "game/Analytics/GameAnalyticsFamily.h"
#include "game/JigsawPuzzle/JigsawPuzzleChipProvider.h"

namespace Game {

// The answers to the challenge-unlocked and time-attack extra-bottle windows, and the jigsaw gallery's life:
// opening it, chips received, tiles opened, pictures completed and the chips-for-ads proposal closed.
class ChallengeJigsawEvents final : public GameAnalyticsFamily {
 public:
  using Inject = engine::Constructor<std::shared_ptr<GameAnalyticsContext>, std::shared_ptr<IJigsawPuzzleChipProvider>>;
  ChallengeJigsawEvents(std::shared_ptr<GameAnalyticsContext> context,
                        std::shared_ptr<IJigsawPuzzleChipProvider> chips);

  void Subscribe() override;

 private:
  std::shared_ptr<IJigsawPuzzleChipProvider> chips_;
};

}  // namespace Game
