#include "framework/Game/Flow/GameScenes.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/templates/TemplateStore.h"
#include "engine/ui/EventSystem.h"
#include "framework/AsyncTools/AsyncTools.h"
#include "framework/AsyncTools/NextFrameHelper.h"
#include "framework/Game/Flow/GameSceneChecker.h"
#include "framework/Game/Flow/InitialSplash.h"
#include "framework/Game/Flow/Scenes.h"
#include "framework/Scripts/Context/AppContext.h"
#include "framework/Scripts/Context/AppRoot.h"
#include "framework/Scripts/Context/SceneInjection.h"

namespace Game::Flow {
namespace {

void BuildSplash() {
  engine::GameObject::Create("InitialSplash").AddComponent<InitialSplash>();
  // The awaiters set themselves up once the first scene is there.
  Corvath::Utils::AsyncTools::Initialize();
  Corvath::Utils::NextFrameHelper::Initialize();
}

void BuildLoader(const Corvath::Core::EngineServices& services,
                 const std::vector<Corvath::Core::Modules::AutoInstalledModuleAttribute>& modules) {
  engine::GameObject::Create("AppContext").AddComponent<Corvath::Core::AppContext>(services, modules);
  Corvath::Core::AddInjectedComponent<Corvath::Core::AppRoot>(engine::GameObject::Create("AppRoot"));
  engine::DontDestroyOnLoad(services.Templates.Instantiate("UI/Fader"));
  engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  services.Templates.Instantiate("UI/GlobalUiRoot");
  services.Templates.Instantiate("UI/Splash");
  // The debug panel's canvas, over every window and fader; the panel module registers its type.
  if (services.Components.HasComponent("DebugPanelRoot")) services.Templates.Instantiate("UI/DebugPanel/DebugPanelRoot");
}

// The home window arrives with its feature; until then the home screen is its UI root's backdrop.
void BuildHome(const Corvath::Core::EngineServices& services) {
  engine::GameObject& root = engine::GameObject::Create("Home");
  services.Templates.Instantiate("UI/LocalUiRoot");
  for (const auto& components : Corvath::Core::ApplicationContainer().ResolveAll<IHomeSceneComponents>()) {
    components->AddTo(root);
  }
}

// The modes' components arrive with their own features; the game layer adds the shared ones.
void BuildGameScene(std::string_view name) {
  engine::GameObject& root = engine::GameObject::Create(std::string(name));
  Corvath::Core::AddInjectedComponent<GameSceneChecker>(root, std::string(name));
  for (const auto& components : Corvath::Core::ApplicationContainer().ResolveAll<IGameSceneComponents>()) {
    components->AddTo(root);
  }
}

}  // namespace

void RegisterGameScenes(engine::SceneManager& scenes, Corvath::Core::EngineServices services,
                        std::vector<Corvath::Core::Modules::AutoInstalledModuleAttribute> modules) {
  scenes.Register(std::string(Scenes::Splash), [](engine::Scene&) { BuildSplash(); });
  scenes.Register(std::string(Scenes::Loader),
                  [services, modules = std::move(modules)](engine::Scene&) { BuildLoader(services, modules); });
  scenes.Register(std::string(Scenes::Home), [services](engine::Scene&) { BuildHome(services); });
  scenes.Register(std::string(Scenes::GameMordane), [services](engine::Scene&) {
    BuildGameScene(Scenes::GameMordane);
    // The shapes mode's camera rig, tray rectangle, level parent, input and the plane pointer rays land on.
    services.Templates.Instantiate("Levels/MordaneScene");
  });
  scenes.Register(std::string(Scenes::GameSort), [](engine::Scene&) { BuildGameScene(Scenes::GameSort); });
}

}  // namespace Game::Flow
