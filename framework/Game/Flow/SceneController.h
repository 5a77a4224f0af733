/*
 * Lets callers ask for the current mode without handling scenes themselves. The two answers are
 * not opposites: in "Home" both are false.
 */
#pragma once

#include <string_view>

#include "engine/di/Injection.h"
#include "engine/loop/Engine.h"

namespace Game::Flow {

// Which mode's scene is the active one.
class ISceneController {
 public:
  virtual ~ISceneController() = default;
  virtual bool IsSort() const = 0;
  virtual bool IsMordane() const = 0;
};

class SceneController final : public ISceneController {
 public:
  using Inject = engine::Constructor<engine::Engine&>;
  explicit SceneController(engine::Engine& engine) : engine_(engine) {}

  bool IsSort() const override;
  bool IsMordane() const override;

 private:
  bool IsActive(std::string_view scene) const;

  // Held by reference, so the engine must outlive this controller.
  engine::Engine& engine_;
};

}  // namespace Game::Flow
