#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "game/Shared/testing/StoredRecord.h"

// Runs of the game's executable for the game's tests (MORDANE_EXECUTABLE is defined for them only).
namespace Game::testing {

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// Every line a headless run of the game with these arguments wrote; the run must exit cleanly. `environment`
// ("NAME=value ...") is set for the run only.
inline std::string RunGameWith(const std::filesystem::path& dataDir, const std::filesystem::path& overlay,
                               const std::string& arguments, const std::string& environment = "") {
  const std::string command = "env -u MORDANE_DATA_DIR -u MORDANE_RESOURCES_OVERLAY " + environment + " '" +
                              MORDANE_EXECUTABLE + "' --headless " + arguments + " --data-dir '" + dataDir.string() +
                              "' --resources-overlay '" + overlay.string() + "' 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return "cannot start the game";
  std::string output;
  std::array<char, 4096> buffer{};
  while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), pipe))
    output.append(buffer.data(), count);
  const int status = ::pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  return output;
}

// Every line a headless run of `seconds` of the fixed clock wrote; the run must exit cleanly.
inline std::string RunGame(const std::filesystem::path& dataDir, const std::filesystem::path& overlay, int seconds) {
  return RunGameWith(dataDir, overlay, "--fixed-fps 60 --seconds " + std::to_string(seconds));
}

}  // namespace Game::testing
