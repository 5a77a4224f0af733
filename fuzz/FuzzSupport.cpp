/*
 * Gives fuzz targets a scratch file for each input and silences the console log before the first
 * one runs.
 */
#include "fuzz/FuzzSupport.h"

#include "engine/core/Log.h"
#include "engine/io/testing/TempDir.h"

namespace fuzzing {

std::filesystem::path ScratchFile(std::string_view name, std::span<const std::uint8_t> data) {
  // One folder serves the whole process, so a path returned earlier loses its file at the next
  // call.
  static const engine::testing::TempDir folder;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(entry);
  const auto path = folder / name;
  engine::files::WriteAllBytes(path, engine::Bytes(data.begin(), data.end()));
  return path;
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // One past the highest level: no line reaches the console.
  engine::Log::SetConsoleLevel(static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1));
  return 0;
}
