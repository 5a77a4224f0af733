/*
 * Chooses a spot for the in-level button by pairing the level's corner points with the candidate
 * list of the same layout. The layout comes from the current mode and any active challenge, and is
 * worked out anew on each request.
 */
#include "game/Shared/Roulette/Views/OpenRouletteButtonPlacementDetector.h"

#include "game/Shared/Roulette/Views/RouletteLevelKind.h"

namespace Game {

OpenRouletteButtonPlacementDetector::OpenRouletteButtonPlacementDetector(
    std::shared_ptr<OpenRouletteButtonPlacementSettings> settings, std::shared_ptr<ILevelProvider> levelProvider,
    std::vector<std::shared_ptr<IChallengesLevelProvider>> challenges, std::shared_ptr<LevelCornerPoints> corners)
    : settings_(std::move(settings)),
      levelProvider_(std::move(levelProvider)),
      challenges_(challenges.empty() ? nullptr : std::move(challenges.front())),
      corners_(std::move(corners)) {}

// Only the mode and the challenge are filled in, as just the layout flag is read from the result.
// The challenge provider is null when none is bound.
bool OpenRouletteButtonPlacementDetector::UsesShapesLayout() const {
  RouletteLevelState state;
  state.currentMode = levelProvider_->CurrentMode();
  if (challenges_ && challenges_->Active()) {
    state.challengeActive = true;
    state.challenge = challenges_->CurrentChallenge();
  }
  return RouletteLevelKindOf(state).usesShapesLayout;
}

std::optional<ChosenPlacement> OpenRouletteButtonPlacementDetector::GetPlacementOnLevel() const {
  const OpenRouletteButtonPlacementSettings& s = *settings_;
  const bool shapes = UsesShapesLayout();
  // Points and candidates must come from the same layout, so one flag selects both.
  const std::vector<CornerPoint> points =
      shapes ? corners_->Shapes(s.OffsetFromMordaneCubeCenter) : corners_->Sort(s.OffsetFromSortBottleTop);
  return ChoosePlacement(shapes ? s.MordaneGamePlacements : s.SortGamePlacements, points, corners_->CanvasSize(),
                         s.ButtonSize, s.ButtonOutline);
}

}  // namespace Game
