#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

struct CommandLineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What `mordane` was asked to do. Environment variables fill what the arguments leave out.
struct Options {
  bool headless = false;
  std::optional<int> frames;
  std::optional<double> seconds;  // of the engine clock: game seconds with fixedFps
  // Every frame advances every game clock by exactly 1 / fixedFps, with no sleeping; none: the system clock.
  std::optional<int> fixedFps;
  std::optional<std::string> dataDir;
  std::optional<std::string> resourcesOverlay;
  std::optional<std::string> script;
  // Seeds the gameplay random (the shapes tray order, random level picks) for repeatable runs.
  std::optional<std::uint32_t> seed;
  int screenWidth = 1080;
  int screenHeight = 1920;
  bool help = false;
};

// Throws CommandLineError with a message that names the offending argument.
Options ParseCommandLine(const std::vector<std::string>& args);

// Fills unset options from MORDANE_DATA_DIR and MORDANE_RESOURCES_OVERLAY.
void ApplyEnvironment(Options& options, const char* (*getEnv)(const char*));

std::string Usage();

}  // namespace app
