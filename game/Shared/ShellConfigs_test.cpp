#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/FrameDriver.h"
#include "engine/async/testing/LogCapture.h"
#include "engine/io/AsyncFileWriter.h"
#include "engine/io/testing/TempDir.h"
#include "framework/configs/AutoConfigurableRegistry.h"
#include "framework/configs/ConfigsSystem.h"
#include "framework/configs/FirebaseRemoteConfigWrapper.h"
#include "framework/configs/ResourcesConfigs.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/LevelBasedConfigs.h"
#include "game/Shared/LevelConfigProvider.h"
#include "game/SortGame/SortLevelChoice.h"
#include "game/SortGame/SortLevelPreparation.h"
#include "game/SortGame/SortModeConfigs.h"
#include "platform/http/testing/LocalHttpServer.h"

namespace Game {
namespace {

namespace Configs = Corvath::Configs;
using ::testing::IsEmpty;

// The configuration system over the packaged default texts and a local remote-configuration server, with
// the program's declared configuration classes.
class ShellConfigsTest : public ::testing::Test {
 protected:
  ShellConfigsTest() {
    Configs::ProgramConfigurables(registry_);
    server_.Server().Get("/configs", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content(answer_, "application/json");
    });
  }
  // Lets the detached work end before the runtime goes: the cache refresh and the wait's timer.
  ~ShellConfigsTest() override {
    if (startup_) driver_.RunUntil([&] { return startup_->IsCacheRefreshDone(); }, 100000, 0);
    for (int frame = 0; frame < 60; ++frame) driver_.RunFrame(0.1);
  }

  // Fetches and fills as the start-up sequence does; the errors logged while filling.
  std::vector<std::string> Fill() {
    auto store = std::make_shared<engine::ResourceStore>(engine::ResourceStore::PackagedRoot());
    auto client = std::make_shared<platform::RemoteConfigClient>(platform::RemoteConfigSettings{.url = server_.Url("/configs")});
    system_ = std::make_unique<Configs::ConfigsSystem>(Configs::ConfigsSystem::Inputs{
        .providers = {std::make_shared<Configs::ResourcesConfigs>(store),
                      std::make_shared<Configs::FirebaseConfigsServiceProvider>([client] { return client; })},
        .cacheSettings = Configs::CacheSettings{},
        .cacheFile = data_ / "cache.dat",
        .preferences = &preferences_,
        .applicationVersion = "1.0.0",
        .registry = &registry_});
    system_->Initialize();
    startup_ = std::make_unique<Configs::ConfigsStartup>(system_->StartupParts());
    engine::testing::LogCapture errors;
    engine::Task<void> init = startup_->InitConfigsFetching();
    EXPECT_TRUE(driver_.RunUntil([&] { return init.IsDone(); }, 100000, 0));
    engine::Task<void> fetched = system_->RemoteFetcher()->WaitFetching();
    EXPECT_TRUE(driver_.RunUntil([&] { return fetched.IsDone(); }, 100000, 0));
    engine::Task<void> apply = startup_->ApplyFetchedConfigs();
    EXPECT_TRUE(driver_.RunUntil([&] { return apply.IsDone(); }, 100000, 0));
    return errors.Lines();
  }
  template <class T>
  T& Object() {
    for (const Configs::ConfigObject& object : system_->Configurables()->Configurables()) {
      if (object.Type() == engine::TypeId::Of<T>()) return object.As<T>();
    }
    throw std::logic_error("not a configuration class of the program");
  }

  engine::testing::FrameDriver driver_;
  engine::testing::TempDir data_;
  engine::AsyncFileWriter writer_;
  engine::PreferencesStore preferences_{data_ / "preferences.json", writer_};
  Configs::AutoConfigurableRegistry registry_;
  std::string answer_ = "{}";
  platform::testing::LocalHttpServer server_;
  std::unique_ptr<Configs::ConfigsSystem> system_;
  std::unique_ptr<Configs::ConfigsStartup> startup_;
};

TEST_F(ShellConfigsTest, TheShippedDefaultsFillBothRecordsConsistently) {
  EXPECT_THAT(Fill(), IsEmpty());
  const MordaneConfigs& game = Object<MordaneConfigs>();
  EXPECT_TRUE(game.ScoreSystemConfig.IsEnabled);
  EXPECT_GT(game.RankSystemConfig.GoalFor(1), 0);
  ASSERT_NE(game.GiftBoxSystemConfig.GetConfig(GiftSource::Championship), nullptr);
  EXPECT_EQ(game.GiftBoxSystemConfig.GetConfig(GiftSource::Championship)->GiftSource, GiftSource::Undefined);
  EXPECT_EQ(game.GiftBoxSystemConfig.GetConfig(GiftSource::RankUpdate)->GiftSource, GiftSource::RankUpdate);
  EXPECT_NE(game.TryAnotherModeConfig.PhrasesFor(GameMode::Sort), nullptr);
  EXPECT_NE(game.TryAnotherModeConfig.PhrasesFor(GameMode::Mordane), nullptr);
  EXPECT_GT(game.StagedProgressConfig.MordaneStagedProgressStep, 0);
  EXPECT_GT(game.RateUsConfig.firstShowSettings.minPassedLevelsInSession, 0);
  EXPECT_TRUE(game.TutorialsConfig.homePageTutorialConfig.isGameStartTutorialEnabled);
  EXPECT_GT(game.TutorialsConfig.limitedTimeSystemTutorialConfig.showCount, 0);
  EXPECT_THAT(game.NoAdsOfferConfigs.NoAdsProductsList, ::testing::Not(IsEmpty()));

  auto levels = std::shared_ptr<LevelBasedConfigs>(&Object<LevelBasedConfigs>(), [](LevelBasedConfigs*) {});
  EXPECT_GT(levels->LevelSettings.LevelLoadingDelay, 0);
  const LevelConfigProvider records(levels);
  for (const GameMode mode : {GameMode::Mordane, GameMode::Sort}) {
    for (int number = 1; number <= 1000; ++number) {
      const LevelOrder order = levels->LevelsOrder.GetLevelOrder(number, mode);
      ASSERT_NO_THROW(records.GetConfigFor(order.LevelId())) << ToString(mode) << " " << number;
    }
  }
}

TEST_F(ShellConfigsTest, TheShippedSortDefaultsServeEveryLevelAndBottleCount) {
  EXPECT_THAT(Fill(), IsEmpty());
  const SortModeConfigs& sort = Object<SortModeConfigs>();
  for (int number = 1; number <= 1200; ++number) {
    const std::string id = SortLevelChoice::ForSort(sort.LevelsOrder.Vantrel, number).levelId;
    bool changed = false;
    const auto record = sort.FindLevelContent(id, changed);
    ASSERT_NE(record, nullptr) << number << " " << id;
    ASSERT_NO_THROW(SortLevelPreparation::CheckPlayable(*record)) << id;
  }
  // Every bottle count from 1 to 16 has a layout whose rows before the last are full.
  const SortLevelSetupConfig& layouts = Object<MordaneConfigs>().SortLevelSetupConfig;
  for (int bottles = 1; bottles <= 16; ++bottles) {
    const LineSetUp* setUp = layouts.GetLineSetUp(bottles);
    ASSERT_NE(setUp, nullptr);
    EXPECT_GE(setUp->MaxBottles, bottles);
    const int rows = setUp->LinesCount;
    ASSERT_GE(rows, 1) << bottles;
    EXPECT_LE((rows - 1) * ((bottles + rows - 1) / rows), bottles) << bottles;
    EXPECT_LE(rows * layouts.GetOneLineHeight(rows) + (rows - 1) * layouts.GetBetweenLinesGap(rows), 1.0f) << bottles;
  }
}

TEST_F(ShellConfigsTest, ARemoteValueReplacesTheDefault) {
  answer_ = R"({"score_system": "{\"IsEnabled\": false, \"MordanePointsPerBlock\": 3}",
                "giftbox_system_ver1": "{\"GiftBoxes\": [{\"GiftSource\": \"StageGoalReached\"}]}"})";
  EXPECT_THAT(Fill(), IsEmpty());
  const MordaneConfigs& game = Object<MordaneConfigs>();
  EXPECT_FALSE(game.ScoreSystemConfig.IsEnabled);
  EXPECT_EQ(game.ScoreSystemConfig.MordanePointsPerBlock, 3);
  EXPECT_EQ(game.ScoreSystemConfig.SortPointsPerBlock, 0);  // a member the value leaves out
  ASSERT_EQ(game.GiftBoxSystemConfig.GiftBoxes.size(), 1u);
  EXPECT_EQ(game.GiftBoxSystemConfig.GiftBoxes[0].GiftSource, GiftSource::StageGoalReached);
  EXPECT_GT(game.RankSystemConfig.GoalFor(1), 0);  // the other keys keep their defaults
}

// The keys join in the order the fetcher holds them, which need not be the order of their names.
TEST_F(ShellConfigsTest, EveryGatheredFigureKeyJoinsTheShapesLevelsInTheFetchersKeyOrder) {
  answer_ = R"({"GatheredFigureZ_extra": "[{\"GatheredFigureId\": \"Extra_Z\", \"FigureMatrix\": [[0, 0]]}]",
                "GatheredFigureA_extra": "[{\"GatheredFigureId\": \"Extra_A\", \"FigureMatrix\": [[1], [1]]}]"})";
  EXPECT_THAT(Fill(), IsEmpty());
  const auto& levels = Object<MordaneConfigs>().MordaneLevels;
  std::vector<std::string> extra;
  for (const auto& level : levels) {
    if (level.GatheredFigureId.starts_with("Extra_")) extra.push_back(level.GatheredFigureId);
  }
  std::vector<std::string> byKeys;
  for (const auto& [key, value] : system_->RemoteFetcher()->GetAllConfigPairs()) {
    if (key == "gatheredfigurea_extra") byKeys.push_back("Extra_A");
    if (key == "gatheredfigurez_extra") byKeys.push_back("Extra_Z");
  }
  ASSERT_EQ(byKeys.size(), 2u);
  EXPECT_EQ(extra, byKeys);
  EXPECT_EQ(levels.size(), 302u);
  EXPECT_EQ(levels.front().GatheredFigureId, "GatheredFigure_0001");
}

}  // namespace
}  // namespace Game
