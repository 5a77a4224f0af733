#pragma once

#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "framework/saves/SaveIo.h"

namespace Corvath::Saves {

// The file operations of a commit; tests replace one to make it fail.
struct SaveFileOperations {
  std::function<void(const std::filesystem::path&, const engine::Bytes&)> writeDurably;
  std::function<void(const std::filesystem::path&, const std::filesystem::path&)> move;

  static SaveFileOperations Real();
};

// "save.dat" in the data folder, committed through "save.dat.tmp" and "save.dat.bak" so that an interrupted
// commit leaves a readable copy under one of the two names. The key argument is not used.
class LocalSaveWorker final : public ISaveIoWorker {
 public:
  static constexpr const char* FileName = "save.dat";

  explicit LocalSaveWorker(std::filesystem::path file, SaveFileOperations operations = SaveFileOperations::Real());

  // "save.dat", or its backup when "save.dat" is missing (a crash between the two renames).
  std::optional<engine::Bytes> Read(std::string_view key) override;
  // For when what Read gave is unusable: the backup, which the next commit then keeps as it is.
  std::optional<engine::Bytes> ReadBackup(std::string_view key) override;
  // The unreadable files are renamed aside ("save.dat.unreadable-1", ...) before the next commit would
  // replace them, unless they changed in between.
  void KeepUnreadable() override;
  bool Write(const engine::Bytes& data, std::string_view key) override;
  // "save.dat.<record name>-<n>", the first number free.
  void KeepRecord(std::string_view recordName, const engine::Bytes& data) override;
  std::string Name() const override;

  const std::filesystem::path& File() const { return file_; }
  std::filesystem::path BackupFile() const;
  std::filesystem::path TemporaryFile() const;

 private:
  std::optional<engine::Bytes> ReadRemembered(const std::filesystem::path& path);
  void KeepAsideUnreadable();
  void Commit(const engine::Bytes& data);

  std::filesystem::path file_;
  SaveFileOperations operations_;
  std::vector<std::pair<std::filesystem::path, engine::Bytes>> lastRead_;
  std::vector<std::pair<std::filesystem::path, engine::Bytes>> unreadable_;
  // The save was taken from the backup: "save.dat" is missing or unusable and must not replace it.
  bool backupIsLastGood_ = false;
};

}  // namespace Corvath::Saves
