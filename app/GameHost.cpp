/*
 * Builds the engine with its services and runs the game on them, in a window or headless. The
 * options choose the backend, the audio and the clock; the constructor then hooks saving, drawing
 * and captures into the frame phases and registers the scenes. Run loads the first scene and loops
 * until a limit, the backend or the script ends it, while StepFixedFrame lets a caller advance one
 * frame at a time. The parts share one engine and refer to each other, so the order of
 * construction and shutdown matters.
 */
#include "app/GameHost.h"

#include <stdexcept>

#include "app/UiDump.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/SdlWindowBackend.h"
#include "engine/core/Failures.h"
#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "framework/Game/Flow/GameScenes.h"

namespace app {
namespace {

std::optional<std::filesystem::path> OverlayOf(const Options& options) {
  if (!options.resourcesOverlay) return std::nullopt;
  return std::filesystem::path(*options.resourcesOverlay);
}

// A null result stands for the system clock: the engine then keeps its default clock and no pacer
// is made.
std::shared_ptr<engine::FixedStepClock> FixedClockOf(const Options& options) {
  if (!options.fixedFps) return nullptr;
  return std::make_shared<engine::FixedStepClock>(*options.fixedFps);
}

engine::EngineSettings EngineSettingsOf(const std::shared_ptr<engine::FixedStepClock>& fixedClock) {
  engine::EngineSettings settings;
  if (fixedClock) settings.clock = fixedClock;
  return settings;
}

}  // namespace

// Members are initialised in the order the class declares them, and many take earlier ones: the
// engine needs the fixed clock, the preferences need the data folder, and the backend needs the
// options, engine and input. Moving a declaration can hand over an object that does not exist yet.
GameHost::GameHost(const Options& options)
    : options_(options),
      fixedClock_(FixedClockOf(options)),
      engine_(EngineSettingsOf(fixedClock_)),
      dataFolder_(engine::DataFolder::Open(options.dataDir)),
      preferences_(dataFolder_.PathOf(engine::PreferencesStore::FileName), fileWriter_),
      resources_(engine::ResourceStore::PackagedRoot(), OverlayOf(options)),
      templates_(resources_, components_),
      script_(options.script ? std::optional<Script>(Script::Load(*options.script)) : std::nullopt),
      input_(engine_),
      backend_(MakeBackend()),
      audio_(engine_, MakeAudioBackend()),
      renderer_(std::make_unique<engine::ScreenRenderer>(resources_, engine::FontFiles::Locate(), options.screenWidth,
                                                         options.screenHeight)) {
  if (fixedClock_) pacer_.emplace(*fixedClock_, engine_.Async().Pool());
  // Saving waits for the end of the frame, so several changes made in one frame lead to a single
  // save.
  engine_.AddFrameHook(engine::FramePhase::EndOfFrame, [this] { preferences_.SaveIfDirty(); });
  // A backend that shows no frames gets no drawing hook, so no frame is prepared just to be
  // presented; captures have their own hook below.
  if (backend_->ShowsFrames()) {
    engine_.AddFrameHook(engine::FramePhase::Render, [this] {
      // Nothing new to draw, nothing drawn: the window keeps showing the last frame.
      if (const engine::DrawList* frame = renderer_->ChangedFrame(engine_.GetWorld())) backend_->Present(*frame);
    });
  }
  // In the window and headless alike, once the frame is drawn.
  engine_.AddFrameHook(engine::FramePhase::Render, [this] { renderer_->ServeCaptures(engine_.GetWorld()); });
  RegisterScenes();
}

// Called from the constructor's initialiser list, so it may use only members that are initialised
// before backend_.
std::unique_ptr<engine::Backend> GameHost::MakeBackend() {
  if (options_.headless) return std::make_unique<engine::HeadlessBackend>(options_.screenWidth, options_.screenHeight);
  return std::make_unique<engine::SdlWindowBackend>(options_.screenWidth, options_.screenHeight, engine_,
                                                    input_.Sink());
}

std::unique_ptr<engine::IAudioBackend> GameHost::MakeAudioBackend() const {
  if (options_.headless) return std::make_unique<engine::SilentAudioBackend>();
  return std::make_unique<engine::SdlAudioBackend>();
}

std::unique_ptr<ScriptRunner> GameHost::MakeScriptRunner() {
  // Null means no script was given; Run then leaves the end of the loop to the backend and the
  // limits.
  if (!script_) return nullptr;
  // The screenshot command captures this host, so the runner must not outlive it; Run keeps the
  // runner as a local.
  ScriptRunner::Commands commands{
      .screenshot = [this](const std::filesystem::path& path,
                           int quality) { renderer_->Screenshot(engine_.GetWorld(), path, quality); },
      .dumpUi = [](const std::filesystem::path& path) { WriteUiDump(path); },
      .hasUi = {},  // the UI dump's
  };
  return std::make_unique<ScriptRunner>(*script_, engine_, input_.Sink(), std::move(commands));
}

GameHost::~GameHost() {
  // Waiting work ends first (pending requests cut off, waiting tasks released) while what it refers to still
  // exists; then the scenes' services (the application container among them) go while the engine services
  // still exist.
  engine_.NotifyQuitting();
  engine_.Async().Shutdown();
  engine_.GetWorld().Clear();
  // Comes after the world is cleared, so that a preference changed while the services go away is
  // still saved.
  preferences_.SaveIfDirty();
  preferences_.Flush();
}

void GameHost::RegisterScenes() {
  Game::Flow::RegisterGameScenes(engine_.Scenes(),
                                 {engine_, resources_, preferences_, templates_, components_, dataFolder_, fileWriter_,
                                  renderer_->Sprites()},
                                 Corvath::Core::Modules::ProgramModules());
}

int GameHost::Run() {
  engine::Log::Info("Data folder: " + dataFolder_.Root().string());
  engine_.Scenes().LoadScene("Splash");
  const std::unique_ptr<ScriptRunner> runner = MakeScriptRunner();
  engine::FrameLoop::Sleeper sleeper = engine::SleepOn(engine_.Clock());
  // On the fixed clock the requested sleep is ignored and the pacer does the work between frames
  // instead.
  if (pacer_) sleeper = [this](double) { pacer_->BetweenFrames(); };
  engine::FrameLoop loop(engine_, std::move(sleeper), [this, &runner] {
    // Pumped before the script and kept in a variable, so that the window's events are handled in
    // each pass, even the one in which the script ends the loop.
    const bool backendGoesOn = backend_->PumpEvents();
    return (runner == nullptr || runner->Pump()) && backendGoesOn;
  });
  const int frames = loop.Run({.frames = options_.frames, .seconds = options_.seconds});
  engine::Log::Info("Ran " + std::to_string(frames) + " frames");
  // A script that simply ends is no failure; only one that reports Failed gives exit code 1.
  if (runner && runner->Failed()) {
    engine::Log::Error("The script stopped: " + runner->Failure());
    return 1;
  }
  // A run that reached its end still returns 1 if a failure went uncaught on the way, so a caller
  // that checks the exit code notices it.
  return engine::Failures::UncaughtCount() == 0 ? 0 : 1;
}

void GameHost::StepFixedFrame() {
  // Without a fixed clock there is no pacer to do the work between frames, so the call throws
  // before the engine has moved.
  if (!pacer_) throw std::logic_error("the host runs on the system clock: set Options::fixedFps to step it");
  engine_.Step();
  pacer_->BetweenFrames();
}

}  // namespace app
