/*
 * Maps resource paths, written without a file extension, to files on disk and loads them as text,
 * bytes or JSON. The constructor walks the folders once and fills index_; lookups and listings use
 * that index alone, while the loaders read the file anew on each call. Paths are validated before
 * the index is searched, and bad paths, missing or ambiguous resources and failed reads surface as
 * ResourceError.
 */
#include "engine/resources/ResourceStore.h"

#include <algorithm>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.append(1, '\'').append(text).append(1, '\'');
  return quoted;
}

bool IsHidden(const fs::path& entry) { return entry.filename().native().starts_with('.'); }

// Throws unless `path` is a relative "/"-separated path of plain names.
void Validate(std::string_view path, std::string_view what) {
  auto fail = [&](std::string_view why) {
    throw ResourceError(std::string(path),
                        "Invalid " + std::string(what) + " " + Quoted(path) + ": " + std::string(why));
  };
  if (path.starts_with('/')) fail("absolute paths are not resource paths");
  if (path.find('\\') != std::string_view::npos) fail("use '/' to separate folders");
  if (path.find('\0') != std::string_view::npos) fail("contains a NUL character");
  std::size_t start = 0;
  // The <= gives an empty path or a trailing '/' one last, empty part, which is then refused: for
  // "a/" the second round starts at 2, the path's size, and finds nothing.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") fail("empty, '.' and '..' parts are not allowed");
    start = end + 1;
  }
}

void ValidatePath(std::string_view path) { Validate(path, "resource path"); }

// A folder may be "" (the root) and may end in "/"; answers it without the trailing "/".
std::string_view ValidateFolder(std::string_view folder) {
  // Just one '/' is dropped: "/" becomes the root, while "a//" becomes "a/" and fails validation.
  if (folder.ends_with('/')) folder.remove_suffix(1);
  if (!folder.empty()) Validate(folder, "resource folder");
  return folder;
}

// Only the last extension goes: "ui/logo.big.png" becomes "ui/logo.big". The generic form uses '/'
// on every platform, as the lookups expect.
std::string ResourcePathOf(const fs::path& relative) {
  const fs::path withoutExtension = relative.parent_path() / relative.stem();
  return withoutExtension.generic_string();
}

void RequireFolder(const fs::path& root) {
  // The error_code overload answers false instead of throwing, so a folder that cannot be examined
  // is reported in the same way as a missing one.
  std::error_code error;
  if (!fs::is_directory(root, error)) {
    throw ResourceError("", "Resource folder " + Quoted(root.string()) + " does not exist");
  }
}

template <class Read>
auto ReadResource(std::string_view path, const fs::path& file, Read read) {
  try {
    return read(file);
  } catch (const FileError& error) {
    throw ResourceError(std::string(path), "Cannot load resource " + Quoted(path) + ": " + error.what());
  }
}

}  // namespace

ResourceStore::ResourceStore(fs::path packagedRoot, std::optional<fs::path> overlayRoot)
    : index_(IndexRoot(packagedRoot)) {
  if (!overlayRoot) return;
  // Assignment replaces the path's whole file list, so an overlay "a.txt" hides a packaged
  // "a.json" rather than making "a" ambiguous.
  for (auto& [path, overlayFiles] : IndexRoot(*overlayRoot)) index_[path] = std::move(overlayFiles);
}

fs::path ResourceStore::PackagedRoot(GetEnvFunction getEnv) {
  const char* fromEnvironment = getEnv("MORDANE_RESOURCES_DIR");
  // A variable set to an empty string counts as unset and falls through to the compiled-in folder.
  if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
  return MORDANE_RESOURCES_DIR;
}

fs::path ResourceStore::PackagedRoot() { return PackagedRoot(&GetEnv); }

ResourceStore::Index ResourceStore::IndexRoot(const fs::path& root) {
  RequireFolder(root);
  Index index;
  try {
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
      if (IsHidden(it->path())) {
        // Skipping the entry alone would still let the iterator descend into a hidden folder and
        // index what lies inside.
        if (it->is_directory()) it.disable_recursion_pending();
        continue;
      }
      if (!it->is_regular_file()) continue;
      // Lexically, so that a symbolic link keeps the path it has inside the store.
      index[ResourcePathOf(it->path().lexically_relative(root))].push_back(it->path());
    }
  } catch (const fs::filesystem_error& error) {
    throw ResourceError("", "Cannot index resource folder " + Quoted(root.string()) + ": " + error.what());
  }
  return index;
}

// Null means that no file has this path. Two files differing only in extension, such as "a.png"
// and "a.json", share one path and throw here, on lookup, not when the index is built. The pointer
// refers into index_, so it lives no longer than the store.
const fs::path* ResourceStore::Find(std::string_view path) const {
  ValidatePath(path);
  const auto found = index_.find(path);
  if (found == index_.end()) return nullptr;
  const auto& candidates = found->second;
  if (candidates.size() > 1) {
    std::string names;
    for (const auto& file : candidates) names += (names.empty() ? "" : ", ") + Quoted(file.string());
    throw ResourceError(std::string(path), "Resource path " + Quoted(path) + " is ambiguous: " + names);
  }
  return &candidates.front();
}

// Answers true for an ambiguous path as well, although Find would throw for it.
bool ResourceStore::Exists(std::string_view path) const {
  ValidatePath(path);
  return index_.contains(path);
}

fs::path ResourceStore::FileOf(std::string_view path) const {
  const fs::path* file = Find(path);
  if (file == nullptr) throw ResourceError(std::string(path), "Resource " + Quoted(path) + " not found");
  return *file;
}

std::string ResourceStore::LoadText(std::string_view path) const {
  std::string text = ReadResource(path, FileOf(path), files::ReadAllText);
  // Drops a leading UTF-8 byte order mark, so that callers get the text itself from the first
  // character.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  return text;
}

std::optional<std::string> ResourceStore::TryLoadText(std::string_view path) const {
  // Only a path with no file gives nullopt; an invalid or ambiguous path and a failed read still
  // throw.
  if (Find(path) == nullptr) return std::nullopt;
  return LoadText(path);
}

Bytes ResourceStore::LoadBytes(std::string_view path) const {
  return ReadResource(path, FileOf(path), files::ReadAllBytes);
}

nlohmann::json ResourceStore::LoadJson(std::string_view path) const {
  const std::string text = LoadText(path);
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    throw ResourceError(std::string(path), "Resource " + Quoted(path) + " is not valid JSON: " + error.what());
  }
}

std::vector<std::string> ResourceStore::List(std::string_view folder) const { return ListBelow(folder, false); }

std::vector<std::string> ResourceStore::ListRecursive(std::string_view folder) const {
  return ListBelow(folder, true);
}

// An unknown folder gives an empty list, not an error. An ambiguous path is listed once, as it is
// a single key in the index.
std::vector<std::string> ResourceStore::ListBelow(std::string_view folder, bool recursive) const {
  folder = ValidateFolder(folder);
  // The closing '/' keeps "ui" from matching "ui2/logo". An empty prefix matches every path.
  const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
  std::vector<std::string> paths;
  // The index is ordered, so the paths sharing a prefix lie next to each other and the loop can
  // stop at the first one without it.
  for (auto it = index_.lower_bound(prefix); it != index_.end() && it->first.starts_with(prefix); ++it) {
    // For the prefix "ui/", "ui/logo" has no further '/' and is direct, while "ui/icons/star" has
    // one and is listed only recursively.
    const bool direct = it->first.find('/', prefix.size()) == std::string::npos;
    if (recursive || direct) paths.push_back(it->first);
  }
  return paths;
}

}  // namespace engine
