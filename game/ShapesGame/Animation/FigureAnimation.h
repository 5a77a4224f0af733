#pragma once

#include <memory>
#include <vector>

#include "engine/tweens/Sequence.h"
#include "game/ShapesGame/Animation/EffectsProvider.h"
#include "game/ShapesGame/Animation/FigureScaler.h"
#include "game/ShapesGame/Animation/IFigureScoreLabels.h"
#include "game/ShapesGame/Animation/SequencesHolder.h"
#include "game/Shared/Sounds/MordaneGameSounds.h"
#include "game/ShapesGame/Rules/SnapRules.h"
#include "game/ShapesGame/Settings/AnimationsSettingsData.h"

namespace Game::Shapes {

class Cube;
class Figure;
class GatheredFigure;

// The tweens that move and scale pieces back to the tray, into the board, for a hint and when the level is
// won. Each returns its sequence, playing at once; a caller that acts at its end appends a callback.
class FigureAnimation {
 public:
  static constexpr float Epsilon = 0.001f;

  // The game sounds and the score labels are taken when bound: otherwise pieces are silent and labels stay
  // still.
  void Inject(std::vector<std::shared_ptr<MordaneGameSounds>> sounds, std::shared_ptr<AnimationsSettingsData> settings,
              std::shared_ptr<SequencesHolder> sequences, std::shared_ptr<IEffectsProvider> effects,
              std::shared_ptr<FigureScaler> scaler, std::vector<std::shared_ptr<IFigureScoreLabels>> scoreLabels);

  // Back to the tray at tray scale with full-size cubes; then its colliders are on again.
  engine::Sequence PutOnPlaceFigure(Figure& figure);
  engine::Sequence PutOnPlaceAllFigures(const std::vector<Figure*>& figures);
  engine::Sequence PutInHoleFigure(Figure& figure, const FigureSnapState& snapState);
  // The win wave; the last piece's sequence, or an empty one when there are no pieces.
  engine::Sequence EveryFigureScaleUpDown(GatheredFigure& gatheredFigure);
  // The endless hint pulse between the piece's scale now and that times the coefficient.
  engine::Sequence ScaleUpDown(Figure& figure);
  engine::Tween HintScaleUp(Figure& figure);
  engine::Tween HintScaleDown(Figure& figure, engine::Vector3 scale);

  // Composed effects that no shapes flow starts.
  // A filled row: its cubes hop up the screen together, wait as long again and fall apart; a field part of
  // more than one row sounds as a combo.
  engine::Sequence RowIsFilledAnimation(const std::vector<Cube*>& cubes);
  // Every cube let loose and pushed down the screen at one instant.
  engine::Sequence FallToPieces(const std::vector<Cube*>& cubes);
  // Piece after piece: its sparks, its cubes' fall, then a pause.
  engine::Sequence FallToPieces(const std::vector<Figure*>& figures);
  // The out-of-moves text and the level-failing sound, the cubes faded to grey, then a pause.
  engine::Sequence LevelFailedAnimation(const std::vector<Cube*>& cubes);
  engine::Sequence FadeCubes(float grayscale, float targetGrayscale, const std::vector<Cube*>& cubes);
  engine::Sequence LevelRevivedAnimation(const std::vector<Cube*>& cubes, const std::vector<Figure*>& figures);
  engine::Sequence PlayLevelCompleting(GatheredFigure& gatheredFigure);
  engine::Tween ScaleUpAllGatheredFigure(GatheredFigure& gatheredFigure);
  engine::Sequence WavyScaleUpDownGatheredFigure(GatheredFigure& gatheredFigure);
  // Every cube, pieces in order, then by world x keeping that order among equal x.
  static std::vector<Cube*> SortCubes(GatheredFigure& gatheredFigure);
  // One "ColumnParent" per unit column from the first cube's x, holding the cubes of that column, scaled
  // out and back with a pause between.
  engine::Sequence AddCubesToScaleSequence(GatheredFigure& gatheredFigure, const std::vector<Cube*>& sortedCubes,
                                           engine::Vector3 scale, float duration, engine::Ease ease,
                                           float delayBetweenColumns);
  static void SparkFigures(const std::vector<Figure*>& figures);

 private:
  engine::Sequence WaveOf(Figure& figure, int index);
  void PlayFullFieldPartSound(const std::vector<Cube*>& cubes);

  std::vector<std::shared_ptr<MordaneGameSounds>> sounds_;
  std::shared_ptr<AnimationsSettingsData> settings_;
  std::shared_ptr<SequencesHolder> sequences_;
  std::shared_ptr<IEffectsProvider> effects_;
  std::shared_ptr<FigureScaler> scaler_;
  std::vector<std::shared_ptr<IFigureScoreLabels>> scoreLabels_;
};

}  // namespace Game::Shapes
