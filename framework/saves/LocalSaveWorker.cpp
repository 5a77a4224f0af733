#include "framework/saves/LocalSaveWorker.h"

#include "engine/core/Log.h"

namespace Corvath::Saves {
namespace {

namespace files = engine::files;
using std::filesystem::path;

path WithSuffix(const path& file, const char* suffix) {
  path result = file;
  result += suffix;
  return result;
}

}  // namespace

SaveFileOperations SaveFileOperations::Real() {
  return {
      .writeDurably = [](const path& file, const engine::Bytes& data) { files::WriteAtomic(file, data); },
      .move = [](const path& from, const path& to) { files::Move(from, to); },
  };
}

LocalSaveWorker::LocalSaveWorker(path file, SaveFileOperations operations)
    : file_(std::move(file)), operations_(std::move(operations)) {}

path LocalSaveWorker::BackupFile() const { return WithSuffix(file_, ".bak"); }
path LocalSaveWorker::TemporaryFile() const { return WithSuffix(file_, ".tmp"); }
std::string LocalSaveWorker::Name() const { return "LocalSaveWorker(" + file_.filename().string() + ")"; }

std::optional<engine::Bytes> LocalSaveWorker::ReadRemembered(const path& file) {
  auto bytes = files::TryReadAllBytes(file);
  if (bytes) lastRead_.emplace_back(file, *bytes);
  return bytes;
}

std::optional<engine::Bytes> LocalSaveWorker::Read(std::string_view) {
  lastRead_.clear();
  backupIsLastGood_ = false;
  if (auto bytes = ReadRemembered(file_)) return bytes;
  auto backup = ReadRemembered(BackupFile());
  if (backup) {
    engine::Log::Warning(file_.filename().string() + " is missing; reading its backup");
    backupIsLastGood_ = true;
  }
  return backup;
}

std::optional<engine::Bytes> LocalSaveWorker::ReadBackup(std::string_view) {
  for (const auto& [file, bytes] : lastRead_) {
    if (file == BackupFile()) return std::nullopt;  // Read already gave the backup
  }
  // What Read gave could not be used: a file with content goes aside before a commit replaces it, and the
  // backup stays the last good copy until then.
  for (const auto& read : lastRead_) {
    if (!read.second.empty()) unreadable_.push_back(read);
  }
  backupIsLastGood_ = true;
  return ReadRemembered(BackupFile());
}

void LocalSaveWorker::KeepUnreadable() { unreadable_ = std::move(lastRead_); }

void LocalSaveWorker::KeepAsideUnreadable() {
  for (const auto& [file, bytes] : std::exchange(unreadable_, {})) {
    // Another writer of the same file may have replaced it since: only the bytes seen unreadable go aside.
    if (files::TryReadAllBytes(file) != bytes) continue;
    const path kept = files::KeepAside(file, ".unreadable");
    engine::Log::Warning("The unreadable save " + file.filename().string() + " is kept as " + kept.filename().string());
  }
}

// Each rename replaces its target in one step, so a complete save is always "save.dat" or its backup: the
// file becomes the backup only when it is a save that was read whole, and the backup that is the last good
// copy stays until the new file has its name.
void LocalSaveWorker::Commit(const engine::Bytes& data) {
  operations_.writeDurably(TemporaryFile(), data);
  const bool fileIsBackedUp = !backupIsLastGood_ && files::Exists(file_);
  if (fileIsBackedUp) operations_.move(file_, BackupFile());
  try {
    operations_.move(TemporaryFile(), file_);
  } catch (...) {
    if (fileIsBackedUp) operations_.move(BackupFile(), file_);
    throw;
  }
  backupIsLastGood_ = false;
}

void LocalSaveWorker::KeepRecord(std::string_view recordName, const engine::Bytes& data) {
  try {
    const path kept = files::FirstFreeName(file_, "." + std::string(recordName));
    files::WriteAtomic(kept, data);
    engine::Log::Warning("The record " + std::string(recordName) + " that could not be applied is kept as " +
                         kept.filename().string());
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
  }
}

bool LocalSaveWorker::Write(const engine::Bytes& data, std::string_view) {
  try {
    KeepAsideUnreadable();
    Commit(data);
    return true;
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
    return false;
  }
}

}  // namespace Corvath::Saves
