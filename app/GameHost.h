#pragma once

#include <memory>

#include "app/CommandLine.h"
#include "engine/io/AsyncFileWriter.h"
#include "engine/io/DataFolder.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/resources/ResourceStore.h"
#include "engine/templates/TemplateStore.h"

namespace app {

// The engine services of one run of the game, built from the command line: the frame loop, the data
// folder with its preferences, and the resource store with its templates.
class GameHost {
 public:
  explicit GameHost(const Options& options);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  engine::Engine& Engine() { return engine_; }
  engine::DataFolder& DataFolder() { return dataFolder_; }
  engine::PreferencesStore& Preferences() { return preferences_; }
  const engine::ResourceStore& Resources() const { return resources_; }
  engine::ComponentRegistry& Components() { return components_; }
  engine::TemplateStore& Templates() { return templates_; }

  // Runs the game until it quits or a limit is reached; answers the process's exit status.
  int Run();

 private:
  void RegisterScenes();

  const Options options_;
  engine::Engine engine_;
  engine::DataFolder dataFolder_;
  engine::AsyncFileWriter fileWriter_;
  engine::PreferencesStore preferences_;
  engine::ResourceStore resources_;
  engine::ComponentRegistry components_;
  engine::TemplateStore templates_;
};

}  // namespace app
