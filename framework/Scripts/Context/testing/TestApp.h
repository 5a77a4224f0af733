#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/io/AsyncFileWriter.h"
#include "engine/io/DataFolder.h"
#include "engine/io/testing/TempDir.h"
#include "engine/loop/testing/TestEngine.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/ResourceStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateStore.h"
#include "framework/Scripts/Context/AppContext.h"
#include "framework/Scripts/Context/EngineServices.h"

namespace Corvath::Core::testing {

// The engine services of a run, on a manual clock, with empty data and resource folders; Start() makes an
// application context with the given modules (it installs them at once).
class TestApp {
 public:
  // Resource files by path below the resource folder ("UI/Popup.json"): the store indexes its folder once.
  using ResourceFiles = std::map<std::string, std::string>;

  explicit TestApp(const ResourceFiles& resources = {});
  ~TestApp();

  EngineServices Services();
  AppContext& Start(std::vector<Modules::AutoInstalledModuleAttribute> modules = {});

  engine::testing::TestEngine& Engine() { return engine_; }
  engine::testing::TempDir& Folder() { return folder_; }
  engine::ResourceStore& Resources() { return resources_; }
  engine::DiContainer& Container() { return context_->Container(); }

 private:
  engine::testing::TestEngine engine_;
  engine::testing::TempDir folder_;
  engine::DataFolder dataFolder_;
  engine::AsyncFileWriter fileWriter_;
  engine::PreferencesStore preferences_;
  engine::Preferences::Scope preferencesScope_;
  engine::ResourceStore resources_;
  engine::ComponentRegistry components_;
  engine::TemplateStore templates_;
  engine::SpriteLibrary sprites_;
  AppContext* context_ = nullptr;
};

}  // namespace Corvath::Core::testing
