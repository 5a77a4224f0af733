/*
 * Exercises the file functions against real files, each test in its own temporary folder. Failures
 * are provoked with a folder in a file's place, a missing path and a file-size limit in a child
 * process, then the remaining files are checked as well as the error.
 */
#include "engine/io/Files.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/io/testing/FileSizeLimit.h"
#include "engine/io/testing/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

TEST(Files, WriteAtomicReplacesContentAndLeavesNoTemporaryFile) {
  TempDir dir;
  const fs::path file = dir / "save.dat";
  files::WriteAtomic(file, "first");
  // Also covers the Bytes overload, and replacing a file that already exists.
  files::WriteAtomic(file, Bytes{'s', 'e', 'c', 'o', 'n', 'd'});
  EXPECT_EQ(files::ReadAllText(file), "second");
  EXPECT_EQ(files::ReadAllBytes(file), (Bytes{'s', 'e', 'c', 'o', 'n', 'd'}));
  EXPECT_FALSE(files::Exists(dir / "save.dat.tmp"));
}

TEST(Files, FailedAtomicWriteKeepsTheOldFileAndRemovesTheTemporary) {
  TempDir dir;
  const fs::path file = dir / "save.dat";
  files::WriteAtomic(file, "old");
  // A folder in the file's place makes the final rename fail.
  fs::remove(file);
  // The temporary file beside it can still be written, so the failure comes from the rename and
  // not from the earlier write.
  fs::create_directories(file / "inside");
  EXPECT_THROW(files::WriteAtomic(file, "new"), FileError);
  EXPECT_FALSE(files::Exists(dir / "save.dat.tmp"));
  EXPECT_TRUE(fs::is_directory(file));
}

// False both when nothing is thrown and when the FileError has another code; other exception types
// pass through.
bool RefusedAsTooLarge(const std::function<void()>& write) {
  try {
    write();
  } catch (const FileError& error) {
    return error.Code() == std::errc::file_too_large;
  }
  return false;
}

TEST(Files, AWriteOverTheFileSizeLimitIsAnErrorThatLeavesEveryFileAsItWas) {
  TempDir dir;
  const fs::path file = dir / "cache.dat";
  const fs::path backup = dir / "cache.dat.bak";
  const std::string big(64, 'x');
  // The two small files fit within 16 bytes and the 64-byte content does not. The checks are
  // joined into one bool because the body runs in a child process, where only the exit code
  // reaches this test.
  testing::ExpectUnderFileSizeLimit(16, [&] {
    files::WriteAllBytes(file, std::string_view("old"));
    files::WriteAllBytes(backup, std::string_view("older"));
    return RefusedAsTooLarge([&] { files::WriteAtomic(file, big); }) &&
           RefusedAsTooLarge([&] { files::WriteAtomicKeepingBackup(file, backup, Bytes(big.begin(), big.end())); }) &&
           files::ReadAllText(file) == "old" && files::ReadAllText(backup) == "older" &&
           !files::Exists(dir / "cache.dat.tmp");
  });
}

TEST(Files, WriteAtomicKeepingBackupMakesTheReplacedFileTheBackup) {
  TempDir dir;
  const fs::path file = dir / "cache.dat";
  const fs::path backup = dir / "cache.dat.bak";
  // There is nothing to replace the first time, so no backup may appear.
  files::WriteAtomicKeepingBackup(file, backup, Bytes{'1'});
  EXPECT_FALSE(files::Exists(backup));
  files::WriteAtomicKeepingBackup(file, backup, Bytes{'2'});
  // The third write moves "2" over the backup holding "1", so just one earlier version is kept.
  files::WriteAtomicKeepingBackup(file, backup, Bytes{'3'});
  EXPECT_EQ(files::ReadAllText(file), "3");
  EXPECT_EQ(files::ReadAllText(backup), "2");
  EXPECT_FALSE(files::Exists(dir / "cache.dat.tmp"));
}

TEST(Files, ErrorsNameThePathAndAbsenceIsNotAnErrorForTryReads) {
  TempDir dir;
  const fs::path missing = dir / "missing.json";
  EXPECT_EQ(files::TryReadAllText(missing), std::nullopt);
  EXPECT_EQ(files::TryReadAllBytes(missing), std::nullopt);
  try {
    // The plain read must throw for the same path that gave nullopt above.
    files::ReadAllText(missing);
    FAIL() << "no error";
  } catch (const FileError& error) {
    EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos) << error.what();
    EXPECT_EQ(error.Code(), std::errc::no_such_file_or_directory);
  }
  // A folder is not a readable file, and that is not "absent".
  EXPECT_THROW(files::TryReadAllText(dir.Path()), FileError);
  EXPECT_THROW(files::Move(missing, dir / "other"), FileError);
}

TEST(Files, MoveCopyAndDeleteReplaceAndReport) {
  TempDir dir;
  const fs::path a = dir.Write("a", "A");
  const fs::path b = dir.Write("b", "B");
  // b already holds "B", so this checks replacement and not just creation.
  files::Copy(a, b);
  EXPECT_EQ(files::ReadAllText(b), "A");
  // New content tells the move apart from the copy: b would still read "A" if the move did
  // nothing.
  files::WriteAllBytes(a, "A2");
  files::Move(a, b);
  EXPECT_EQ(files::ReadAllText(b), "A2");
  EXPECT_FALSE(files::Exists(a));
  EXPECT_TRUE(files::Delete(b));
  EXPECT_FALSE(files::Delete(b));
}

TEST(Files, KeepAsideNeverOverwritesAnEarlierCopy) {
  TempDir dir;
  const fs::path file = dir / "preferences.json";
  files::WriteAllBytes(file, "one");
  // KeepAside() renames the file away, so the next write creates it anew and the second call finds
  // -1 taken and uses -2.
  EXPECT_EQ(files::KeepAside(file, ".corrupt"), dir / "preferences.json.corrupt-1");
  files::WriteAllBytes(file, "two");
  EXPECT_EQ(files::KeepAside(file, ".corrupt"), dir / "preferences.json.corrupt-2");
  EXPECT_FALSE(files::Exists(file));
  EXPECT_EQ(files::ReadAllText(dir / "preferences.json.corrupt-1"), "one");
  EXPECT_EQ(files::ReadAllText(dir / "preferences.json.corrupt-2"), "two");
}

}  // namespace
}  // namespace engine
