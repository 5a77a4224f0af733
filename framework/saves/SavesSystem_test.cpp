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
    TestSaveSystem writer(folder_.Path());
    files::WriteAllBytes(SaveFile(), writer.Resolve<ISavePacker>()->Pack(document));
  }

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
    EXPECT_FALSE(files::Exists(SaveFile()));

    counter->state.count = 3;
    counter->state.mood = Mood::Eager;
    coins->state.coins = 1'000'000'000'000;
    run.SaveNow();
    EXPECT_TRUE(files::Exists(SaveFile()));
  }
  {
    TestSaveSystem run(folder_.Path());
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
  TestSaveSystem run(folder_.Path());
  auto counter = run.Add<CounterService>();
  run.StartUp();
  EXPECT_EQ(counter->state.count, 4);
}

TEST_F(SavesSystemTest, SavesAreDroppedWhileInitialBlocksAndNotWrittenLater) {
  engine::testing::LogCapture warnings(engine::LogLevel::Warning);
  TestSaveSystem run(folder_.Path());
  auto counter = run.Add<CounterService>();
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
    auto counter = run.Add<CounterService>();
    auto coins = run.Add<CoinsService>();
    auto level = run.Add<LevelService>();
    run.StartUp();
    counter->state.count = 7;
    coins->state.coins = 50;
    level->state.level = 12;
    run.SaveNow();
  }
  engine::testing::LogCapture errors;
  TestSaveSystem run(folder_.Path());
  auto counter = run.Add<CounterService>();
  auto coins = run.Add<CoinsService>();
  auto level = run.Add<LevelService>();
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
  EXPECT_EQ(nextLevel->state.level, 13);
}

TEST_F(SavesSystemTest, AMissingRecordStartsOnlyThatServiceFromItsInitialRecord) {
  {
    TestSaveSystem run(folder_.Path());
    auto counter = run.Add<CounterService>();
    run.StartUp();
    counter->state.count = 5;
    run.SaveNow();
  }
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
  document["header"] = {{"saveDate", "2024-05-01T10:00:00.000Z"}, {"serializationVersion", 7}};
  document["CounterSave"] = {{"count", 4}};
  WriteDocument(document);

  engine::testing::LogCapture errors;
  TestSaveSystem run(folder_.Path());
  auto counter = run.Add<CounterService>();
  run.StartUp();
  EXPECT_EQ(counter->state.count, 0);
  EXPECT_EQ(counter->prepareInitialCalls, 1);
  EXPECT_TRUE(errors.Lines().empty());
}

TEST_F(SavesSystemTest, AnInterruptedCommitIsRecoveredFromTheBackup) {
  {
    TestSaveSystem run(folder_.Path());
    auto counter = run.Add<CounterService>();
    run.StartUp();
    counter->state.count = 9;
    run.SaveNow();
  }
  // A crash after "save.dat" became the backup and before the new file took its name.
  LocalSaveWorker worker(SaveFile());
  files::Move(SaveFile(), worker.BackupFile());
  files::WriteAllBytes(worker.TemporaryFile(), std::string_view("half a sa"));

  TestSaveSystem run(folder_.Path());
  auto counter = run.Add<CounterService>();
  run.StartUp();
  EXPECT_EQ(counter->state.count, 9);
}

TEST_F(SavesSystemTest, AnUnreadableSaveIsKeptAsideBeforeTheFirstSaveReplacesIt) {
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
  EXPECT_EQ(nextCounter->prepareInitialCalls, 0);
}

}  // namespace
}  // namespace Corvath::Saves::testing
