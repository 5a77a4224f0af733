/*
 * Builds the engine services around a temporary folder and creates an application context from
 * them on request. Members are constructed in declaration order, so the folders exist before the
 * stores that read them. Start must run before Container, which goes through the pointer Start
 * sets.
 */
#include "framework/Scripts/Context/testing/TestApp.h"

#include <filesystem>

#include "engine/objects/GameObject.h"
#include "framework/AsyncTools/AsyncTools.h"
#include "framework/AsyncTools/NextFrameHelper.h"

namespace Corvath::Core::testing {
namespace {

std::filesystem::path Made(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  return folder;
}

std::filesystem::path Written(const engine::testing::TempDir& folder, const TestApp::ResourceFiles& files) {
  // A key "UI/Popup.json" ends up at "resources/UI/Popup.json"; with no files, the next line still
  // makes the folder.
  for (const auto& [path, content] : files) folder.Write("resources/" + path, content);
  return Made(folder / "resources");
}

}  // namespace

TestApp::TestApp(const ResourceFiles& resources)
    : dataFolder_(Made(folder_ / "data")),
      preferences_(dataFolder_.PathOf(engine::PreferencesStore::FileName), fileWriter_),
      preferencesScope_(preferences_),
      resources_(Written(folder_, resources)),
      templates_(resources_, components_),
      sprites_(resources_) {
  Utils::AsyncTools::Initialize();
  Utils::NextFrameHelper::Initialize();
}

// Members are destroyed after this body, so clearing here removes the world's objects while the
// services are alive.
TestApp::~TestApp() { engine_.GetWorld().Clear(); }

EngineServices TestApp::Services() {
  return {engine_.Get(), resources_, preferences_, templates_, components_, dataFolder_, fileWriter_, sprites_};
}

AppContext& TestApp::Start(std::vector<Modules::AutoInstalledModuleAttribute> modules) {
  context_ = &engine::GameObject::Create("AppContext").AddComponent<AppContext>(Services(), std::move(modules));
  return *context_;
}

}  // namespace Corvath::Core::testing
