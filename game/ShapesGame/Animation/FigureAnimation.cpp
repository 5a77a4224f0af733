/*
 * Builds the tween sequences that move, scale, grey out and break up the pieces and cubes of the
 * shapes field. The builders return their sequence so that callers can wait for it or chain it,
 * and larger animations are put together from smaller ones. Code outside the callbacks, such as
 * the sounds, runs at the call itself, and positions and scales are read then too. Callbacks hold
 * weak references, because a piece or cube may be destroyed before its turn comes. Timings and
 * easing come from the injected settings, so Inject has to run first.
 */
#include "game/ShapesGame/Animation/FigureAnimation.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "game/ShapesGame/Animation/OutOfMovesSpawner.h"
#include "game/ShapesGame/Figures/Cube.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Figures/GatheredFigure.h"

namespace Game::Shapes {
namespace {

// Keeps the order and number of the cubes. Callbacks store this list in place of raw pointers,
// which would dangle once a cube is destroyed.
std::vector<engine::WeakRef<Cube>> WeakCubes(const std::vector<Cube*>& cubes) {
  std::vector<engine::WeakRef<Cube>> weak;
  for (Cube* cube : cubes) weak.push_back(engine::MakeWeak(cube));
  return weak;
}

// The rows the cubes stand in: their distinct world z.
std::size_t RowCount(const std::vector<Cube*>& cubes) {
  // Heights within Epsilon count as one row, which absorbs small float differences. With an
  // Epsilon below 1, cubes at z 2, 2 and 3 leave {2, 3} and give 2; an empty list gives 0.
  std::vector<float> rows;
  for (const Cube* cube : cubes) {
    const float z = cube->GetTransform().Position().z;
    const bool known = std::any_of(rows.begin(), rows.end(),
                                   [z](float row) { return std::abs(row - z) < FigureAnimation::Epsilon; });
    if (!known) rows.push_back(z);
  }
  return rows.size();
}

}  // namespace

// The sounds and the score labels are lists, and an empty one simply means that nothing is played
// or floated. The other services are dereferenced without a check.
void FigureAnimation::Inject(std::vector<std::shared_ptr<MordaneGameSounds>> sounds,
                             std::shared_ptr<AnimationsSettingsData> settings, std::shared_ptr<SequencesHolder> sequences,
                             std::shared_ptr<IEffectsProvider> effects, std::shared_ptr<FigureScaler> scaler,
                             std::vector<std::shared_ptr<IFigureScoreLabels>> scoreLabels) {
  sounds_ = std::move(sounds);
  settings_ = std::move(settings);
  sequences_ = std::move(sequences);
  effects_ = std::move(effects);
  scaler_ = std::move(scaler);
  scoreLabels_ = std::move(scoreLabels);
}

engine::Sequence FigureAnimation::PutOnPlaceFigure(Figure& figure) {
  engine::Sequence sequence = engine::Tweens::NewSequence();
  // The move and both scalings run together, and the callback waits for the longest of them. The
  // colliders thus come on only when the piece has settled.
  sequence.Append(figure.PutOnPlaceFigure(settings_->moveUpTime))
      .Join(scaler_->ScaleDown(figure))
      .Join(scaler_->ScaleUpCubes(figure))
      .AppendCallback([piece = engine::MakeWeak(&figure)] {
        if (Figure* alive = piece.Get()) alive->EnableColliders();
      });
  return sequence;
}

engine::Sequence FigureAnimation::PutOnPlaceAllFigures(const std::vector<Figure*>& figures) {
  engine::Sequence sequence = engine::Tweens::NewSequence();
  // Joined, not appended: the pieces travel at the same time and the whole lasts as long as the
  // slowest one. No figures give an empty sequence.
  for (Figure* figure : figures) sequence.Join(PutOnPlaceFigure(*figure));
  return sequence;
}

engine::Sequence FigureAnimation::PutInHoleFigure(Figure& figure, const FigureSnapState& snapState) {
  // Sounds at the call, even if the caller delays the returned sequence.
  for (const auto& sounds : sounds_) sounds->FigureIsPutInHole();
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.Append(figure.PutInHoleFigure(snapState)).Join(scaler_->ScaleUp(figure)).Join(scaler_->ScaleUpCubes(figure));
  return sequence;
}

engine::Sequence FigureAnimation::EveryFigureScaleUpDown(GatheredFigure& gatheredFigure) {
  engine::Sequence last = engine::Tweens::NewSequence();
  const std::vector<Figure*> figures = gatheredFigure.Figures();
  // The waves are separate sequences that overlap, not parts of one. Each starts later than the
  // one before by the delay between figures and lasts equally long, so the last one also ends
  // last, and waiting for it covers them all. Without figures the empty sequence is returned.
  for (std::size_t index = 0; index < figures.size(); ++index) last = WaveOf(*figures[index], static_cast<int>(index));
  return last;
}

engine::Sequence FigureAnimation::WaveOf(Figure& figure, int index) {
  engine::Transform& transform = figure.GetTransform();
  // Both moves aim at points worked out from this starting position. A piece at y 5 rises to 6 and
  // then drops to 4, so the way down is two units long.
  const engine::Vector3 position = transform.Position();
  const float time = settings_->levelCompletingFigureScaleTime;
  const engine::Ease ease = settings_->levelCompletingFigureScaleEase;
  // With a delay of 0.1 the piece at index 3 starts to rise after 0.3.
  const float riseStart = settings_->delayBetweenFigures * static_cast<float>(index);
  engine::Sequence sequence = engine::Tweens::NewSequence();
  if (index > 0) sequence.AppendInterval(riseStart);
  sequence.Append(engine::TransformTweens::Scale(transform, settings_->levelCompletingFigureScaleUp, time).SetEase(ease))
      .Join(engine::TransformTweens::Move(transform, position + engine::Vector3{0, 1, 0}, time).SetEase(ease));
  for (const auto& labels : scoreLabels_) {
    if (labels->LabelsFloatUp()) {
      // Placed at an absolute time, so the labels float up as the rise begins; an appended
      // callback would come only after it. The captured shared pointer keeps the labels alive
      // until then.
      sequence.InsertCallback(index > 0 ? riseStart : 0.0f, [piece = engine::MakeWeak(&figure), labels] {
        if (Figure* alive = piece.Get()) labels->FloatUp(*alive);
      });
    }
  }
  // Down to one unit below where the piece stood, not back to it.
  sequence
      .Append(engine::TransformTweens::Scale(transform, settings_->levelCompletingFigureScaleDown, time / 2).SetEase(ease))
      .Join(engine::TransformTweens::Move(transform, position - engine::Vector3{0, 1, 0}, time).SetEase(ease));
  return sequence;
}

engine::Sequence FigureAnimation::ScaleUpDown(Figure& figure) {
  // Remembered before the piece grows, so that each loop ends at the original size. The sequence
  // repeats without end: it has to be killed from outside, and waiting for it to complete would
  // never return.
  const engine::Vector3 scale = figure.GetTransform().LocalScale();
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.Append(HintScaleUp(figure)).Append(HintScaleDown(figure, scale)).SetLoops(-1);
  return sequence;
}

engine::Tween FigureAnimation::HintScaleUp(Figure& figure) {
  engine::Transform& transform = figure.GetTransform();
  // The target is fixed at the call: a scale of 2 with a coefficient of 1.1 grows to 2.2, and
  // repeated loops do not build on each other.
  return engine::TransformTweens::Scale(transform, transform.LocalScale() * settings_->hintFigureScaleCoefficient,
                                        settings_->hintFigureScaleTime)
      .SetEase(settings_->hintFigureScaleEase);
}

engine::Tween FigureAnimation::HintScaleDown(Figure& figure, engine::Vector3 scale) {
  return engine::TransformTweens::Scale(figure.GetTransform(), scale, settings_->hintFigureScaleTime)
      .SetEase(settings_->hintFigureScaleEase);
}

engine::Sequence FigureAnimation::RowIsFilledAnimation(const std::vector<Cube*>& cubes) {
  // Has to come before the targets below are computed. A put-in-hole move still running would go
  // on shifting the piece while its cubes are on their way to fixed positions.
  sequences_->PutInHoleSequence.Kill();
  PlayFullFieldPartSound(cubes);
  const float time = settings_->rowFilledMoveUpTime;
  // Up the screen, where the field's rows run.
  const engine::Vector3 up{0, 0, settings_->rowFilledMoveUpHeight};
  engine::Sequence sequence = engine::Tweens::NewSequence();
  for (Cube* cube : cubes) {
    engine::Transform& transform = cube->GetTransform();
    sequence.Join(engine::TransformTweens::Move(transform, transform.Position() + up, time).SetEase(settings_->rowFilledMoveUpEase));
    // Set right away for every cube, not when the rise or the fall begins.
    cube->SetFigureFallingToPieces(true);
  }
  // The moves already take this long, and the interval adds the same again: with a time of 0.2 the
  // cubes rise until 0.2, hang there, and get their push at 0.4.
  sequence.AppendInterval(time).Append(FallToPieces(cubes));
  return sequence;
}

void FigureAnimation::PlayFullFieldPartSound(const std::vector<Cube*>& cubes) {
  // Cubes from two or more rows count as a combo, however many cubes there are.
  const bool combo = RowCount(cubes) > 1;
  for (const auto& sounds : sounds_) {
    if (combo) {
      sounds->Combo();
    } else {
      sounds->FullFieldPart();
    }
  }
}

engine::Sequence FigureAnimation::FallToPieces(const std::vector<Cube*>& cubes) {
  // Acts along z only: a component of -1 with a strength of 5 pushes by (0, 0, -5). It is computed
  // here, so later changes to the settings do not reach a sequence already built.
  const engine::Vector3 force = engine::Vector3{0, 0, settings_->downForceComponent} * settings_->forceToFallToPieces;
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.AppendCallback([targets = WeakCubes(cubes), force] {
    for (const auto& cube : targets) {
      if (Cube* alive = cube.Get()) alive->ApplyForce(force);
    }
  });
  return sequence;
}

engine::Sequence FigureAnimation::FallToPieces(const std::vector<Figure*>& figures) {
  engine::Sequence sequence = engine::Tweens::NewSequence();
  // The pieces break one after another, each with sparks, a push and a pause; three pieces with a
  // pause of 0.3 take 0.9 in all. Each piece's cubes are collected now, not when its turn comes.
  for (Figure* figure : figures) {
    sequence
        .AppendCallback([piece = engine::MakeWeak(figure)] {
          if (Figure* alive = piece.Get()) alive->PlaySparks();
        })
        .Append(FallToPieces(figure->Cubes()))
        .AppendInterval(settings_->fallToPiecesTime);
  }
  return sequence;
}

engine::Sequence FigureAnimation::LevelFailedAnimation(const std::vector<Cube*>& cubes) {
  // The cast gives null both for a missing spawner and for a component of another type, and the
  // effect is then skipped while the rest goes on.
  if (auto* spawner = dynamic_cast<OutOfMovesSpawner*>(effects_->OutOfMovesSpawner())) spawner->PlayEffect();
  for (const auto& sounds : sounds_) sounds->LevelFailing();
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.Append(FadeCubes(0, 1, cubes)).AppendInterval(settings_->delayAfterFieldFading);
  return sequence;
}

engine::Sequence FigureAnimation::FadeCubes(float grayscale, float targetGrayscale, const std::vector<Cube*>& cubes) {
  // The grey level closes in on its target by the eased value at every step.
  auto level = std::make_shared<float>(grayscale);
  // The callback owns this list and a shared grey level that carries over from step to step.
  const std::vector<engine::WeakRef<Cube>> targets = WeakCubes(cubes);
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.Append(engine::Tweens::Value(0.0f, 1.0f, settings_->fadeFieldTime,
                                        [level, targetGrayscale, targets](float value) {
                                          *level += std::clamp(value, 0.0f, 1.0f) * (targetGrayscale - *level);
                                          for (const auto& cube : targets) {
                                            if (Cube* alive = cube.Get()) alive->SetGrayscale(*level);
                                          }
                                        })
                      .SetEase(settings_->fadeFieldEase));
  return sequence;
}

engine::Sequence FigureAnimation::LevelRevivedAnimation(const std::vector<Cube*>& cubes,
                                                        const std::vector<Figure*>& figures) {
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.Append(FadeCubes(1, 0, cubes));
  for (Figure* figure : figures) {
    // Shrunk to nothing at the call, so the pieces are out of sight before the sequence starts.
    // They then grow alongside the fade, with the same time and ease.
    figure->GetTransform().SetLocalScale({0, 0, 0});
    sequence.Join(engine::TransformTweens::Scale(figure->GetTransform(), settings_->figureScalePercentForTwoRows,
                                                 settings_->fadeFieldTime)
                      .SetEase(settings_->fadeFieldEase));
  }
  return sequence;
}

engine::Sequence FigureAnimation::PlayLevelCompleting(GatheredFigure& gatheredFigure) {
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.AppendInterval(settings_->levelCompletingDelayTime).Append(ScaleUpAllGatheredFigure(gatheredFigure));
  return sequence;
}

engine::Tween FigureAnimation::ScaleUpAllGatheredFigure(GatheredFigure& gatheredFigure) {
  return engine::TransformTweens::Scale(gatheredFigure.GetTransform(), settings_->levelCompletingScale,
                                        settings_->levelCompletingMoveUpTime)
      .SetEase(settings_->levelCompletingMoveUpEase);
}

engine::Sequence FigureAnimation::WavyScaleUpDownGatheredFigure(GatheredFigure& gatheredFigure) {
  const float up = settings_->wavyScaleUp;
  // The sorted order is a requirement of the callee, which takes the first and last cube as the
  // left and right ends.
  return AddCubesToScaleSequence(gatheredFigure, SortCubes(gatheredFigure), {up, up, up}, settings_->wavyScaleTime,
                                 settings_->wavyScaleEase, settings_->wavyScaleDelayBetweenWaves);
}

std::vector<Cube*> FigureAnimation::SortCubes(GatheredFigure& gatheredFigure) {
  std::vector<Cube*> cubes;
  for (const Figure* figure : gatheredFigure.Figures()) {
    const std::vector<Cube*> own = figure->Cubes();
    cubes.insert(cubes.end(), own.begin(), own.end());
  }
  // Cubes at the same x keep the order in which their figures listed them.
  std::stable_sort(cubes.begin(), cubes.end(), [](const Cube* a, const Cube* b) {
    return a->GetTransform().Position().x < b->GetTransform().Position().x;
  });
  return cubes;
}

engine::Sequence FigureAnimation::AddCubesToScaleSequence(GatheredFigure& gatheredFigure,
                                                          const std::vector<Cube*>& sortedCubes, engine::Vector3 scale,
                                                          float duration, engine::Ease ease, float delayBetweenColumns) {
  engine::Sequence sequence = engine::Tweens::NewSequence();
  // Front and back below are undefined on an empty list.
  if (sortedCubes.empty()) return sequence;
  const float first = sortedCubes.front()->GetTransform().Position().x;
  const float span = sortedCubes.back()->GetTransform().Position().x - first;
  // Counts columns one unit apart, both ends included: x from -2 to 2 is a span of 4 and gives 5
  // columns. The guard yields no columns if the list runs from right to left.
  const int columns = span < 0 ? 0 : static_cast<int>(std::floor(span)) + 1;
  for (int column = 0; column < columns; ++column) {
    const float x = first + static_cast<float>(column);
    engine::GameObject& parent = engine::GameObject::Create("ColumnParent", &gatheredFigure.GetTransform());
    // Puts the column's pivot at the gathered figure's position, so its cubes scale about that
    // point and not about the column's own middle.
    parent.GetTransform().SetPosition(gatheredFigure.GetTransform().Position());
    for (Cube* cube : sortedCubes) {
      if (std::abs(cube->GetTransform().Position().x - x) < Epsilon) cube->GetTransform().SetParent(&parent.GetTransform());
    }
    sequence.Join(engine::TransformTweens::Scale(parent.GetTransform(), scale, duration))
        .AppendInterval(delayBetweenColumns)
        .Join(engine::TransformTweens::Scale(parent.GetTransform(), engine::Vector3{1, 1, 1}, duration));
  }
  // The ease bends the time of the whole wave, not of each column's tween.
  sequence.SetEase(ease);
  return sequence;
}

void FigureAnimation::SparkFigures(const std::vector<Figure*>& figures) {
  // Plays at once and directly on the pieces, with no sequence to wait for.
  for (Figure* figure : figures) figure->PlaySparks();
}

}  // namespace Game::Shapes
