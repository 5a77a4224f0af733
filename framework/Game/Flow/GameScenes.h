#pragma once

#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "framework/Scripts/Context/EngineServices.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"

namespace Game::Flow {

// What the game layer adds to the root of each game scene ("GameMordane", "GameVantrel") as it is built;
// every binding of it in the application container is asked, in binding order.
class IGameSceneComponents {
 public:
  virtual ~IGameSceneComponents() = default;
  virtual void AddTo(engine::GameObject& sceneRoot) = 0;
};

// What other layers add to the root of the "Home" scene as it is built; every binding is asked, in binding
// order.
class IHomeSceneComponents {
 public:
  virtual ~IHomeSceneComponents() = default;
  virtual void AddTo(engine::GameObject& sceneRoot) = 0;
};

// Registers the application's five scenes: "Splash" (the first; it loads "Loader"), "Loader" (the
// application context with the given modules, the application root and the flow's fader; kept for the
// process), "Home", "GameMordane" and "GameVantrel".
void RegisterGameScenes(engine::SceneManager& scenes, Corvath::Core::EngineServices services,
                        std::vector<Corvath::Core::Modules::AutoInstalledModuleAttribute> modules);

}  // namespace Game::Flow
