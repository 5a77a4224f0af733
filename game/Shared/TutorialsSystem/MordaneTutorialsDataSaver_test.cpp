/*
 * Checks that a tutorial flag survives a restart by running the real save system twice over one
 * temporary folder. TutorialsSaveRun stands for one run of the game: it loads on construction, and
 * Flush writes what the saver has scheduled.
 */
#include "game/Shared/TutorialsSystem/MordaneTutorialsDataSaver.h"

#include <gtest/gtest.h>

#include "engine/io/testing/TempDir.h"
#include "framework/saves/SavePipeline.h"
#include "framework/saves/testing/TestSaveSystem.h"

namespace Game {
namespace {

namespace Saves = Corvath::Saves;

// The saver over the real save system and a data folder.
class TutorialsSaveRun {
 public:
  explicit TutorialsSaveRun(const std::filesystem::path& folder) : saves_(folder) {
    // The saver has to be enrolled before StartUp, or the stored record would not reach it.
    saver_ = saves_.Add<MordaneTutorialsDataSaver>();
    saves_.StartUp();
  }
  MordaneTutorialsDataSaver& Saver() { return *saver_; }
  void Frame() { saves_.Engine().Frame(); }
  void Flush() { saves_.SaveNow(); }
  // The record as the save file holds it.
  std::string StoredRecord() {
    // Reads back through the save pipeline instead of asking the saver, so unsaved changes do not
    // show.
    auto parsed = saves_.Resolve<Saves::SavePipeline>()->GetSaveModel(*saves_.Resolve<Saves::ISaveIoWorker>("Local"));
    if (!parsed.model) return "no save";
    const MordaneTutorialsDataSave* record = parsed.model->Get<MordaneTutorialsDataSave>();
    return record ? Saves::Json(*record).dump() : "no record";
  }

 private:
  Saves::testing::TestSaveSystem saves_;
  std::shared_ptr<MordaneTutorialsDataSaver> saver_;
};

TEST(MordaneTutorialsDataSaverTest, AFirstRunHasBothFlagsOffAndASetFlagIsWrittenAtTheNextSave) {
  engine::testing::TempDir folder;
  {
    // The inner scope ends the first run before the second one opens the same folder.
    TutorialsSaveRun run(folder.Path());
    EXPECT_FALSE(run.Saver().Record().IsGameStartTutorialPassed);
    EXPECT_FALSE(run.Saver().Record().IsHomePageTutorialPassed);
    run.Saver().Record().IsHomePageTutorialPassed = true;
    run.Saver().Save();
    run.Flush();
    EXPECT_EQ(run.StoredRecord(), R"({"IsGameStartTutorialPassed":false,"IsHomePageTutorialPassed":true})");
  }
  TutorialsSaveRun run(folder.Path());
  EXPECT_FALSE(run.Saver().Record().IsGameStartTutorialPassed);
  EXPECT_TRUE(run.Saver().Record().IsHomePageTutorialPassed);
}

}  // namespace
}  // namespace Game
