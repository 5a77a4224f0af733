#pragma once

#include <memory>

#include "app/CommandLine.h"
#include "app/ScriptRunner.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/Backend.h"
#include "engine/input/Input.h"
#include "engine/io/AsyncFileWriter.h"
#include "engine/io/DataFolder.h"
#include "engine/loop/Engine.h"
#include "engine/loop/FixedStepPacer.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/ScreenRenderer.h"
#include "engine/resources/ResourceStore.h"
#include "engine/templates/TemplateStore.h"

namespace app {

// The engine services of one run of the game, built from the command line: the frame loop, the data
// folder with its preferences, the resource store with its templates, the input, the backend (a window, or
// none with --headless), the sound output (silent when headless) and the renderer. A window shows every frame
// that draws something new; a headless run renders only for screenshots. The engine runs on the system
// clock, or with --fixed-fps on a clock that moves one fixed step a frame.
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
  engine::Input& Input() { return input_; }
  engine::Backend& Backend() { return *backend_; }
  engine::ScreenRenderer& Renderer() { return *renderer_; }

  // Runs the game until it quits, a limit is reached or a script step fails; answers the process's exit
  // status.
  int Run();

  // Whether the engine runs on the fixed-step clock.
  bool OnFixedClock() const { return pacer_.has_value(); }
  // On the fixed-step clock: one frame and the wait that follows it in Run's loop (the frame's work on the
  // worker pool is done, the clock one step on). std::logic_error on the system clock.
  void StepFixedFrame();

 private:
  void RegisterScenes();
  std::unique_ptr<engine::Backend> MakeBackend();
  std::unique_ptr<engine::IAudioBackend> MakeAudioBackend() const;
  std::unique_ptr<ScriptRunner> MakeScriptRunner();

  const Options options_;
  std::shared_ptr<engine::FixedStepClock> fixedClock_;  // with --fixed-fps
  engine::Engine engine_;
  std::optional<engine::FixedStepPacer> pacer_;
  engine::DataFolder dataFolder_;
  engine::AsyncFileWriter fileWriter_;
  engine::PreferencesStore preferences_;
  engine::Preferences::Scope preferencesScope_{preferences_};  // the run's store for StoredPreference
  engine::ResourceStore resources_;
  engine::ComponentRegistry components_;
  engine::TemplateStore templates_;
  std::optional<Script> script_;  // parsed first, so that a bad line stops the run before it starts
  engine::Input input_;
  std::unique_ptr<engine::Backend> backend_;
  engine::AudioSystem audio_;
  std::unique_ptr<engine::ScreenRenderer> renderer_;
};

}  // namespace app
