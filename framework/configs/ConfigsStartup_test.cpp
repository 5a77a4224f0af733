/*
 * Runs the two start-up steps against a local HTTP server, a temporary resource folder and
 * hand-driven frames, then checks the filled objects, the cache file, the analytics events and the
 * log. Launch builds a fresh system and completes the fetching step; Apply runs the filling;
 * RemoteFetchOver between them ensures that the remote answer is in. The answer, preferences,
 * registry and cache file belong to the fixture, so they carry over between launches of one test.
 * The clock moves only by the seconds given to the frames, so a reading of zero proves that
 * nothing waited on it.
 */
#include "framework/configs/ConfigsStartup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/async/testing/FrameDriver.h"
#include "engine/async/testing/LogCapture.h"
#include "engine/io/AsyncFileWriter.h"
#include "engine/io/Files.h"
#include "engine/io/testing/TempDir.h"
#include "framework/configs/ConfigsSystem.h"
#include "framework/configs/FirebaseRemoteConfigWrapper.h"
#include "framework/configs/ResourcesConfigs.h"
#include "framework/configs/Utf16.h"
#include "platform/http/testing/LocalHttpServer.h"

namespace Corvath::Configs {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

struct Defaults {
  std::map<std::string, int> currencies;
};
MORDANE_CONFIG_RECORD(Defaults, currencies)

struct FailingConfig : IPostProcessable {
  int value = 0;
  static void DescribeConfig(ConfigDescriber<FailingConfig>& config) {
    config.Json("value", &FailingConfig::value, {.key = "wallet_defaults"});
  }
  // This class is registered ahead of WalletLikeConfig, so a throw here shows that FillAll goes on
  // to the next object.
  void PostProcess() override { throw std::runtime_error("post-processing broke"); }
};

// The multi-config property gathers each key that starts with "item_" into one list: item_a "[1]"
// and item_b "[2, 3]" give 1, 2, 3.
struct WalletLikeConfig {
  Defaults defaults;
  std::vector<int> items;
  static void DescribeConfig(ConfigDescriber<WalletLikeConfig>& config) {
    config.Json("Defaults", &WalletLikeConfig::defaults, {.key = "wallet_defaults"})
        .Json("Items", &WalletLikeConfig::items, {.key = "item_", .isMultiConfig = true});
  }
};

// Same keys as WalletLikeConfig, but both properties ask for parsing ahead, so the two paths can
// be compared on the same texts.
struct ParsedAheadConfig {
  Defaults defaults;
  std::vector<int> items;
  static void DescribeConfig(ConfigDescriber<ParsedAheadConfig>& config) {
    config.Json("Defaults", &ParsedAheadConfig::defaults, {.key = "wallet_defaults", .parseAhead = true})
        .Json("Items", &ParsedAheadConfig::items, {.key = "item_", .isMultiConfig = true, .parseAhead = true});
  }
};

class RecordingAnalytics : public IAnalyticsWrapper {
 public:
  void SendEvent(std::string_view name, const EventParameters& parameters) override {
    events.emplace_back(std::string(name), parameters);
  }
  std::vector<std::pair<std::string, EventParameters>> events;
};

class ConfigsStartupTest : public ::testing::Test {
 protected:
  ConfigsStartupTest() {
    // The capitals in the file name differ from the key "wallet_defaults" that the classes ask
    // for, so the tests also rely on that difference not mattering.
    resources_.Write("Configs/Wallet_Defaults.json", R"({"currencies": {"Coin": 100}})");
    // Written b before a, so the expected order 1, 2, 3 cannot come from the order of writing.
    resources_.Write("Configs/item_b.json", "[2, 3]");
    resources_.Write("Configs/item_a.json", "[1]");
    registry_.Register<FailingConfig>().Register<WalletLikeConfig>();
    // The handler reads the gate and the answer when a request comes in, on a server thread. A
    // test must therefore set both before Launch, and may change the answer between launches.
    server_.Server().Get("/configs", [this](const httplib::Request&, httplib::Response& response) {
      if (gate_) gate_->Wait();
      response.set_content(answer_, "application/json");
    });
  }

  // Lets the detached work end before the runtime goes: the cache refresh and the wait's timer.
  void TearDown() override {
    // The refresh starts only at the end of ApplyFetchedConfigs, so a test that launches must also
    // run the filling step, or this expectation fails. With several launches only the last one is
    // checked here.
    if (startup_) {
      EXPECT_TRUE(CacheRefreshed());
    }
    // 60 frames of 0.1 s make 6 s, which is past the 5 s timer that ApplyFetchedConfigs starts and
    // leaves running when the fetch ends first.
    for (int frame = 0; frame < 60; ++frame) driver_.RunFrame(0.1);
  }

  // Replaces the system and the start-up of an earlier launch while keeping the data folder, which
  // imitates restarting the application. Call CacheRefreshed before launching again, so that the
  // earlier refresh has finished writing the file.
  void Launch(std::string url, std::optional<std::filesystem::path> resourcesRoot = std::nullopt) {
    auto store = std::make_shared<engine::ResourceStore>(resourcesRoot.value_or(resources_.Path()));
    auto client = std::make_shared<platform::RemoteConfigClient>(platform::RemoteConfigSettings{.url = std::move(url)});
    ConfigsSystem::Inputs inputs{
        .providers = {std::make_shared<ResourcesConfigs>(store),
                      std::make_shared<FirebaseConfigsServiceProvider>([client] { return client; })},
        .cacheSettings = CacheSettings{},
        .cacheFile = data_ / "cache.dat",
        .preferences = &preferences_,
        .applicationVersion = "1.0.0",
        .registry = &registry_,
        .analyticsWrapper = analytics_};
    system_ = std::make_unique<ConfigsSystem>(inputs);
    // The constructor only wires the parts together; this separate call initialises the version
    // provider and the cache before the fetching step loads the cache.
    system_->Initialize();
    startup_ = std::make_unique<ConfigsStartup>(system_->StartupParts());
    engine::Task<void> init = startup_->InitConfigsFetching();
    ASSERT_TRUE(driver_.RunUntil([&] { return init.IsDone(); }, 10000, 0));
    init.Result();
  }
  // Frames of zero length let the fetch end without using up any of the 5 s wait, so the filling
  // step finds the answer already there.
  bool RemoteFetchOver() {
    engine::Task<void> over = system_->RemoteFetcher()->WaitFetching();
    return driver_.RunUntil([&] { return over.IsDone(); }, 100000, 0);
  }
  // Runs the filling step; frames advance the clock by `frameSeconds` each.
  void Apply(double frameSeconds) {
    engine::Task<void> apply = startup_->ApplyFetchedConfigs();
    ASSERT_TRUE(driver_.RunUntil([&] { return apply.IsDone(); }, 100000, frameSeconds));
    apply.Result();
  }
  bool CacheRefreshed() {
    return driver_.RunUntil([&] { return startup_->IsCacheRefreshDone(); }, 100000, 0);
  }
  // Takes the last configurable, which is WalletLikeConfig only while nothing is registered after
  // it. The test that registers ParsedAheadConfig fetches its object itself for that reason.
  WalletLikeConfig& Wallet() { return system_->Configurables()->Configurables().back().As<WalletLikeConfig>(); }
  // The cache file holds UTF-16 text, so it is decoded before it is searched for substrings.
  std::string CacheFileText() { return DecodeUtf16(engine::files::ReadAllBytes(data_ / "cache.dat")); }

  engine::testing::FrameDriver driver_;
  engine::testing::TempDir resources_;
  engine::testing::TempDir data_;
  engine::AsyncFileWriter writer_;
  engine::PreferencesStore preferences_{data_ / "preferences.json", writer_};
  AutoConfigurableRegistry registry_;
  std::shared_ptr<RecordingAnalytics> analytics_ = std::make_shared<RecordingAnalytics>();
  std::string answer_;
  std::unique_ptr<platform::testing::ReleaseGate> gate_;
  // Declared after the answer and the gate because members are destroyed in reverse order: the
  // server goes first, while what its handler reads still exists.
  platform::testing::LocalHttpServer server_;
  std::unique_ptr<ConfigsSystem> system_;
  std::unique_ptr<ConfigsStartup> startup_;
};

TEST_F(ConfigsStartupTest, RemoteValuesOverrideDefaultsAndTheCacheIsWrittenAtOnce) {
  // Each value is a config text inside a JSON string. The first starts with "_meta:" and a JSON
  // object of meta data, directly followed by the value proper; the meta data names the A/B test
  // and the variant.
  answer_ = R"({"wallet_defaults": "_meta:{\"abTestName\": \"start\", \"abVariant\": \"rich\"}{\"currencies\": {\"Coin\": 500}}",
               "item_c": "[4]"})";
  Launch(server_.Url("/configs"));
  ASSERT_TRUE(RemoteFetchOver());
  engine::testing::LogCapture errors;
  Apply(0);
  EXPECT_THAT(Wallet().defaults.currencies, ElementsAre(Pair("Coin", 500)));
  EXPECT_THAT(Wallet().items, ElementsAre(1, 2, 3, 4));  // resource order, then the service's keys
  // The failing object before it was logged and skipped.
  EXPECT_THAT(errors.Lines(), Contains(HasSubstr("post-processing broke")));
  // FailingConfig and WalletLikeConfig both read "wallet_defaults", yet one event is expected for
  // the key.
  ASSERT_EQ(analytics_->events.size(), 1u);
  EXPECT_EQ(analytics_->events[0].first, "ab_test_config_applied");
  EXPECT_THAT(analytics_->events[0].second,
              ElementsAre(Pair("config_name", "wallet_defaults"), Pair("ab_test_name", "start"), Pair("variant", "rich")));
  ASSERT_TRUE(CacheRefreshed());
  EXPECT_THAT(CacheFileText(), HasSubstr("\"wallet_defaults\""));
  // The whole 5 s wait was skipped because the fetch was already over.
  EXPECT_EQ(driver_.Clock().RealtimeSeconds(), 0);
}

TEST_F(ConfigsStartupTest, AnAnswerWithinTheWaitIsTaken) {
  answer_ = R"({"wallet_defaults": "{\"currencies\": {\"Coin\": 7}}"})";
  gate_ = std::make_unique<platform::testing::ReleaseGate>();
  Launch(server_.Url("/configs"));
  engine::Task<void> apply = startup_->ApplyFetchedConfigs();
  // 40 frames of 0.1 s make 4 s, short of the 5 s limit, so the step must still be waiting for the
  // held-back answer.
  for (int frame = 0; frame < 40; ++frame) driver_.RunFrame(0.1);
  EXPECT_FALSE(apply.IsDone());
  gate_->Release();
  ASSERT_TRUE(driver_.RunUntil([&] { return apply.IsDone(); }, 100000, 0));
  EXPECT_THAT(Wallet().defaults.currencies, ElementsAre(Pair("Coin", 7)));
}

TEST_F(ConfigsStartupTest, AnAnswerAfterTheWaitLeavesTheDefaultsAndChangesNothing) {
  engine::testing::LogCapture warnings(engine::LogLevel::Warning);
  answer_ = R"({"wallet_defaults": "{\"currencies\": {\"Coin\": 999}}", "item_z": "[9]"})";
  gate_ = std::make_unique<platform::testing::ReleaseGate>();
  Launch(server_.Url("/configs"));
  // At 0.1 s a frame the limit is reached after about 50 frames, and the filling goes ahead with
  // the defaults.
  Apply(0.1);  // finishes while the answer is still held back
  EXPECT_GE(driver_.Clock().RealtimeSeconds(), 5.0);
  EXPECT_THAT(Wallet().defaults.currencies, ElementsAre(Pair("Coin", 100)));
  EXPECT_THAT(Wallet().items, ElementsAre(1, 2, 3));
  // After a timeout the refresh first waits for the fetch itself, which the gate still blocks.
  EXPECT_FALSE(startup_->IsCacheRefreshDone());

  gate_->Release();
  ASSERT_TRUE(CacheRefreshed());
  EXPECT_THAT(Wallet().defaults.currencies, ElementsAre(Pair("Coin", 100)));
  // The late answer does not replace what the remote fetcher serves: it keeps the default text
  // handed to it before the fetch, so a session does not mix old and new values.
  EXPECT_EQ(system_->RemoteFetcher()->GetConfigOf("wallet_defaults"), R"({"currencies": {"Coin": 100}})");
  // The config text is stored as a string inside the file's JSON, so its quotes are escaped and
  // the search text contains a backslash before the quote.
  EXPECT_THAT(CacheFileText(), HasSubstr("Coin\\\": 100"));
  EXPECT_THAT(CacheFileText(), ::testing::Not(HasSubstr("999")));
  EXPECT_THAT(warnings.Lines(), Contains("Configs fetching timeout reached."));
}

TEST_F(ConfigsStartupTest, NoServiceADownOneOrAMalformedAnswerFailAtOnceAndTheDefaultsServe) {
  answer_ = "{this is not json";
  // Three ways to fail: no address, an address where nothing listens, and a server that answers
  // with broken JSON.
  for (const std::string& url : {std::string(), platform::testing::UnusedLocalUrl("/configs"), server_.Url("/configs")}) {
    engine::testing::LogCapture errors;
    Launch(url);
    ASSERT_TRUE(RemoteFetchOver());
    // IsLoaded() is true after a failed fetch too: it tells that the fetch is over, not that it
    // brought values.
    EXPECT_TRUE(system_->RemoteFetcher()->IsLoaded()) << url;
    Apply(0);
    EXPECT_THAT(Wallet().defaults.currencies, ElementsAre(Pair("Coin", 100))) << url;
    EXPECT_THAT(errors.Lines(), Contains(HasSubstr("Remote config loading error: canceled = False, faulted = True")));
    ASSERT_TRUE(CacheRefreshed());
    EXPECT_TRUE(engine::files::Exists(data_ / "cache.dat"));
  }
  EXPECT_EQ(driver_.Clock().RealtimeSeconds(), 0);
}

TEST_F(ConfigsStartupTest, CachedValuesStayAcrossLaunchesUntilTheRulesSayOtherwise) {
  answer_ = R"({"wallet_defaults": "{\"currencies\": {\"Coin\": 1}}"})";
  Launch(server_.Url("/configs"));
  ASSERT_TRUE(RemoteFetchOver());
  Apply(0);
  ASSERT_TRUE(CacheRefreshed());

  answer_ = R"({"wallet_defaults": "{\"currencies\": {\"Coin\": 2}}"})";
  Launch(server_.Url("/configs"));
  ASSERT_TRUE(RemoteFetchOver());
  Apply(0);
  // The first launch cached 1, and that value wins over the service's newer 2 although the fetch
  // was complete before the filling.
  EXPECT_THAT(Wallet().defaults.currencies, ElementsAre(Pair("Coin", 1)));
  ASSERT_TRUE(CacheRefreshed());

  // The "every_time" type in the meta data lets the new value 3 replace the cached 1.
  answer_ = R"({"wallet_defaults": "_meta:{\"type\": \"every_time\"}{\"currencies\": {\"Coin\": 3}}"})";
  Launch(server_.Url("/configs"));
  ASSERT_TRUE(RemoteFetchOver());
  Apply(0);
  EXPECT_THAT(Wallet().defaults.currencies, ElementsAre(Pair("Coin", 3)));
}

TEST_F(ConfigsStartupTest, UnreadableDefaultsFailTheLocalFetchAndPropertiesKeepTheirValues) {
  // item_a.json and item_a.txt share the asset name item_a. That one clash fails the whole local
  // fetch, so even "wallet_defaults" has no text, and with no remote address the properties stay
  // at their initial empty values.
  resources_.Write("Configs/item_a.txt", "[5]");  // two assets of one name
  engine::testing::LogCapture errors;
  Launch(std::string());
  Apply(0);
  EXPECT_TRUE(Wallet().defaults.currencies.empty());
  EXPECT_TRUE(Wallet().items.empty());
  EXPECT_THAT(errors.Lines(), Contains(HasSubstr("Failed to fill property with key \"wallet_defaults\".")));
}

// What a headless run without a remote address does at start: the packaged defaults fill the objects and
// "cache.dat" is written.
TEST_F(ConfigsStartupTest, PackagedDefaultsServeWithoutARemoteAddress) {
  Launch(std::string(), engine::ResourceStore::PackagedRoot());
  Apply(0);
  // Only a positive amount is required, so the packaged number can change without touching this
  // test.
  EXPECT_THAT(Wallet().defaults.currencies, Contains(Pair("Coin", ::testing::Gt(0))));
  ASSERT_TRUE(CacheRefreshed());
  EXPECT_THAT(CacheFileText(), HasSubstr("\"wallet_defaults\""));
  EXPECT_EQ(driver_.Clock().RealtimeSeconds(), 0);
}

// The default texts are parsed on the pool during the fetching; the filling takes such a value only for the
// same text, once, and a remote value that differs is parsed as any other.
TEST_F(ConfigsStartupTest, ValuesParsedAheadServeOnlyTheSameTextOnce) {
  // Must come before Launch, because the system creates its objects from the registry when it is
  // constructed. Being registered last makes this class the one that back() returns below.
  registry_.Register<ParsedAheadConfig>();
  answer_ = R"({"wallet_defaults": "{\"currencies\": {\"Coin\": 500}}"})";
  Launch(server_.Url("/configs"));
  ASSERT_TRUE(RemoteFetchOver());
  const ConfigObject object = system_->Configurables()->Configurables().back();
  const std::vector<ConfigPropertyDescriptor>& properties = object.Description().properties;
  const std::shared_ptr<ParsedAheadConfigs> parsedAhead = system_->StartupParts().parsedAhead;
  engine::Task<void> parsing = parsedAhead->Parse({object});
  ASSERT_TRUE(driver_.RunUntil([&] { return parsing.IsDone(); }, 10000, 0));

  auto& config = object.As<ParsedAheadConfig>();
  // The text parsed ahead is the default with Coin 100. The remote text with 500 differs, so
  // nothing is taken and the property stays untouched.
  EXPECT_FALSE(parsedAhead->TakeInto(object, properties[0], R"({"currencies": {"Coin": 500}})"));
  EXPECT_TRUE(config.defaults.currencies.empty());
  // The texts "[1]" and "[2, 3]" are joined into "[1,2, 3]": the added comma has no space after
  // it, while the inner one keeps its own. The text given must match that exactly.
  EXPECT_TRUE(parsedAhead->TakeInto(object, properties[1], "[1,2, 3]"));
  EXPECT_THAT(config.items, ElementsAre(1, 2, 3));
  EXPECT_FALSE(parsedAhead->TakeInto(object, properties[1], "[1,2, 3]"));

  // Clears what TakeInto wrote, so the values checked below can only come from the filling step.
  config = {};
  Apply(0);
  EXPECT_THAT(config.defaults.currencies, ElementsAre(Pair("Coin", 500)));
  EXPECT_THAT(config.items, ElementsAre(1, 2, 3));
}

// Every packaged default text is a JSON value once its meta data is split off.
TEST(PackagedConfigs, AreValidJson) {
  const engine::ResourceStore store(engine::ResourceStore::PackagedRoot());
  const std::vector<std::string> paths = store.List("Configs");
  // Guards against an empty listing, with which the loop below would pass without checking a
  // single text.
  EXPECT_THAT(paths, Contains("Configs/wallet_defaults"));
  for (const std::string& path : paths) {
    const Config config = MetaExtractor().SplitConfig(ReplaceNewLineMarks(store.LoadText(path)));
    // accept() returns false on bad JSON instead of throwing, so one broken text does not hide the
    // others, and the path tells which one it was.
    EXPECT_TRUE(nlohmann::json::accept(config.value)) << path;
  }
}

}  // namespace
}  // namespace Corvath::Configs
