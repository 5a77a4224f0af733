/*
 * Keeps a stream of stars rising or falling from a set of points. A routine runs pass after pass;
 * each pass draws a star count, and each star gets a point other than the last one, an instance of
 * the template and a random distance to travel. The star then runs its own tweens and destroys its
 * object when the fade ends, so the spawner keeps no list of stars.
 */
#include "game/Shared/Views/Effects/RisingStars.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"
#include "engine/ui/RectTransform.h"

namespace Game {

std::optional<int> NextSpawnPoint(int count, std::optional<int> last, engine::Random& random) {
  if (count <= 0) return std::nullopt;
  if (count == 1) return 0;
  // Drawn among the others, so that the draw always ends.
  if (!last || *last < 0 || *last >= count) return random.Range(0, count);
  // One value fewer is drawn, and results from the last point on move up by one, which skips it
  // with even odds. With 4 points and last 1, the draws 0, 1, 2 give 0, 2, 3.
  const int point = random.Range(0, count - 1);
  return point >= *last ? point + 1 : point;
}

int StarsPerPass(engine::Vector2 range, engine::Random& random) {
  // Fractions are cut off before the draw: {1, 3} gives 1 or 2 stars, {2.9, 3} gives 2.
  const int low = static_cast<int>(range.x);
  const int high = static_cast<int>(range.y);
  return high > low ? random.Range(low, high) : low;
}

engine::Sequence StarView::MoveTo(engine::Vector3 endPoint, const std::string& movementId) {
  engine::Random& random = engine::Random::Effects();
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform())) {
    // The random factor applies to the current width, and the star becomes a square of that side.
    const float side = rect->GetRect().width * random.Range(ranges_.scale.x, ranges_.scale.y);
    rect->SetSizeDelta({side, side});
  }
  const float moveDuration = random.Range(ranges_.moveDuration.x, ranges_.moveDuration.y);
  const float rotationDuration = random.Range(ranges_.rotationDuration.x, ranges_.rotationDuration.y);
  // An even chance of turning either way.
  const float angle = random.Range(0, 2) == 0 ? 180.0f : -180.0f;
  constexpr float kPause = 0.2f;
  // The turn goes on without end, so it runs beside the sequence rather than in it.
  turn_ = engine::TransformTweens::LocalRotate(GetTransform(), {0, 0, angle}, rotationDuration,
                                               engine::RotateMode::FastBeyond360)
              .SetEase(engine::Ease::InCirc)
              .SetRelative()
              .SetDelay(kPause)
              .SetLoops(-1, engine::LoopType::Incremental);
  engine::Sequence sequence = engine::Tweens::NewSequence().SetId(movementId).SetTarget(GetGameObject());
  sequence.Insert(kPause, engine::TransformTweens::Move(GetTransform(), endPoint, moveDuration).SetEase(engine::Ease::InOutQuart));
  if (engine::CanvasGroup* group = canvasGroup_.Get()) {
    // The fade waits for the move and the first turn: with 2 s and 1.5 s it starts at 2.2 s and,
    // at 0.5 s long, ends at 2.7 s.
    sequence.Insert(kPause + std::max(moveDuration, rotationDuration),
                    engine::UiTweens::Fade(*group, 0, ranges_.fadingDuration).SetEase(engine::Ease::InOutQuad));
  }
  sequence.OnComplete([self = engine::MakeWeak(this)] {
    if (self) engine::Destroy(self->GetGameObject());
  });
  return sequence;
}

void StarView::OnDestroy() {
  // The endless turn is outside the sequence and does not carry its id, so it is stopped through
  // its own handle.
  turn_.Kill();
  engine::Tweens::KillByTarget(GetGameObject());
}

void StarsSpawner::StartSpawning() {
  if (spawning_) return;
  spawning_ = true;
  routine_ = StartRoutine(Spawn());
}

void StarsSpawner::StopSpawning() {
  if (!spawning_) return;
  spawning_ = false;
  StopRoutine(routine_);
}

void StarsSpawner::OnDestroy() {
  StopSpawning();
  engine::Tweens::KillById(kStarsTweensId);
}

engine::Routine StarsSpawner::Spawn() {
  for (;;) {
    const int count = StarsPerPass(settings_.spawnFrequencyRange, engine::Random::Effects());
    for (int i = 0; i < count; ++i) SpawnStar();
    co_yield engine::WaitForSeconds{settings_.spawningDelay};
  }
}

StarView* StarsSpawner::SpawnStar() {
  const auto point = NextSpawnPoint(static_cast<int>(spawnPoints_.size()), lastPoint_, engine::Random::Effects());
  // Leaving here keeps the last point as it was, so a failed try does not count as a use.
  if (!point || !spawnPoints_[*point] || templates_ == nullptr || settings_.starViewTemplate.empty()) return nullptr;
  lastPoint_ = point;
  const engine::Vector3 from = spawnPoints_[*point]->Position();
  engine::GameObject& star = templates_->Instantiate(settings_.starViewTemplate, spawnRoot_.Get());
  star.GetTransform().SetPosition(from);
  star.GetTransform().SetLocalEulerAngles({0, 0, 0});
  auto* view = star.GetComponent<StarView>();
  if (view == nullptr) return nullptr;
  const float distance = engine::Random::Effects().Range(settings_.movementDistanceRange.x, settings_.movementDistanceRange.y);
  // Down negates the distance: 300 moves the star to 300 below its point.
  const float sign = settings_.direction == MoveDirection::Up ? 1.0f : -1.0f;
  view->MoveTo(from + engine::Vector3{0, sign * distance, 0}, kStarsTweensId);
  return view;
}

}  // namespace Game
