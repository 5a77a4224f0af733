#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Environment.h"

namespace engine {

// Everything the data folder's location depends on; empty values count as unset.
struct DataFolderSources {
  std::optional<std::string> explicitDir;  // --data-dir
  std::optional<std::string> dataDirEnv;   // MORDANE_DATA_DIR
  std::optional<std::string> xdgDataHome;  // XDG_DATA_HOME
  std::optional<std::string> home;         // HOME

  static DataFolderSources FromEnvironment(std::optional<std::string> explicitDir, GetEnvFunction getEnv);
  static DataFolderSources FromEnvironment(std::optional<std::string> explicitDir);
};

// The first of: the explicit folder, MORDANE_DATA_DIR, $XDG_DATA_HOME/mordane (only when absolute, as the
// XDG rules ask), $HOME/.local/share/mordane. nullopt when none applies.
std::optional<std::filesystem::path> ResolveDataFolder(const DataFolderSources& sources);

// The application's persistent folder (saves, preferences, caches); it exists once constructed.
class DataFolder {
 public:
  // Creates the folder when missing; throws FileError when it cannot.
  explicit DataFolder(std::filesystem::path root);
  // Resolves from the command line's --data-dir and the environment, then creates; throws FileError when
  // no location applies or the folder cannot be created.
  static DataFolder Open(std::optional<std::string> explicitDir);

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path PathOf(std::string_view fileName) const { return root_ / fileName; }

 private:
  std::filesystem::path root_;
};

}  // namespace engine
