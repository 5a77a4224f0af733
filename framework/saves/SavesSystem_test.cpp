/*
 * Drives whole runs of the save system over a temporary folder and checks what reaches the save
 * file and what a later run restores from it. A test typically adds services to a TestSaveSystem,
 * starts it up, changes their state and saves; another TestSaveSystem over the same folder stands
 * for the next launch. Services are added, and their load failures switched on, before StartUp,
 * because that is when records are handed out. The cases range from plain restarts to single
 * failing records, old versions and damaged files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "engine/io/Files.h"
#include "engine/io/testing/TempDir.h"
#include "framework/saves/LocalSaveWorker.h"
#include "framework/saves/SaveContext.h"
#include "framework/saves/SavePacker.h"
#include "framework/saves/SaveParser.h"
#include "framework/saves/testing/SaveTestRecords.h"
#include "framework/saves/testing/TestSaveSystem.h"

namespace Corvath::Saves::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
namespace files = engine::files;

class SavesSystemTest : public ::testing::Test {
 protected:
  std::filesystem::path SaveFile() const { return folder_ / LocalSaveWorker::FileName; }

  // Writes a document as the game would, for a run to read.
  void WriteDocument(const Json& document) {
    // This run is never started; it only lends its packer, so the bytes have the form that a
    // loading run unpacks.
    TestSaveSystem writer(folder_.Path());
    files::WriteAllBytes(SaveFile(), writer.Resolve<ISavePacker>()->Pack(document));
  }

  struct Services {
    std::shared_ptr<CounterService> counter;
    std::shared_ptr<CoinsService> coins;
    std::shared_ptr<LevelService> level;
  };
  static Services AddServices(TestSaveSystem& run) {
    // Braced initialisers are evaluated left to right, so the services are enrolled as counter,
    // coins, level. The test of a failing coins record needs the level to come after it.
    return {run.Add<CounterService>(), run.Add<CoinsService>(), run.Add<LevelService>()};
  }

  // A run that saves the counter at `count`.
  void SaveCount(int count) {
    TestSaveSystem run(folder_.Path());
    auto counter = run.Add<CounterService>();
    run.StartUp();
    counter->state.count = count;
    run.SaveNow();
  }

  // Each test gets a new fixture and so a new folder, while the runs inside one test share it,
  // which is what makes a second run a restart.
  engine::testing::TempDir folder_;
};

TEST_F(SavesSystemTest, ARestartRestoresEveryRecordAndTheFirstRunStartsFromInitialRecords) {
  {
    TestSaveSystem run(folder_.Path());
    auto counter = run.Add<CounterService>();
    auto coins = run.Add<CoinsService>();
    run.StartUp();
    EXPECT_EQ(counter->prepareInitialCalls, 1);
    EXPECT_EQ(counter->postLoadCalls, 0);  // a first run has nothing to follow up
    // Starting up writes nothing by itself; the file first appears with the save below.
    EXPECT_FALSE(files::Exists(SaveFile()));

    counter->state.count = 3;
    counter->state.mood = Mood::Eager;
    // Too large for 32 bits, so a value narrowed on the way to the file or back would fail the
    // comparison in the next run.
    coins->state.coins = 1'000'000'000'000;
    run.SaveNow();
    EXPECT_TRUE(files::Exists(SaveFile()));
  }
  {
    TestSaveSystem run(folder_.Path());
    // Both runs' clocks begin at the same default time and the first was never moved, so this
    // advance alone makes the time since the save exactly five minutes. It must come before
    // StartUp, which reports that time.
    run.Clock().Advance(std::chrono::minutes(5));
    auto counter = run.Add<CounterService>();
    auto coins = run.Add<CoinsService>();
    run.StartUp();
    EXPECT_EQ(counter->state.count, 3);
    EXPECT_EQ(counter->state.mood, Mood::Eager);
    EXPECT_EQ(coins->state.coins, 1'000'000'000'000);
    EXPECT_EQ(counter->prepareInitialCalls, 0);
    EXPECT_EQ(counter->postLoadCalls, 1);
    EXPECT_EQ(counter->lastTimeSinceSave, std::chrono::minutes(5));

    counter->state.count = 4;  // changed between the runs
    run.SaveNow();
  }
  // A third run shows that the second save replaced the first: 4 comes back, not 3.
  TestSaveSystem run(folder_.Path());
  auto counter = run.Add<CounterService>();
  run.StartUp();
  EXPECT_EQ(counter->state.count, 4);
}

TEST_F(SavesSystemTest, SavesAreDroppedWhileInitialBlocksAndNotWrittenLater) {
  engine::testing::LogCapture warnings(engine::LogLevel::Warning);
  TestSaveSystem run(folder_.Path());
  auto counter = run.Add<CounterService>();
  // Requested before StartUp, whose last step lifts the Initial block. The warning expected below
  // shows that the request was refused.
  run.Resolve<ISaveScheduler>()->ScheduleSave();
  run.Engine().Frames(3);
  EXPECT_THAT(warnings.Lines(), Contains("Save was not performed - Initial"));

  run.StartUp();
  run.Engine().Frames(3);
  run.SaveNow();  // flushes whatever is pending too
  EXPECT_TRUE(files::Exists(SaveFile()));
}

TEST_F(SavesSystemTest, ARecordThatFailsToApplyCostsOnlyThatRecord) {
  {
    TestSaveSystem run(folder_.Path());
    auto [counter, coins, level] = AddServices(run);
    run.StartUp();
    counter->state.count = 7;
    coins->state.coins = 50;
    level->state.level = 12;
    run.SaveNow();
  }
  engine::testing::LogCapture errors;
  TestSaveSystem run(folder_.Path());
  auto [counter, coins, level] = AddServices(run);
  // Set before StartUp, where records are applied. The coins are enrolled between the counter and
  // the level, so the checks cover a service on either side of the failure.
  coins->failDeserialize = true;
  run.StartUp();
  EXPECT_EQ(counter->state.count, 7);
  EXPECT_EQ(level->state.level, 12);  // services after the failing one still load
  EXPECT_EQ(coins->prepareInitialCalls, 1);
  EXPECT_EQ(level->postLoadCalls, 1);
  EXPECT_THAT(errors.Lines(), Contains(HasSubstr("Error during deserializing: bad record")));
  EXPECT_THAT(errors.Lines(), Contains(HasSubstr("Could not insert into")));

  // Saving is unblocked, and a service that cannot give its record does not hold back the others.
  coins->failDeserialize = false;
  counter->failSerialize = true;
  level->state.level = 13;
  run.SaveNow();
  TestSaveSystem next(folder_.Path());
  auto nextLevel = next.Add<LevelService>();
  next.StartUp();
  // 13 instead of the 12 stored by the first run proves that a new level record was written even
  // though the counter, enrolled before it, threw.
  EXPECT_EQ(nextLevel->state.level, 13);
}

TEST_F(SavesSystemTest, ARecordFailingOnceToApplyOrToSerializeIsNeverLost) {
  {
    TestSaveSystem run(folder_.Path());
    auto [counter, coins, level] = AddServices(run);
    run.StartUp();
    counter->state.count = 7;
    counter->state.note = "kept whole";
    coins->state.coins = 50;
    run.SaveNow();
  }
  // Never started up: it serves only as the source of a packer, so files can be inspected without
  // loading them into services.
  TestSaveSystem reader(folder_.Path());
  const auto unpack = [&](const std::filesystem::path& file) {
    return *reader.Resolve<ISavePacker>()->Unpack(files::ReadAllBytes(file));
  };
  // Read before the failing run can touch the file. Later checks compare whole JSON values with
  // it, so a lost field such as the note would show up, not just a wrong count.
  const Json original = unpack(SaveFile());
  const auto kept = folder_ / "save.dat.CounterSave-1";
  {
    engine::testing::LogCapture warnings(engine::LogLevel::Warning);
    TestSaveSystem run(folder_.Path());
    auto [counter, coins, level] = AddServices(run);
    counter->failDeserialize = true;  // this build cannot take the counter's record
    run.StartUp();
    EXPECT_EQ(counter->state.count, 0);  // it runs on its first-run record
    coins->failSerialize = true;         // and the coins cannot be taken this time
    coins->state.coins = 60;
    level->state.level = 3;
    counter->state.count = 1;
    run.SaveNow();
    // The coins threw, so their live 60 is held back and the file repeats the 50 of the first run.
    // The counter's live 1 is not written either, because its stored record was never applied.
    EXPECT_EQ(unpack(SaveFile())["CoinsSave"]["coins"], 50);  // their last stored record
    EXPECT_EQ(unpack(SaveFile())["CounterSave"], original["CounterSave"]);
    ASSERT_TRUE(files::Exists(kept));
    EXPECT_EQ(unpack(kept)["CounterSave"], original["CounterSave"]);
    // The kept file carries the header of the save the record came from, not that of the save that
    // has just replaced it.
    EXPECT_EQ(unpack(kept)["header"], original["header"]);
    EXPECT_THAT(warnings.Lines(), Contains(HasSubstr("The record CounterSave that could not be applied is kept as "
                                                     "save.dat.CounterSave-1")));
    // With the flag cleared, the coins give their 60 to the next save, which replaces the 50
    // carried over by the previous one.
    coins->failSerialize = false;
    run.SaveNow();  // the counter's stored record is written again, not its first-run one
  }
  // Here the counter's failDeserialize is left false, as in a build that can take the record
  // again. Its 7 and its note must return although two saves were made by a run that could not
  // apply them.
  TestSaveSystem run(folder_.Path());
  auto [counter, coins, level] = AddServices(run);
  run.StartUp();
  EXPECT_EQ(counter->state.count, 7);
  EXPECT_EQ(counter->state.note, "kept whole");
  EXPECT_EQ(coins->state.coins, 60);  // given again once it could be taken
  EXPECT_EQ(level->state.level, 3);
  EXPECT_EQ(unpack(SaveFile())["CounterSave"], original["CounterSave"]);
  // The failing run saved twice, yet the record was set aside only once.
  EXPECT_FALSE(files::Exists(folder_ / "save.dat.CounterSave-2"));
}

// One record the build cannot read, in the file alone or in its backup too: the other records load from
// the file (nothing rolls back to the backup), the record's service starts from its first-run record, and
// the record is kept aside and written back as the file held it.
TEST_F(SavesSystemTest, ARecordThatDoesNotReadCostsOnlyThatRecord) {
  // The document parses as JSON, but CounterSave is a string where an object belongs, so just that
  // one record cannot be converted.
  const Json bad = Json::parse(R"({"header":{"saveDate":"2024-05-01T10:00:00.000Z","serializationVersion":10},
      "CounterSave":"not a record","CoinsSave":{"coins":125},"LevelSave":{"level":3}})");
  // The older copy has a readable counter and different values elsewhere, so a rollback would be
  // visible: coins of 100 instead of 125, and level 2 instead of 3.
  Json older = bad;
  older["CounterSave"] = {{"count", 4}};
  older["CoinsSave"]["coins"] = 100;
  older["LevelSave"]["level"] = 2;
  // In the second pass the backup equals the file, so neither holds a readable counter record.
  // Both passes expect the same outcome.
  for (const auto& [name, backup] : {std::pair{"in the file alone", older}, std::pair{"in its backup too", bad}}) {
    SCOPED_TRACE(name);
    // A folder for each pass, so the file kept aside by the first cannot affect the number given
    // in the second.
    engine::testing::TempDir folder;
    const auto file = folder / LocalSaveWorker::FileName;
    TestSaveSystem run(folder.Path());
    const auto packer = run.Resolve<ISavePacker>();
    files::WriteAllBytes(file, packer->Pack(bad));
    files::WriteAllBytes(folder / "save.dat.bak", packer->Pack(backup));
    auto [counter, coins, level] = AddServices(run);
    engine::testing::LogCapture errors;
    run.StartUp();
    EXPECT_EQ(coins->state.coins, 125);
    EXPECT_EQ(level->state.level, 3);
    EXPECT_EQ(counter->prepareInitialCalls, 1);
    EXPECT_EQ(counter->deserializeCalls, 1);  // its first-run record only
    EXPECT_EQ(counter->postLoadCalls, 1);
    EXPECT_THAT(errors.Lines(), Contains(HasSubstr("The save record \"CounterSave\" could not be read")));
    EXPECT_THAT(errors.Lines(), Contains(HasSubstr("Could not insert into")));

    counter->state.count = 1;
    coins->state.coins = 130;
    run.SaveNow();
    const auto unpack = [&](const std::filesystem::path& path) { return *packer->Unpack(files::ReadAllBytes(path)); };
    // The stored string goes back unchanged although the counter's live count is now 1.
    EXPECT_EQ(unpack(file)["CounterSave"], "not a record");
    EXPECT_EQ(unpack(file)["CoinsSave"]["coins"], 130);
    const auto kept = folder / "save.dat.CounterSave-1";
    ASSERT_TRUE(files::Exists(kept));
    EXPECT_EQ(unpack(kept)["CounterSave"], "not a record");
    EXPECT_FALSE(files::Exists(folder / "save.dat.unreadable-1"));  // the file itself was read
  }
}

TEST_F(SavesSystemTest, AMissingRecordStartsOnlyThatServiceFromItsInitialRecord) {
  // SaveCount enrols the counter alone, so the saved file has no record for the coins.
  SaveCount(5);
  TestSaveSystem run(folder_.Path());
  auto counter = run.Add<CounterService>();
  auto coins = run.Add<CoinsService>();
  run.StartUp();
  EXPECT_EQ(counter->state.count, 5);
  EXPECT_EQ(coins->prepareInitialCalls, 1);
  EXPECT_EQ(coins->postLoadCalls, 1);  // it still hears that the save was loaded
}

TEST_F(SavesSystemTest, ASaveBelowTheMinimumVersionStartsFromInitialRecordsWithoutErrors) {
  Json document = Json::object();
  // Version 7 has to be below the packaged minimum for this test to hold; otherwise the counter's
  // 4 would load in place of the initial 0.
  document["header"] = {{"saveDate", "2024-05-01T10:00:00.000Z"}, {"serializationVersion", 7}};
  document["CounterSave"] = {{"count", 4}};
  WriteDocument(document);

  engine::testing::LogCapture errors;
  TestSaveSystem run(folder_.Path());
  auto counter = run.Add<CounterService>();
  run.StartUp();
  EXPECT_EQ(counter->state.count, 0);
  EXPECT_EQ(counter->prepareInitialCalls, 1);
  // Dropping an outdated save is an expected outcome and not damage, so no error may be logged for
  // it.
  EXPECT_TRUE(errors.Lines().empty());
}

TEST_F(SavesSystemTest, AnInterruptedCommitIsRecoveredFromTheBackup) {
  SaveCount(9);
  // A crash after "save.dat" became the backup and before the new file took its name.
  LocalSaveWorker worker(SaveFile());
  // After the move there is no "save.dat", so the 9 can only come from the backup. The worker is
  // used here just for its file names.
  files::Move(SaveFile(), worker.BackupFile());
  // The partial temporary file belongs to a commit that never finished and must not be taken for a
  // save.
  files::WriteAllBytes(worker.TemporaryFile(), std::string_view("half a sa"));

  TestSaveSystem run(folder_.Path());
  auto counter = run.Add<CounterService>();
  run.StartUp();
  EXPECT_EQ(counter->state.count, 9);
}

TEST_F(SavesSystemTest, AnEmptyOrTruncatedSaveBesideAGoodBackupLoadsTheBackup) {
  SaveCount(9);
  const engine::Bytes good = files::ReadAllBytes(SaveFile());
  // The lengths run from an empty file to one lacking only its last 16 bytes, so slight truncation
  // has to be noticed as well as obvious damage. For a 400-byte save they would be 0, 10, 200 and
  // 384.
  for (const std::size_t kept : {std::size_t{0}, std::size_t{10}, good.size() / 2, good.size() - 16}) {
    SCOPED_TRACE(kept);
    // Both files are written again on each pass, because the save at the end of the previous pass
    // changed the folder.
    files::WriteAllBytes(folder_ / "save.dat.bak", good);
    files::WriteAllBytes(SaveFile(), engine::Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(kept)));
    engine::testing::LogCapture warnings(engine::LogLevel::Warning);
    TestSaveSystem run(folder_.Path());
    auto counter = run.Add<CounterService>();
    run.StartUp();
    EXPECT_EQ(counter->state.count, 9);
    EXPECT_THAT(warnings.Lines(), Contains(HasSubstr("was read from its backup")));

    run.SaveNow();  // the new save takes the file's name; the backup that served stays until then
    TestSaveSystem next(folder_.Path());
    auto nextCounter = next.Add<CounterService>();
    next.StartUp();
    // The count was not touched after the recovery, so the save made from the backup's data must
    // still hold 9.
    EXPECT_EQ(nextCounter->state.count, 9);
  }
}

TEST_F(SavesSystemTest, AnUnreadableSaveIsKeptAsideBeforeTheFirstSaveReplacesIt) {
  // There is no backup beside this file, so nothing can be loaded in its place and the counter
  // falls back to its first-run record.
  files::WriteAllBytes(SaveFile(), std::string_view("not a save at all, and an odd length"));
  engine::testing::LogCapture warnings(engine::LogLevel::Warning);
  TestSaveSystem run(folder_.Path());
  auto counter = run.Add<CounterService>();
  run.StartUp();
  EXPECT_EQ(counter->prepareInitialCalls, 1);
  const auto kept = folder_ / "save.dat.unreadable-1";
  EXPECT_FALSE(files::Exists(kept));  // nothing moves until a save would replace it

  run.SaveNow();
  ASSERT_TRUE(files::Exists(kept));
  EXPECT_EQ(files::ReadAllText(kept), "not a save at all, and an odd length");
  EXPECT_THAT(warnings.Lines(), Contains(HasSubstr("is kept as save.dat.unreadable-1")));
  EXPECT_FALSE(files::Exists(folder_ / "save.dat.unreadable-2"));  // the second commit keeps the new file

  TestSaveSystem next(folder_.Path());
  auto nextCounter = next.Add<CounterService>();
  next.StartUp();
  // Zero calls mean that the replacement file was read and supplied the counter's record.
  EXPECT_EQ(nextCounter->prepareInitialCalls, 0);
}

}  // namespace
}  // namespace Corvath::Saves::testing
