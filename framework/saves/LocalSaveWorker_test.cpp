#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "engine/io/testing/TempDir.h"
#include "framework/saves/LocalSaveWorker.h"

namespace Corvath::Saves {
namespace {

namespace files = engine::files;

engine::Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

class LocalSaveWorkerTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return folder_ / "save.dat"; }

  engine::testing::TempDir folder_;
};

TEST_F(LocalSaveWorkerTest, ACommitLeavesTheBackupEqualToTheFileAfterTheSecondWriterAndNoTemporaryFile) {
  LocalSaveWorker local(File());
  LocalSaveWorker remote(File());
  EXPECT_EQ(local.Read({}), std::nullopt);
  ASSERT_TRUE(local.Write(BytesOf("first"), {}));
  ASSERT_TRUE(local.Write(BytesOf("second"), {}));
  ASSERT_TRUE(remote.Write(BytesOf("second"), {}));
  EXPECT_EQ(local.Read({}), BytesOf("second"));
  EXPECT_EQ(files::ReadAllBytes(local.BackupFile()), BytesOf("second"));
  EXPECT_FALSE(files::Exists(local.TemporaryFile()));
}

TEST_F(LocalSaveWorkerTest, AFailingFinalRenamePutsTheBackupBackAndAnswersFalse) {
  files::WriteAllBytes(File(), BytesOf("kept"));
  auto operations = SaveFileOperations::Real();
  auto move = operations.move;
  operations.move = [&](const std::filesystem::path& from, const std::filesystem::path& to) {
    if (from.extension() == ".tmp") throw engine::FileError("Cannot move", std::make_error_code(std::errc::io_error));
    move(from, to);
  };
  LocalSaveWorker worker(File(), operations);
  engine::testing::LogCapture errors;
  EXPECT_FALSE(worker.Write(BytesOf("new"), {}));
  EXPECT_EQ(files::ReadAllBytes(File()), BytesOf("kept"));
  EXPECT_FALSE(files::Exists(worker.BackupFile()));
  EXPECT_EQ(errors.Lines().size(), 1u);
}

TEST_F(LocalSaveWorkerTest, AMissingFileIsReadFromItsBackupOnce) {
  LocalSaveWorker worker(File());
  files::WriteAllBytes(worker.BackupFile(), BytesOf("backup"));
  EXPECT_EQ(worker.Read({}), BytesOf("backup"));
  EXPECT_EQ(worker.ReadBackup({}), std::nullopt);  // already given

  files::WriteAllBytes(File(), BytesOf("main"));
  EXPECT_EQ(worker.Read({}), BytesOf("main"));
  EXPECT_EQ(worker.ReadBackup({}), BytesOf("backup"));
}

TEST_F(LocalSaveWorkerTest, UnreadableFilesGoAsideOnlyWhileTheyAreUnchanged) {
  LocalSaveWorker first(File());
  LocalSaveWorker second(File());
  files::WriteAllBytes(File(), BytesOf("garbage"));
  first.Read({});
  second.Read({});
  first.KeepUnreadable();
  second.KeepUnreadable();
  ASSERT_TRUE(first.Write(BytesOf("good"), {}));
  ASSERT_TRUE(second.Write(BytesOf("good"), {}));
  EXPECT_EQ(files::ReadAllBytes(folder_ / "save.dat.unreadable-1"), BytesOf("garbage"));
  EXPECT_FALSE(files::Exists(folder_ / "save.dat.unreadable-2"));
  EXPECT_EQ(files::ReadAllBytes(File()), BytesOf("good"));
}

}  // namespace
}  // namespace Corvath::Saves
