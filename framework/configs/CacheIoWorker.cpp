/*
 * Reads and writes the config cache file, with one mutex held around the file work.
 */
#include "framework/configs/CacheIoWorker.h"

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "framework/configs/Utf16.h"

namespace Corvath::Configs {

std::filesystem::path CacheIoWorker::Sibling(std::string_view suffix) const {
  std::filesystem::path path = filename_;
  path += std::string(suffix);
  return path;
}

std::optional<CacheSave> CacheIoWorker::Read() const {
  std::lock_guard lock(mutex_);
  const std::optional<engine::Bytes> bytes = engine::files::TryReadAllBytes(filename_);
  if (!bytes) return std::nullopt;
  // A parse error would quote the bytes it stopped at.
  const auto json = nlohmann::json::parse(DecodeUtf16(*bytes), nullptr, false);
  // With exceptions turned off the parser answers a discarded value on bad text, so it has to be
  // tested before the conversion below.
  if (json.is_discarded()) throw std::invalid_argument(std::string(FileName) + " is not JSON text");
  return json.get<CacheSave>();
}

void CacheIoWorker::Write(const CacheSave& save) const {
  // Built before the lock is taken, so a failure to serialize leaves the file untouched and other
  // threads wait only for the disk work.
  const engine::Bytes bytes = EncodeUtf16Le(ToJson(save).dump(2));
  std::lock_guard lock(mutex_);
  engine::files::WriteAtomicKeepingBackup(filename_, Sibling(".bak"), bytes);
}

std::filesystem::path CacheIoWorker::KeepAside() const {
  std::lock_guard lock(mutex_);
  return engine::files::KeepAside(filename_, ".corrupt");
}

}  // namespace Corvath::Configs
