#pragma once

#include "engine/loop/Engine.h"
#include "engine/objects/Component.h"
#include "engine/tweens/TweenManager.h"

namespace engine {

class World;

// Owns the tween manager of a world and drives it once per frame. It sits on a hidden object kept across
// scene loads ("[Tweens]"), made on first use, so the tweens go when the world goes. The manager runs in
// the engine's BeginFrame phase, before any Update: a tween made during frame N first moves in frame N + 1,
// by that frame's scaled delta (or unscaled delta for unscaled tweens).
class TweenRunner final : public Component {
 public:
  ~TweenRunner() override;

  // The runner of `world`, made when there is none yet.
  static TweenRunner& For(World& world);
  // The runner of `world` if it has one.
  static TweenRunner* Find(const World& world);

  TweenManager& Manager() { return manager_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Unhook();

  TweenManager manager_;
  Engine* engine_ = nullptr;
  Engine::HookId hook_ = 0;
};

}  // namespace engine
