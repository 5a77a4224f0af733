/*
 * Ties a tween manager to the engine's frames. For finds or makes the runner of a world, Awake
 * hooks the manager's Update into the frame loop, and Unhook takes it out again. A static list of
 * weak references maps worlds to runners without keeping them alive.
 */
#include "engine/tweens/TweenRunner.h"

#include <algorithm>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"

namespace engine {
namespace {

// One runner per world; a world without engine frames (a bare World in a test) never moves its tweens.
std::vector<WeakRef<TweenRunner>>& Runners() {
  static std::vector<WeakRef<TweenRunner>> runners;
  return runners;
}

}  // namespace

TweenRunner::~TweenRunner() { Unhook(); }

TweenRunner* TweenRunner::Find(const World& world) {
  auto& runners = Runners();
  // Dead entries go first, because the loop below dereferences every one that is left.
  std::erase_if(runners, [](const WeakRef<TweenRunner>& runner) { return !runner.IsAlive(); });
  for (const auto& runner : runners) {
    if (&runner->GetGameObject().GetWorld() == &world) return runner.Get();
  }
  return nullptr;
}

TweenRunner& TweenRunner::For(World& world) {
  if (TweenRunner* existing = Find(world)) return *existing;
  World::Scope scope(world);
  GameObject& holder = GameObject::Create("[Tweens]");
  world.DontDestroyOnLoad(holder);
  auto& runner = holder.AddComponent<TweenRunner>();
  // Without this entry Find would miss the runner, and each For call would make another holder.
  Runners().push_back(MakeWeak(&runner));
  return runner;
}

void TweenRunner::Awake() {
  engine_ = Engine::CurrentOrNull();
  // An engine that runs another world must not drive these tweens, so no hook is set.
  if (engine_ == nullptr || &engine_->GetWorld() != &GetGameObject().GetWorld()) {
    engine_ = nullptr;
    return;
  }
  hook_ = engine_->AddFrameHook(FramePhase::BeginFrame, [this] {
    const TimeState& time = engine_->GetTime();
    manager_.Update(time.deltaTime, time.unscaledDeltaTime);
  });
}

void TweenRunner::OnDestroy() { Unhook(); }

// The hook captures this, so it must go before the runner does. Both OnDestroy and the destructor
// call here; the cleared fields make the second call do nothing.
void TweenRunner::Unhook() {
  if (engine_ != nullptr && hook_ != 0) engine_->RemoveFrameHook(hook_);
  engine_ = nullptr;
  hook_ = 0;
}

}  // namespace engine
