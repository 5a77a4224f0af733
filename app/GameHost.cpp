#include "app/GameHost.h"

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

}  // namespace

GameHost::GameHost(const Options& options)
    : options_(options),
      dataFolder_(engine::DataFolder::Open(options.dataDir)),
      preferences_(dataFolder_.PathOf(engine::PreferencesStore::FileName), fileWriter_),
      resources_(engine::ResourceStore::PackagedRoot(), OverlayOf(options)),
      templates_(resources_, components_) {
  engine_.AddFrameHook(engine::FramePhase::EndOfFrame, [this] { preferences_.SaveIfDirty(); });
  RegisterScenes();
}

GameHost::~GameHost() {
  preferences_.SaveIfDirty();
  preferences_.Flush();
}

void GameHost::RegisterScenes() {
  Game::Flow::RegisterGameScenes(
      engine_.Scenes(),
      {engine_, resources_, preferences_, templates_, components_, dataFolder_, fileWriter_},
      Corvath::Core::Modules::ProgramModules());
}

int GameHost::Run() {
  engine::Log::Info("Data folder: " + dataFolder_.Root().string());
  engine_.Scenes().LoadScene("Splash");
  engine::FrameLoop loop(engine_, engine::SleepOn(engine_.Clock()));
  const int frames = loop.Run({.frames = options_.frames, .seconds = options_.seconds});
  engine::Log::Info("Ran " + std::to_string(frames) + " frames");
  return engine::Failures::UncaughtCount() == 0 ? 0 : 1;
}

}  // namespace app
