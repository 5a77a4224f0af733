/*
 * Runs LocalSaveWorker on real files in a temporary folder and checks the bytes left under each
 * name after reads and commits. Failures come from a replaced move operation or a file size limit,
 * so the worker's own recovery does the rest. Two workers on one path stand for two writers of the
 * same save.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/async/testing/LogCapture.h"
#include "engine/io/testing/FileSizeLimit.h"
#include "engine/io/testing/TempDir.h"
#include "framework/saves/LocalSaveWorker.h"

namespace Corvath::Saves {
namespace {

namespace files = engine::files;

// Goes through string_view, so the terminating zero of a literal is not part of the bytes.
engine::Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

class LocalSaveWorkerTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return folder_ / "save.dat"; }

  // GoogleTest builds a new fixture for each test, so no test sees files left by another.
  engine::testing::TempDir folder_;
};

TEST_F(LocalSaveWorkerTest, ACommitLeavesTheBackupEqualToTheFileAfterTheSecondWriterAndNoTemporaryFile) {
  LocalSaveWorker local(File());
  LocalSaveWorker remote(File());
  EXPECT_EQ(local.Read({}), std::nullopt);
  ASSERT_TRUE(local.Write(BytesOf("first"), {}));
  ASSERT_TRUE(local.Write(BytesOf("second"), {}));
  // Before this commit the backup still holds "first"; the second writer's commit turns the file's
  // "second" into the backup, so both names end with the same bytes.
  ASSERT_TRUE(remote.Write(BytesOf("second"), {}));
  EXPECT_EQ(local.Read({}), BytesOf("second"));
  EXPECT_EQ(files::ReadAllBytes(local.BackupFile()), BytesOf("second"));
  EXPECT_FALSE(files::Exists(local.TemporaryFile()));
}

TEST_F(LocalSaveWorkerTest, AFailingFinalRenamePutsTheBackupBackAndAnswersFalse) {
  files::WriteAllBytes(File(), BytesOf("kept"));
  auto operations = SaveFileOperations::Real();
  // Copied before operations.move is replaced; calling operations.move from inside the lambda
  // would recurse.
  auto move = operations.move;
  operations.move = [&](const std::filesystem::path& from, const std::filesystem::path& to) {
    // Only the rename of "save.dat.tmp" fails. The rename that makes the old save the backup has
    // already succeeded, and the one that puts it back must succeed too.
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

TEST_F(LocalSaveWorkerTest, ACommitOverTheFileSizeLimitIsLoggedAndLeavesTheSaveAndNoTemporaryFile) {
  files::WriteAllBytes(File(), BytesOf("kept"));
  // The 64 bytes of the commit exceed the limit of 16, while the 4 bytes of "kept" were written
  // before it applied.
  engine::testing::ExpectUnderFileSizeLimit(16, [&] {
    LocalSaveWorker worker(File());
    engine::testing::LogCapture errors;
    return !worker.Write(engine::Bytes(64, 'x'), {}) && errors.Lines().size() == 1 &&
           files::ReadAllBytes(File()) == BytesOf("kept") && !files::Exists(worker.TemporaryFile()) &&
           !files::Exists(folder_ / "save.dat.tmp.tmp");
  });
}

TEST_F(LocalSaveWorkerTest, AMissingFileIsReadFromItsBackupOnce) {
  LocalSaveWorker worker(File());
  files::WriteAllBytes(worker.BackupFile(), BytesOf("backup"));
  EXPECT_EQ(worker.Read({}), BytesOf("backup"));
  EXPECT_EQ(worker.ReadBackup({}), std::nullopt);  // already given

  // The next Read starts afresh: it now gives the main file, so the backup counts as not yet given
  // and ReadBackup returns it.
  files::WriteAllBytes(File(), BytesOf("main"));
  EXPECT_EQ(worker.Read({}), BytesOf("main"));
  EXPECT_EQ(worker.ReadBackup({}), BytesOf("backup"));
}

TEST_F(LocalSaveWorkerTest, EveryStepOfACommitLeavesACompleteSaveUnderOneOfTheTwoNames) {
  const struct {
    const char* name;
    std::optional<std::string_view> file;  // "save.dat" as the start found it, beside a good backup
    bool fileUnusable;
  } cases[] = {
      {"good", "current", false},
      {"missing", std::nullopt, false},
      {"empty", "", true},
      {"truncated", "curr", true},
  };
  for (const auto& [name, file, fileUnusable] : cases) {
    SCOPED_TRACE(name);
    engine::testing::TempDir folder;
    const auto path = folder / "save.dat";
    // The only contents that count as a whole save. The "curr" and empty files of the last two
    // cases are not among them, so there the backup has to carry the check.
    const std::vector<engine::Bytes> complete = {BytesOf("current"), BytesOf("backup"), BytesOf("new")};
    const auto isComplete = [&](const std::filesystem::path& at) {
      const auto bytes = files::TryReadAllBytes(at);
      return bytes && std::ranges::find(complete, *bytes) != complete.end();
    };
    auto operations = SaveFileOperations::Real();
    int moves = 0;
    // The init capture copies the real move before the assignment replaces it.
    operations.move = [&, move = operations.move](const std::filesystem::path& from, const std::filesystem::path& to) {
      // Checked on both sides of each rename, so a stop between any two of them would still find a
      // whole save.
      EXPECT_TRUE(isComplete(path) || isComplete(folder / "save.dat.bak")) << "before moving " << from;
      move(from, to);
      EXPECT_TRUE(isComplete(path) || isComplete(folder / "save.dat.bak")) << "after moving " << from;
      ++moves;
    };
    LocalSaveWorker worker(path, operations);
    files::WriteAllBytes(worker.BackupFile(), BytesOf("backup"));
    // No value leaves "save.dat" absent, while an empty text creates a file of zero bytes.
    if (file) files::WriteAllBytes(path, *file);

    worker.Read({});
    if (fileUnusable) {
      EXPECT_EQ(worker.ReadBackup({}), BytesOf("backup"));  // as the pipeline asks
    }
    // KeepUnreadable is not called first, yet the truncated file is expected aside afterwards:
    // asking for the backup is enough to mark it.
    ASSERT_TRUE(worker.Write(BytesOf("new"), {}));
    // Without a single move the checks inside the lambda would never have run.
    EXPECT_GT(moves, 0);
    EXPECT_EQ(files::ReadAllBytes(path), BytesOf("new"));
    // Only a good "save.dat" may become the backup. In the other three cases the old backup was
    // the last good copy and has to survive the commit.
    EXPECT_EQ(files::ReadAllBytes(worker.BackupFile()), BytesOf(file == "current" ? "current" : "backup"));
    // Only a file with content is worth keeping aside.
    EXPECT_EQ(files::Exists(folder / "save.dat.unreadable-1"), file == "curr");

    ASSERT_TRUE(worker.Write(BytesOf("newer"), {}));  // from then on the file is the save read whole
    EXPECT_EQ(files::ReadAllBytes(worker.BackupFile()), BytesOf("new"));
  }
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
  // The second worker still remembers "garbage", but the file now holds "good". Moving it aside
  // without comparing would put a good save under "save.dat.unreadable-2".
  ASSERT_TRUE(second.Write(BytesOf("good"), {}));
  EXPECT_EQ(files::ReadAllBytes(folder_ / "save.dat.unreadable-1"), BytesOf("garbage"));
  EXPECT_FALSE(files::Exists(folder_ / "save.dat.unreadable-2"));
  EXPECT_EQ(files::ReadAllBytes(File()), BytesOf("good"));
}

}  // namespace
}  // namespace Corvath::Saves
