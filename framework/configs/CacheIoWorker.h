#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>

#include "framework/configs/ConfigMeta.h"

namespace Corvath::Configs {

// The file "cache.dat": the cache as indented JSON in UTF-16 little-endian. Blocking; worker threads only.
// One operation at a time.
class CacheIoWorker {
 public:
  static constexpr std::string_view FileName = "cache.dat";

  explicit CacheIoWorker(std::filesystem::path filename) : filename_(std::move(filename)) {}

  const std::filesystem::path& Filename() const { return filename_; }

  // None when there is no file. Throws when the file cannot be read, decoded or parsed.
  std::optional<CacheSave> Read() const;
  // Keeps the previous file as ".bak" and replaces the file atomically (through ".tmp"), so a crash
  // leaves either the old or the new cache. Throws on failure (a full disk too); both files then stay.
  void Write(const CacheSave& save) const;
  // Renames an unusable file aside (".corrupt-<n>") so the next save does not lose it; answers the name.
  std::filesystem::path KeepAside() const;

 private:
  std::filesystem::path Sibling(std::string_view suffix) const;

  std::filesystem::path filename_;
  mutable std::mutex mutex_;
};

}  // namespace Corvath::Configs
