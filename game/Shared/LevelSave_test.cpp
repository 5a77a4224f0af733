/*
 * Checks the level record against the real save system: what one run writes to a folder, a later
 * run over the same folder must load. Each run owns its own save system and provider, so the
 * folder is all they share. The tests close a run by leaving its scope before opening the next,
 * which proves that the state came from the file and not from memory. The last test parses a
 * record directly, without a run.
 */
#include "game/Shared/LevelSave.h"

#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "engine/io/testing/TempDir.h"
#include "framework/saves/SavePipeline.h"
#include "framework/saves/testing/TestSaveSystem.h"
#include "game/Shared/testing/TestLevelParts.h"

namespace Game {
namespace {

namespace Saves = Corvath::Saves;

// One run of the game's level provider over the real save system and a data folder.
class LevelSaveRun {
 public:
  // The order matters: StartUp hands the saved record to the provider, which builds its level at
  // once. The provider must therefore exist by then, and the builder must already know which
  // numbers to refuse.
  LevelSaveRun(const std::filesystem::path& folder, std::set<std::int32_t> unbuildable = {}) : saves_(folder) {
    parts_.builder->unbuildable = std::move(unbuildable);
    provider_ = parts_.Make(saves_.Resolve<Saves::SaveableServices>());
    saves_.StartUp();
  }

  LevelProvider& Provider() { return *provider_; }
  engine::SignalBus& Signals() { return *parts_.signals; }
  void SaveNow() { saves_.SaveNow(); }
  // The record as the save file holds it.
  std::string StoredRecord() {
    // Reads the file back through the save pipeline instead of asking the provider, and tells a
    // missing save from a save without this record.
    auto parsed = saves_.Resolve<Saves::SavePipeline>()->GetSaveModel(*saves_.Resolve<Saves::ISaveIoWorker>("Local"));
    if (!parsed.model) return "no save";
    const LevelSave* record = parsed.model->Get<LevelSave>();
    return record ? Saves::Json(*record).dump() : "no record";
  }

 private:
  // Declared first, so it is destroyed last and outlives the provider that uses its services.
  Saves::testing::TestSaveSystem saves_;
  testing::LevelProviderParts parts_;
  std::shared_ptr<LevelProvider> provider_;
};

TEST(LevelSaveTest, TheRecordGoesThroughTheSaveFileAndBack) {
  engine::testing::TempDir folder;
  {
    LevelSaveRun run(folder.Path());
    EXPECT_EQ(run.Provider().CurrentLevel()->LevelNumber(), 1);
    run.SaveNow();
    // The text is compared as a whole, so the field order and the mode's name are part of the
    // stored format.
    EXPECT_EQ(run.StoredRecord(),
              R"({"MordaneLevel":1,"SortLevel":1,"MordaneAttemptsCount":0,"SortAttemptsCount":0,"Mode":"Mordane"})");
    run.Signals().Fire<Flow::SwitchToSort>();
    // MoveTo stores 7 and MoveToNext makes it 8, the number the second run must start at.
    run.Provider().MoveTo(7);
    run.Provider().MoveToNext();
    run.Provider().SetSortAttemptsCount(2);
    run.SaveNow();
  }
  LevelSaveRun run(folder.Path());
  EXPECT_EQ(run.Provider().CurrentMode(), GameMode::Sort);
  EXPECT_EQ(run.Provider().CurrentLevel()->LevelNumber(), 8);
  EXPECT_EQ(run.Provider().CurrentMordaneLevelNumber().Get(), 1);
  EXPECT_EQ(run.Provider().SortAttemptsCount(), 2);
  EXPECT_EQ(run.Provider().CurrentSessionPlayedLevelsCount(), 0);  // not saved
}

TEST(LevelSaveTest, ASavedLevelThatCannotBeBuiltKeepsItsNumbers) {
  engine::testing::TempDir folder;
  {
    LevelSaveRun run(folder.Path());
    run.Signals().Fire<Flow::SwitchToSort>();
    run.Provider().MoveTo(8);
    run.Provider().SetMordaneAttemptsCount(3);
    run.SaveNow();
  }
  {
    engine::testing::LogCapture errors;
    // The second run refuses level 8, so it starts with no level but with the numbers it loaded.
    LevelSaveRun run(folder.Path(), {8});
    EXPECT_EQ(run.Provider().CurrentLevel(), nullptr);
    EXPECT_FALSE(errors.Lines().empty());
    run.SaveNow();  // any later save writes the same progress
    EXPECT_EQ(run.StoredRecord(),
              R"({"MordaneLevel":1,"SortLevel":8,"MordaneAttemptsCount":3,"SortAttemptsCount":0,"Mode":"Sort"})");
  }
  // A third run that can build level 8 picks it up, so the save made without a level did no harm.
  LevelSaveRun run(folder.Path());
  EXPECT_EQ(run.Provider().CurrentLevel()->LevelNumber(), 8);
}

TEST(LevelSaveTest, ReadsTheModeByNameAndIgnoresTheConvertersNewLevel) {
  // The attempts are absent and take their default of 0, and the extra NewLevel key is skipped
  // without an error.
  const auto save = Saves::Json::parse(R"({"NewLevel": 1, "MordaneLevel": 4, "SortLevel": 9, "Mode": "Sort"})").get<LevelSave>();
  EXPECT_EQ(save.MordaneLevel, 4);
  EXPECT_EQ(save.SortLevel, 9);
  EXPECT_EQ(save.SortAttemptsCount, 0);
  EXPECT_EQ(save.Mode, GameMode::Sort);
}

}  // namespace
}  // namespace Game
