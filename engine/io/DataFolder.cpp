/*
 * Chooses the application's data folder and creates it. Open() gathers the candidate settings with
 * FromEnvironment(), has ResolveDataFolder() pick one, and passes it to the constructor, which
 * makes the folder. Resolving touches neither the environment nor the disk, so its precedence can
 * be checked with plain values.
 */
#include "engine/io/DataFolder.h"

#include <system_error>

#include "engine/io/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> Read(GetEnvFunction getEnv, const char* name) {
  const char* value = getEnv(name);
  if (value == nullptr) return std::nullopt;
  // Copied at once, since a later change to the environment may invalidate the pointer.
  return std::string(value);
}

bool IsSet(const std::optional<std::string>& value) { return value && !value->empty(); }

}  // namespace

DataFolderSources DataFolderSources::FromEnvironment(std::optional<std::string> explicitDir, GetEnvFunction getEnv) {
  return {std::move(explicitDir), Read(getEnv, "MORDANE_DATA_DIR"), Read(getEnv, "XDG_DATA_HOME"),
          Read(getEnv, "HOME")};
}

DataFolderSources DataFolderSources::FromEnvironment(std::optional<std::string> explicitDir) {
  return FromEnvironment(std::move(explicitDir), &GetEnv);
}

std::optional<fs::path> ResolveDataFolder(const DataFolderSources& sources) {
  if (IsSet(sources.explicitDir)) return fs::path(*sources.explicitDir);
  if (IsSet(sources.dataDirEnv)) return fs::path(*sources.dataDirEnv);
  // A relative value is skipped rather than reported, so the choice falls through to home.
  if (IsSet(sources.xdgDataHome) && fs::path(*sources.xdgDataHome).is_absolute()) {
    // The shared locations get a "mordane" subfolder; the two folders named outright above are
    // used as they are.
    return fs::path(*sources.xdgDataHome) / "mordane";
  }
  if (IsSet(sources.home)) return fs::path(*sources.home) / ".local" / "share" / "mordane";
  return std::nullopt;
}

DataFolder::DataFolder(fs::path root) : root_(std::move(root)) { files::CreateDirectories(root_); }

DataFolder DataFolder::Open(std::optional<std::string> explicitDir) {
  auto root = ResolveDataFolder(DataFolderSources::FromEnvironment(std::move(explicitDir)));
  if (!root) {
    // Reached only when all four sources are unset, empty or, for XDG_DATA_HOME, relative.
    throw FileError("No data folder: give --data-dir or set MORDANE_DATA_DIR or HOME",
                    std::make_error_code(std::errc::no_such_file_or_directory));
  }
  return DataFolder(std::move(*root));
}

}  // namespace engine
