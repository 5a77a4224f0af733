/*
 * Fills the program's configuration classes from the packaged texts and a local HTTP server, and
 * checks what the game then reads. A test sets answer_, calls Fill, which fetches, waits and
 * applies in that order, and then looks up the filled objects with Object. The first tests cover
 * the shipped defaults, remote replacements and the joining of keys. Two parameterised suites then
 * send damaged values made from the packaged texts, and expect either a refusal, after which the
 * packaged value serves, or a number moved to the edge of its range.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/async/testing/FrameDriver.h"
#include "engine/async/testing/LogCapture.h"
#include "engine/io/AsyncFileWriter.h"
#include "engine/io/testing/TempDir.h"
#include "engine/templates/TemplateStore.h"
#include "framework/configs/AutoConfigurableRegistry.h"
#include "framework/configs/ConfigsSystem.h"
#include "framework/configs/FirebaseRemoteConfigWrapper.h"
#include "framework/configs/ResourcesConfigs.h"
#include "game/Ads/AdBreakConfigs.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/Currencies/CoinRewardConfig.h"
#include "game/Shared/LevelBasedConfigs.h"
#include "game/Shared/LevelConfigProvider.h"
#include "game/SortGame/Rules/SortLevelChoice.h"
#include "game/SortGame/Rules/SortLevelPreparation.h"
#include "game/SortGame/SortModeConfigs.h"
#include "platform/http/testing/LocalHttpServer.h"

namespace Game {
namespace {

namespace Configs = Corvath::Configs;
using ::testing::IsEmpty;

// The configuration system over the packaged default texts and a local remote-configuration server, with
// the program's declared configuration classes.
class ShellConfigsTest : public ::testing::Test {
 public:
  ShellConfigsTest() {
    Configs::ProgramConfigurables(registry_);
    // The handler reads answer_ at each request, not when it is installed, so a test can set its
    // answer after construction as long as it does so before Fill.
    server_.Server().Get("/configs", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content(answer_, "application/json");
    });
  }
  // Lets the detached work end before the runtime goes: the cache refresh and the wait's timer.
  ~ShellConfigsTest() override {
    // startup_ is null when a test ends without having called Fill; then there is no refresh to
    // wait for.
    if (startup_) driver_.RunUntil([&] { return startup_->IsCacheRefreshDone(); }, 100000, 0);
    // Sixty frames of 0.1 move the driver on by 6 in all. This has to happen in the destructor's
    // body, which runs before the members are destroyed, so work that resumes here still finds
    // them.
    for (int frame = 0; frame < 60; ++frame) driver_.RunFrame(0.1);
  }

  // Fetches and fills as the start-up sequence does; the errors logged while filling.
  std::vector<std::string> Fill() {
    auto store = std::make_shared<engine::ResourceStore>(engine::ResourceStore::PackagedRoot());
    auto client = std::make_shared<platform::RemoteConfigClient>(platform::RemoteConfigSettings{.url = server_.Url("/configs")});
    // The packaged texts and the server go in as two providers, so a key that the server's answer
    // leaves out still has its default.
    system_ = std::make_unique<Configs::ConfigsSystem>(Configs::ConfigsSystem::Inputs{
        .providers = {std::make_shared<Configs::ResourcesConfigs>(store),
                      std::make_shared<Configs::FirebaseConfigsServiceProvider>([client] { return client; })},
        .cacheSettings = Configs::CacheSettings{},
        .cacheFile = data_ / "cache.dat",
        .preferences = &preferences_,
        .applicationVersion = "1.0.0",
        .registry = &registry_});
    system_->Initialize();
    // Set before anything is applied: the check of a level's AreaId needs templates to look the
    // name up in, as the MissingAreaTemplate row below relies on.
    system_->StartupParts().configTypeFiller->SetCheckContext({.templates = &templates_});
    startup_ = std::make_unique<Configs::ConfigsStartup>(system_->StartupParts());
    // Opened before the fetch starts, so errors logged while fetching are returned too. A test
    // that expects an empty list therefore covers both phases.
    engine::testing::LogCapture errors;
    engine::Task<void> init = startup_->InitConfigsFetching();
    EXPECT_TRUE(driver_.RunUntil([&] { return init.IsDone(); }, 100000, 0));
    // The end of InitConfigsFetching is not taken as the end of the remote fetch. That is awaited
    // on its own, so ApplyFetchedConfigs starts with the server's answer already in.
    engine::Task<void> fetched = system_->RemoteFetcher()->WaitFetching();
    EXPECT_TRUE(driver_.RunUntil([&] { return fetched.IsDone(); }, 100000, 0));
    engine::Task<void> apply = startup_->ApplyFetchedConfigs();
    EXPECT_TRUE(driver_.RunUntil([&] { return apply.IsDone(); }, 100000, 0));
    return errors.Lines();
  }
  template <class T>
  T& Object() {
    // Compares the type of each registered object with T and returns the first match. The
    // reference is to the registered object itself, not a copy. Fill must have run, since system_
    // is null until then.
    for (const Configs::ConfigObject& object : system_->Configurables()->Configurables()) {
      if (object.Type() == engine::TypeId::Of<T>()) return object.As<T>();
    }
    throw std::logic_error("not a configuration class of the program");
  }

  // The key's cached entry after the cache refresh has written the file.
  bool IsCached(const std::string& key) {
    // The refresh goes on after Fill has returned, so the cache is read back only once it is done;
    // earlier, a missing key would prove nothing.
    EXPECT_TRUE(driver_.RunUntil([&] { return startup_->IsCacheRefreshDone(); }, 100000, 0));
    return system_->Cache()->Deserialize().configs.contains(key);
  }

  // The order of these members matters, because they are destroyed from the last to the first.
  // startup_ goes before system_, and system_ before registry_ and preferences_, which it was
  // given as plain pointers. In the same way templates_ follows the store and the components it is
  // built from, and preferences_ follows writer_. The driver goes last.
  engine::testing::FrameDriver driver_;
  std::shared_ptr<engine::ResourceStore> packaged_ =
      std::make_shared<engine::ResourceStore>(engine::ResourceStore::PackagedRoot());
  engine::ComponentRegistry components_;
  engine::TemplateStore templates_{*packaged_, components_};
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
  // Championship has no record of its own in the shipped text: the lookup still succeeds but
  // returns the record marked Undefined. RankUpdate, on the next line, gets a record with its own
  // source.
  EXPECT_EQ(game.GiftBoxSystemConfig.GetConfig(GiftSource::Championship)->GiftSource, GiftSource::Undefined);
  EXPECT_EQ(game.GiftBoxSystemConfig.GetConfig(GiftSource::RankUpdate)->GiftSource, GiftSource::RankUpdate);
  EXPECT_NE(game.TryAnotherModeConfig.PhrasesFor(GameMode::Sort), nullptr);
  EXPECT_NE(game.TryAnotherModeConfig.PhrasesFor(GameMode::Mordane), nullptr);
  EXPECT_GT(game.StagedProgressConfig.MordaneStagedProgressStep, 0);
  EXPECT_GT(game.RateUsConfig.firstShowSettings.minPassedLevelsInSession, 0);
  EXPECT_TRUE(game.TutorialsConfig.homePageTutorialConfig.isGameStartTutorialEnabled);
  EXPECT_GT(game.TutorialsConfig.limitedTimeSystemTutorialConfig.showCount, 0);
  EXPECT_THAT(game.NoAdsOfferConfigs.NoAdsProductsList, ::testing::Not(IsEmpty()));

  // LevelConfigProvider takes a shared pointer, but the object belongs to the registered
  // configurables. The empty deleter lends it out without a second owner that would delete it.
  auto levels = std::shared_ptr<LevelBasedConfigs>(&Object<LevelBasedConfigs>(), [](LevelBasedConfigs*) {});
  EXPECT_GT(levels->LevelSettings.LevelLoadingDelay, 0);
  const LevelConfigProvider records(levels);
  for (const GameMode mode : {GameMode::Mordane, GameMode::Sort}) {
    // Goes through the order by level number, as a player would, so an id in the order without a
    // matching record shows up with its mode and number.
    for (int number = 1; number <= 1000; ++number) {
      const LevelOrder order = levels->LevelsOrder.GetLevelOrder(number, mode);
      ASSERT_NO_THROW(records.GetConfigFor(order.LevelId())) << ToString(mode) << " " << number;
    }
  }
}

TEST_F(ShellConfigsTest, TheShippedSortDefaultsServeEveryLevelAndBottleCount) {
  EXPECT_THAT(Fill(), IsEmpty());
  const SortModeConfigs& sort = Object<SortModeConfigs>();
  const ModeLevelsOrder& order = sort.LevelsOrder.Vantrel;
  for (int number = 1; number <= 1200; ++number) {
    const std::string id = SortLevelChoice::ForSort({order.TutorialLevelsOrder, order.MainLevelsOrder}, number).levelId;
    // FindLevelContent requires this out-parameter; the test does not look at its value.
    bool changed = false;
    const auto record = sort.FindLevelContent(id, changed);
    ASSERT_NE(record, nullptr) << number << " " << id;
    // Finding a record is not enough: CheckPlayable throws for one that cannot be played, and the
    // message then names the id.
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
    // (bottles + rows - 1) / rows is the number of bottles in a row, rounded up. With 7 bottles in
    // 3 rows it is 9 / 3 = 3, and the two rows before the last take 6, leaving 1. With 5 bottles
    // in 4 rows it would be 2, and three full rows would need 6, more than there are.
    EXPECT_LE((rows - 1) * ((bottles + rows - 1) / rows), bottles) << bottles;
    // Heights and gaps are shares of a field of height 1. Three rows have two gaps between them,
    // hence rows - 1.
    EXPECT_LE(rows * layouts.GetOneLineHeight(rows) + (rows - 1) * layouts.GetBetweenLinesGap(rows), 1.0f) << bottles;
  }
}

TEST_F(ShellConfigsTest, ARemoteValueReplacesTheDefault) {
  // Each remote value is a string that itself holds JSON, so the inner quotes are escaped and the
  // text is parsed a second time when the record is filled.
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
  // The expected order is taken from the fetcher and not written down, since a fixed A, Z or Z, A
  // would test the container's order instead of the joining.
  std::vector<std::string> byKeys;
  for (const auto& [key, value] : system_->RemoteFetcher()->GetAllConfigPairs()) {
    // The fetcher holds its keys in lower case, so "GatheredFigureA_extra" from the answer is
    // looked for as "gatheredfigurea_extra".
    if (key == "gatheredfigurea_extra") byKeys.push_back("Extra_A");
    if (key == "gatheredfigurez_extra") byKeys.push_back("Extra_Z");
  }
  ASSERT_EQ(byKeys.size(), 2u);
  EXPECT_EQ(extra, byKeys);
  // The two extra levels join 300 packaged ones and do not replace them; the packaged ones still
  // come first.
  EXPECT_EQ(levels.size(), 302u);
  EXPECT_EQ(levels.front().GatheredFigureId, "GatheredFigure_0001");
}

using Edit = std::function<void(nlohmann::json&)>;

// The packaged text of a key, changed by `edit`, as the remote value of that key.
std::string Edited(const std::string& key, const Edit& edit) {
  // Loads the packaged text anew on each call, so one case's edit cannot leak into the next, and
  // everything the edit leaves alone stays as shipped.
  nlohmann::json value = engine::ResourceStore(engine::ResourceStore::PackagedRoot()).LoadJson("Configs/" + key);
  edit(value);
  return value.dump();
}

nlohmann::json Glass(const std::vector<int>& colors) { return {{"Col", colors}}; }

// Everything but the id and the glasses is fixed, so when a level made here is refused, the
// glasses are the reason.
nlohmann::json SortLevel(const std::string& id, const nlohmann::json& glasses) {
  return {{"LvlId", id}, {"Lvl", 1}, {"Gl", glasses}, {"Em", 0},
          {"Pa", {{"Tim", {{"En", 0}, {"Sec", 0}}}, {"Mov", {{"En", 0}, {"Qu", 0}}}, {"Hi", {{"En", 0}}}}}};
}

// SortLevels_0001 with its first level's glasses replaced.
Edit FirstSortLevelWith(nlohmann::json glasses) {
  // The replacement keeps the id of the level it displaces, so the level orders still find it and
  // no unknown id gets in the way. The glasses are captured by value because the edit runs long
  // after this function has returned.
  return [glasses](nlohmann::json& blocks) { blocks[0]["Levels"][0] = SortLevel(blocks[0]["Levels"][0]["LvlId"], glasses); };
}

struct BadValue {
  std::string name;
  std::string remoteKey;
  // Applied to the key's packaged text to make the remote value.
  Edit edit;
  // The key named by the refusal (a prefix for joined keys) and kept out of the cache.
  std::string refusedKey;
  // Tells, after Fill, whether the packaged value is the one in use. It takes the fixture because
  // the rows are built before any test object exists.
  std::function<bool(ShellConfigsTest&)> defaultServes;
};

class BadConfiguredValues : public ShellConfigsTest, public ::testing::WithParamInterface<BadValue> {
 public:
  // The packaged first level has 4 glasses, the first with 4 slots. The damaged levels below have
  // 2 or 17 glasses, so a count of 4 cannot come from one of them.
  static bool FirstSortLevelIsPackaged(ShellConfigsTest& test) {
    bool changed = false;
    const auto level = test.Object<SortModeConfigs>().FindLevelContent("SortLevel_0001", changed);
    return level && level->Glasses.size() == 4 && level->Glasses[0].Colors.size() == 4;
  }
};

TEST_P(BadConfiguredValues, AreRefusedByKeyTheDefaultServesAndTheCacheDoesNotKeepThem) {
  const BadValue& bad = GetParam();
  // Edited returns text, so the value goes into the answer as a JSON string, in the same form as
  // the hand-written answers above.
  answer_ = nlohmann::json{{bad.remoteKey, Edited(bad.remoteKey, bad.edit)}}.dump();
  const std::vector<std::string> errors = Fill();
  EXPECT_THAT(errors, ::testing::Contains(::testing::HasSubstr("[Configs] The value of \"" + bad.refusedKey +
                                                               "\" is refused: ")));
  EXPECT_THAT(errors, ::testing::Not(::testing::Contains(::testing::HasSubstr("refused too"))));
  EXPECT_TRUE(bad.defaultServes(*this));
  EXPECT_FALSE(IsCached(bad.refusedKey));
}

// A row damages one packaged text and then checks that the default is back. For example,
// "Mordane_9999" is sent as entry 3 of the main order, and after the refusal that entry must read
// "Mordane_0005". The lambda at the end turns each row's name into the test's suffix, so names
// must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Levels, BadConfiguredValues,
    ::testing::Values(
        BadValue{"UnknownIdInTheShellOrder", "levels_order",
                 [](nlohmann::json& v) { v["Mordane"]["MainLevelsOrder"][3] = "Mordane_9999"; },
                 "levels_order",
                 [](ShellConfigsTest& t) { return t.Object<LevelBasedConfigs>().LevelsOrder.Mordane->MainLevelsOrder[3] == "Mordane_0005"; }},
        BadValue{"EmptyMainListOfTheShapesOrder", "mordane_levels_order",
                 [](nlohmann::json& v) { v["Mordane"]["MainLevelsOrder"] = nlohmann::json::array(); },
                 "mordane_levels_order",
                 [](ShellConfigsTest& t) { return !t.Object<MordaneConfigs>().MordaneLevelsOrder.Mordane.MainLevelsOrder.empty(); }},
        BadValue{"UnknownIdInTheSortOrder", "sort_levels_order",
                 [](nlohmann::json& v) { v["Vantrel"]["TutorialLevelsOrder"][0] = "SortLevel_X"; },
                 "sort_levels_order",
                 [](ShellConfigsTest& t) { return t.Object<SortModeConfigs>().LevelsOrder.Vantrel.TutorialLevelsOrder[0] == "SortLevel_0001"; }},
        BadValue{"StartNumberPastTheMainList", "levels_order",
                 [](nlohmann::json& v) { v["CyclingStartNumber"] = 5000; }, "levels_order",
                 [](ShellConfigsTest& t) { return t.Object<LevelBasedConfigs>().LevelsOrder.CyclingStartNumber == 4; }},
        BadValue{"GlassOfNoSlots", "SortLevels_0001",
                 FirstSortLevelWith(nlohmann::json::array({Glass({}), Glass({0, 0, 0, 0})})), "SortLevels_",
                 &BadConfiguredValues::FirstSortLevelIsPackaged},
        BadValue{"GlassOf64Slots", "SortLevels_0001",
                 FirstSortLevelWith(nlohmann::json::array({Glass(std::vector<int>(64, 0)), Glass({0, 0, 0, -1})})), "SortLevels_",
                 &BadConfiguredValues::FirstSortLevelIsPackaged},
        BadValue{"MoreGlassesThanTheFieldHolds", "SortLevels_0001",
                 FirstSortLevelWith(std::vector<nlohmann::json>(17, Glass({0, 0, 0, 0}))), "SortLevels_",
                 &BadConfiguredValues::FirstSortLevelIsPackaged},
        BadValue{"GridThatCannotBeBuilt", "GatheredFigureBlock_01",
                 [](nlohmann::json& v) { v[0]["FigureMatrix"] = {{0, 0}, {-7}}; },
                 "GatheredFigure",
                 [](ShellConfigsTest& t) { return t.Object<MordaneConfigs>().MordaneLevels.front().FigureMatrix.size() == 2; }},
        BadValue{"MissingAreaTemplate", "level_0001",
                 [](nlohmann::json& v) { v[1]["AreaId"] = "MordaneArea_Gone"; }, "level_",
                 [](ShellConfigsTest& t) { return t.Object<LevelBasedConfigs>().LevelConfigs[1]->AreaId == "MordaneArea_Main"; }}),
    [](const ::testing::TestParamInfo<BadValue>& info) { return info.param.name; });

// Counts, rewards, goals and delays have the range their meaning gives them: clamped onto it with a line
// naming the key, or refused (the packaged default serves) where no nearer number means the same.
struct RangedValue {
  std::string name;
  std::string key;
  std::function<void(nlohmann::json&)> edit;
  std::string line;
  std::function<bool(ShellConfigsTest&)> served;
};

class ConfiguredRanges : public ShellConfigsTest, public ::testing::WithParamInterface<RangedValue> {};

TEST_P(ConfiguredRanges, HoldEachNumberToItsRange) {
  const RangedValue& value = GetParam();
  answer_ = nlohmann::json{{value.key, Edited(value.key, value.edit)}}.dump();
  // Fill hands back errors alone, and a number that is merely clamped need not be one. This second
  // capture listens from warnings up and is opened before Fill, so it holds both kinds of line.
  engine::testing::LogCapture lines(engine::LogLevel::Warning);
  Fill();
  EXPECT_THAT(lines.Lines(), ::testing::Contains(::testing::HasSubstr(value.line)));
  EXPECT_TRUE(value.served(*this));
}

// The served value tells the two outcomes apart. A refused number gives way to the packaged one:
// -50 is sent as the idle reward and 50 is served, 3 as MaxReward and 15 is served. A clamped
// number becomes the nearest end of its range: a rank goal of 0 becomes 1, a delay of -3 becomes
// 0.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ConfiguredRanges,
    ::testing::Values(
        RangedValue{"NegativeIdleAdRewardIsRefused", "idle_ad_config", [](nlohmann::json& v) { v["RewardAmount"] = -50; },
                    "[Configs] The value of \"idle_ad_config\" is refused: RewardAmount -50 is outside 0 to 100000",
                    [](ShellConfigsTest& t) { return t.Object<Ads::IdleAdConfigs>().IdleAdConfig.RewardAmount == 50; }},
        RangedValue{"NegativeReturnRewardIsRefused", "app_open_interstitial", [](nlohmann::json& v) { v["RewardAmount"] = -1; },
                    "\"app_open_interstitial\" is refused: RewardAmount -1",
                    [](ShellConfigsTest& t) { return t.Object<Ads::AppOpenAdConfigs>().AppOpenAdConfig.RewardAmount == 50; }},
        RangedValue{"ZeroRankGoalIsRaisedToOnePoint", "rank_system", [](nlohmann::json& v) { v["RankGoals"]["1"] = 0; },
                    "\"rank_system\" RankGoals[1] 0 is outside 1 to 10000000; 1 is used",
                    [](ShellConfigsTest& t) { return t.Object<MordaneConfigs>().RankSystemConfig.GoalFor(1) == 1; }},
        RangedValue{"ARewardRangeUpsideDownIsRefused", "coin_rewards", [](nlohmann::json& v) { v[0]["MaxReward"] = 3; },
                    "\"coin_rewards\" is refused: MaxReward 3 is outside 10 to 100000",
                    [](ShellConfigsTest& t) { return t.Object<CoinRewardConfig>().CoinSourceConfig[0].MaxReward == 15; }},
        RangedValue{"NegativeDelayIsZero", "levels_settings", [](nlohmann::json& v) { v["LevelEndDelay"] = -3; },
                    "\"levels_settings\" LevelEndDelay -3 is outside 0 to 10; 0 is used",
                    [](ShellConfigsTest& t) { return t.Object<LevelBasedConfigs>().LevelSettings.LevelEndDelay == 0; }},
        RangedValue{"NegativeUndoCountIsZero", "sort_undo", [](nlohmann::json& v) { v["defaultUndoCount"] = -2; },
                    "\"sort_undo\" defaultUndoCount -2 is outside 0 to 100; 0 is used",
                    [](ShellConfigsTest& t) { return t.Object<SortModeConfigs>().UndoConfig.defaultUndoCount == 0; }}),
    [](const ::testing::TestParamInfo<RangedValue>& info) { return info.param.name; });

}  // namespace
}  // namespace Game
