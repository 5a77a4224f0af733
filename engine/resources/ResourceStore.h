#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/Environment.h"
#include "engine/io/Files.h"

namespace engine {

// A resource that is missing, unreadable, malformed or asked for by an invalid path; the message names the
// resource path (and the file, when there is one).
class ResourceError : public std::runtime_error {
 public:
  ResourceError(std::string resourcePath, const std::string& message)
      : std::runtime_error(message), resourcePath_(std::move(resourcePath)) {}
  const std::string& ResourcePath() const { return resourcePath_; }

 private:
  std::string resourcePath_;
};

// The read-only resource store packaged with the application, optionally under an overlay folder.
//
// Resource paths name a file by its folders and its name without the last extension, separated by "/":
// "Configs/wallet_defaults" is "Configs/wallet_defaults.json" (or .txt, .png, ... any extension). Paths are
// case-sensitive; they may not be absolute, nor contain empty, "." or ".." parts. Hidden files and folders
// (name starting with ".") are not resources. Two files of one root with the same resource path make that
// path ambiguous: using it is an error. A file in the overlay replaces the packaged file of the same
// resource path, whatever their extensions.
//
// The folders are indexed once, at construction: files added later are not seen, while changed content is
// read afresh by every load. The store is immutable after construction and safe to use from any thread.
class ResourceStore {
 public:
  // Throws ResourceError when a given folder does not exist.
  explicit ResourceStore(std::filesystem::path packagedRoot,
                         std::optional<std::filesystem::path> overlayRoot = std::nullopt);

  // MORDANE_RESOURCES_DIR from the environment when set, otherwise the folder the build was given.
  static std::filesystem::path PackagedRoot(GetEnvFunction getEnv);
  static std::filesystem::path PackagedRoot();

  bool Exists(std::string_view path) const;
  // The file that serves the path (for loaders that want a file name); throws when there is none.
  std::filesystem::path FileOf(std::string_view path) const;

  // A UTF-8 byte-order mark at the start of a text is dropped.
  std::string LoadText(std::string_view path) const;
  // nullopt when the path names no resource; other failures throw.
  std::optional<std::string> TryLoadText(std::string_view path) const;
  Bytes LoadBytes(std::string_view path) const;
  nlohmann::json LoadJson(std::string_view path) const;
  // A settings asset: the JSON text of the resource converted by T's from_json.
  template <class T>
  T LoadSettings(std::string_view path) const;

  // The resource paths directly in a folder ("" is the root), sorted by their bytes.
  std::vector<std::string> List(std::string_view folder) const;
  // The resource paths anywhere below a folder, sorted by their bytes.
  std::vector<std::string> ListRecursive(std::string_view folder) const;

 private:
  // More than one file means the path is ambiguous within its root.
  using Index = std::map<std::string, std::vector<std::filesystem::path>, std::less<>>;

  static Index IndexRoot(const std::filesystem::path& root);
  const std::filesystem::path* Find(std::string_view path) const;
  std::vector<std::string> ListBelow(std::string_view folder, bool recursive) const;

  Index index_;
};

template <class T>
T ResourceStore::LoadSettings(std::string_view path) const {
  const nlohmann::json json = LoadJson(path);
  try {
    return json.get<T>();
  } catch (const nlohmann::json::exception& error) {
    throw ResourceError(std::string(path), "Settings resource '" + std::string(path) +
                                               "' does not match its type: " + error.what());
  }
}

}  // namespace engine
