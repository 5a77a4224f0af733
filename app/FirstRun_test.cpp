// Two headless runs of the game binary on one fresh data folder: the first starts up to the home window and
// saves the first-run records; the second restores them. The save is read back through the save system.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/testing/TempDir.h"
#include "framework/Shared/Wallet/WalletSave.h"
#include "framework/saves/SavePacker.h"
#include "framework/saves/SavePipeline.h"
#include "framework/saves/testing/TestSaveSystem.h"
#include "game/Shared/GiftBox/GiftBoxSave.h"
#include "game/Shared/LevelSave.h"
#include "game/Shared/NoAds/NoAdsOfferSave.h"
#include "game/Shared/Rank/RankSave.h"
#include "game/Shared/TutorialsSystem/MordaneTutorialsDataSave.h"

namespace app {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class FirstRun : public ::testing::Test {
 protected:
  // The run's log (both streams).
  std::string Run(const std::string& name) {
    return Run(name, "0.5 dump-ui " + (folder_ / (name + ".json")).string() + "\n0.6 quit\n");
  }
  // A run on the fixed clock whose `steps` count from the end of the start-up; it ends with their quit (the
  // limit of game seconds only stops a run that went wrong).
  std::string Run(const std::string& name, const std::string& steps) {
    const std::filesystem::path script = folder_.Write(name + ".script", "0 wait-for 60 log AppOpeningDone\n" + steps);
    const std::filesystem::path log = folder_ / (name + ".log");
    const std::string command = std::string("\"") + MORDANE_BINARY +
                                "\" --headless --fixed-fps 60 --seconds 120 --script \"" + script.string() +
                                "\" --data-dir \"" + data_.string() + "\" > \"" + log.string() + "\" 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << engine::files::ReadAllText(log);
    return engine::files::ReadAllText(log);
  }

  Corvath::Saves::SaveParsingResult ReadSave() {
    Corvath::Saves::testing::TestSaveSystem reader(data_);
    return reader.Resolve<Corvath::Saves::SavePipeline>()->GetSaveModel(
        *reader.Resolve<Corvath::Saves::ISaveIoWorker>("Local"));
  }

  void ExpectFirstRunRecords() {
    const Corvath::Saves::SaveParsingResult save = ReadSave();
    ASSERT_TRUE(save.model);
    const auto* level = save.model->Get<Game::LevelSave>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->MordaneLevel, 1);
    EXPECT_EQ(level->SortLevel, 1);
    EXPECT_EQ(level->MordaneAttemptsCount, 0);
    EXPECT_EQ(level->SortAttemptsCount, 0);
    EXPECT_EQ(level->Mode, Game::GameMode::Mordane);
    const auto* wallet = save.model->Get<Corvath::Wallet::WalletSave>();
    ASSERT_NE(wallet, nullptr);
    ASSERT_EQ(wallet->accounts.size(), 1u);
    EXPECT_EQ(wallet->accounts[0].currency, "Coin");
    EXPECT_EQ(wallet->accounts[0].amount, 100);
    const auto* rank = save.model->Get<Game::RankSave>();
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->CurrentRankLevel, 1);
    EXPECT_EQ(rank->CurrentRankProgress, 0);
    EXPECT_EQ(rank->CurrentRankProgressGoal, 100);  // rank 1's goal in the shipped "rank_system"
    const auto* giftBoxes = save.model->Get<Game::GiftBoxSave>();
    ASSERT_NE(giftBoxes, nullptr);
    EXPECT_TRUE(giftBoxes->GiftBoxes.empty());
    ASSERT_TRUE(giftBoxes->GiftBoxesStats);
    EXPECT_EQ(giftBoxes->GiftBoxesStats->size(), 6u);
    const auto* noAds = save.model->Get<Game::NoAdsOfferSave>();
    ASSERT_NE(noAds, nullptr);
    EXPECT_TRUE(noAds->OfferData.empty());
  }
  // "StoredSessionsCount" in the preferences file.
  std::string SessionsCount() {
    const std::string text = engine::files::ReadAllText(data_ / "preferences.json");
    const std::string key = "\"local:StoredSessionsCount\": \"";
    const auto at = text.find(key);
    if (at == std::string::npos) return "";
    const auto value = at + key.size();
    return text.substr(value, text.find('"', value) - value);
  }

  engine::testing::TempDir folder_;
  std::filesystem::path data_ = folder_ / "data";
};

TEST_F(FirstRun, StartsUpToTheHomeWindowSavesTheFirstRecordsAndTheNextRunRestoresThem) {
  const std::string first = Run("first");
  EXPECT_THAT(first, HasSubstr("Game.Mordane"));
  EXPECT_THAT(first, Not(HasSubstr("PrepareHomeWindow fired with no subscribers")));
  EXPECT_THAT(first, Not(HasSubstr("InitializeHome fired with no subscribers")));
  EXPECT_THAT(first, Not(HasSubstr("Error occurred while processing command")));
  EXPECT_THAT(first, Not(HasSubstr("Could not prepare the initial record")));
  EXPECT_THAT(engine::files::ReadAllText(folder_ / "first.json"), HasSubstr("\"HomeWindow\""));
  ExpectFirstRunRecords();
  EXPECT_EQ(SessionsCount(), "1");

  const std::string second = Run("second");
  EXPECT_THAT(second, Not(HasSubstr("Error during deserializing")));
  EXPECT_THAT(second, Not(HasSubstr("Could not insert into")));
  EXPECT_THAT(second, Not(HasSubstr("Error occurred while processing command")));
  ExpectFirstRunRecords();
  EXPECT_EQ(SessionsCount(), "2");
}

// A start over a save whose "RankSave" this build cannot read, in the file and in its backup alike: the
// player keeps the sort level and the coins through the run's saves, and only the rank record starts
// again; the record is kept aside as the file held it.
TEST_F(FirstRun, ARecordUnreadableInTheSaveAndItsBackupCostsOnlyThatRecord) {
  Run("first");
  Corvath::Saves::testing::TestSaveSystem writer(data_);
  const auto packer = writer.Resolve<Corvath::Saves::ISavePacker>();
  Corvath::Saves::Json document = *packer->Unpack(engine::files::ReadAllBytes(data_ / "save.dat"));
  const std::string preparedDate = "2024-05-01T10:00:00.000Z";
  document["header"]["saveDate"] = preparedDate;
  document["LevelSave"]["SortLevel"] = 3;
  document["Wallet"]["accounts"][0]["amount"] = 125;
  document["RankSave"] = "a rank from another build";
  for (const char* file : {"save.dat", "save.dat.bak"}) engine::files::WriteAllBytes(data_ / file, packer->Pack(document));

  const std::string second = Run("second");
  EXPECT_THAT(second, HasSubstr("The save record \"RankSave\" could not be read"));
  EXPECT_THAT(second, HasSubstr("is kept as save.dat.RankSave-1"));
  const auto refused = second.find("Could not insert into");
  ASSERT_NE(refused, std::string::npos) << second;
  EXPECT_THAT(second.substr(refused, second.find('\n', refused) - refused), HasSubstr("RankSaver"));
  EXPECT_EQ(second.find("Could not insert into", refused + 1), std::string::npos) << second;

  const Corvath::Saves::SaveParsingResult save = ReadSave();
  ASSERT_TRUE(save.model);
  EXPECT_NE(Corvath::Saves::FormatUtcTime(save.model->header.saveTimestamp), preparedDate);  // the run saved
  const auto* level = save.model->Get<Game::LevelSave>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->SortLevel, 3);
  const auto* wallet = save.model->Get<Corvath::Wallet::WalletSave>();
  ASSERT_NE(wallet, nullptr);
  EXPECT_EQ(wallet->accounts.at(0).amount, 125);
  EXPECT_NE(save.model->Get<Game::GiftBoxSave>(), nullptr);
  EXPECT_EQ(save.model->Get<Game::RankSave>(), nullptr);  // written back as the file held it
  const auto kept = *packer->Unpack(engine::files::ReadAllBytes(data_ / "save.dat.RankSave-1"));
  EXPECT_EQ(kept["RankSave"], "a rank from another build");
}

// The start tutorial's hole sits on the home page's sort button, whose centre is (540, 1200) on the
// default screen.
TEST_F(FirstRun, TheStartTutorialLeadsANewPlayerIntoTheSortModeOnceAndNeverShowsAgain) {
  const std::string first =
      Run("tutorial", "2.5 tap 540 1200\n4.5 dump-ui " + (folder_ / "tutorial.json").string() + "\n4.6 quit\n");
  EXPECT_THAT(first, HasSubstr("[GameStartTutorial]: started."));
  EXPECT_THAT(first, HasSubstr("[GameStartTutorial]: ended, Completed."));
  EXPECT_THAT(first, HasSubstr("Active scene: GameVantrel"));
  EXPECT_THAT(engine::files::ReadAllText(folder_ / "tutorial.json"), Not(HasSubstr("GameStartTutorialView")));
  const Corvath::Saves::SaveParsingResult save = ReadSave();
  ASSERT_TRUE(save.model);
  const auto* tutorials = save.model->Get<Game::MordaneTutorialsDataSave>();
  ASSERT_NE(tutorials, nullptr);
  EXPECT_TRUE(tutorials->IsGameStartTutorialPassed);
  EXPECT_FALSE(tutorials->IsHomePageTutorialPassed);

  // The second run plays sort level 1, makes the move its tutorial guides (the second bottle at (405, 1005)
  // onto the first at (135, 1005); the HUD's buttons stay off until then), goes home through the sort pause
  // window (its pause button at (110, 100), the window's Home button at (540, 1290)) and taps Shapes
  // (540, 917): the home buttons the start-up gate switched off must work again after the return.
  const std::string second = Run("again",
                                 "0.5 tap 540 1217\n3.5 tap 405 1005\n4.0 tap 135 1005\n6.0 tap 110 100\n"
                                 "7.5 tap 540 1290\n10.0 dump-ui " +
                                     (folder_ / "again.json").string() + "\n10.5 tap 540 917\n13.0 quit\n");
  EXPECT_THAT(second, Not(HasSubstr("[GameStartTutorial]")));
  EXPECT_THAT(engine::files::ReadAllText(folder_ / "again.json"), Not(HasSubstr("GameStartTutorialView")));
  EXPECT_THAT(second, HasSubstr("[HomeWindow] SwitchToSort"));
  const auto returnedHome = second.find("Active scene: Home", second.find("Active scene: GameVantrel"));
  ASSERT_NE(returnedHome, std::string::npos) << second;
  EXPECT_NE(second.find("[HomeWindow] SwitchToMordane", returnedHome), std::string::npos) << second;
  EXPECT_THAT(second, HasSubstr("Active scene: GameMordane"));
}

}  // namespace
}  // namespace app
