#pragma once

#include <vector>

#include "engine/scenes/SceneManager.h"
#include "framework/Scripts/Context/EngineServices.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"

namespace Game::Flow {

// Registers the application's five scenes: "Splash" (the first; it loads "Loader"), "Loader" (the
// application context with the given modules, the application root and the flow's fader; kept for the
// process), "Home", "GameMordane" and "GameVantrel".
void RegisterGameScenes(engine::SceneManager& scenes, Corvath::Core::EngineServices services,
                        std::vector<Corvath::Core::Modules::AutoInstalledModuleAttribute> modules);

}  // namespace Game::Flow
