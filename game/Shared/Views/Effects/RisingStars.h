#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/math/Random.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/objects/Routine.h"
#include "engine/templates/TemplateStore.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace Game {

// Where the next star rises: any point but the last one used (the only one when there is one), none
// without points.
std::optional<int> NextSpawnPoint(int count, std::optional<int> last, engine::Random& random);
// How many stars a pass spawns: from the range, the upper bound left out (the lower bound when the range
// is empty).
int StarsPerPass(engine::Vector2 range, engine::Random& random);

// One rising star: it takes a random size, turns for ever while it moves to its end point, fades out
// after the longer of the two and then goes.
class StarView final : public engine::Component {
 public:
  struct Ranges {
    engine::Vector2 scale{0.6f, 1.2f};
    engine::Vector2 moveDuration{1.5f, 2.5f};
    engine::Vector2 rotationDuration{1, 2};
    float fadingDuration = 0.5f;
  };
  void SetCanvasGroup(engine::CanvasGroup* group) { canvasGroup_ = engine::MakeWeak(group); }
  void SetRanges(const Ranges& ranges) { ranges_ = ranges; }
  engine::Sequence MoveTo(engine::Vector3 endPoint, const std::string& movementId);

 protected:
  void OnDestroy() override;

 private:
  engine::WeakRef<engine::CanvasGroup> canvasGroup_;
  Ranges ranges_;
  engine::Tween turn_;
};

// Spawns rising stars from its points under its root, a few every `spawningDelay` seconds, from its first
// frame until it is stopped or goes.
class StarsSpawner final : public engine::Component {
 public:
  static constexpr const char* kStarsTweensId = "Crafting_StarView_Sequence";
  enum class MoveDirection { Down = 0, Up = 1 };
  struct Settings {
    std::string starViewTemplate;
    MoveDirection direction = MoveDirection::Up;
    engine::Vector2 movementDistanceRange{200, 400};
    engine::Vector2 spawnFrequencyRange{1, 3};
    float spawningDelay = 1;
  };

  void Inject(engine::TemplateStore& templates) { templates_ = &templates; }
  void SetSettings(Settings settings) { settings_ = std::move(settings); }
  void AddSpawnPoint(engine::Transform* point) { spawnPoints_.push_back(engine::MakeWeak(point)); }
  void SetSpawnRoot(engine::Transform* root) { spawnRoot_ = engine::MakeWeak(root); }
  void StartSpawning();
  void StopSpawning();
  // Spawns one star; none without spawn points.
  StarView* SpawnStar();

 protected:
  void Start() override { StartSpawning(); }
  void OnDestroy() override;

 private:
  engine::Routine Spawn();

  engine::TemplateStore* templates_ = nullptr;
  Settings settings_;
  std::vector<engine::WeakRef<engine::Transform>> spawnPoints_;
  engine::WeakRef<engine::Transform> spawnRoot_;
  std::optional<int> lastPoint_;
  engine::RoutineHandle routine_;
  bool spawning_ = false;
};

}  // namespace Game
