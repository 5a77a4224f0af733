#pragma once

#include "engine/di/Injection.h"
#include "engine/templates/TemplateStore.h"
#include "framework/Game/Flow/GameScenes.h"

namespace Game {

// What both game scenes hold for the level loop: the level area's parent, the level clock, the level
// screen (the Local UI root that the in-level windows open in, without a backdrop so the level shows,
// the main canvas and the level-completing fader) and the level field (the play field and the
// background's root).
class GameSceneComponents final : public Flow::IGameSceneComponents {
 public:
  using Inject = engine::Constructor<engine::TemplateStore&>;
  explicit GameSceneComponents(engine::TemplateStore& templates) : templates_(templates) {}

  void AddTo(engine::GameObject& sceneRoot) override;

 private:
  engine::TemplateStore& templates_;
};

}  // namespace Game
