/*
 * Checks the configuration cache from its rules up to its file. The rule and parser tests need no
 * cache; ConfigCacheTest adds a cache fed from an editable table, and CacheFileTest adds a
 * temporary folder and a frame driver to run the asynchronous load and save. A later launch is
 * played by building a new cache, over the same provider and, in the file tests, the same file.
 * The last test covers how a new application version is noticed.
 */
#include "framework/configs/ConfigCache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/async/testing/FrameDriver.h"
#include "engine/async/testing/LogCapture.h"
#include "engine/io/AsyncFileWriter.h"
#include "engine/io/Files.h"
#include "engine/io/testing/TempDir.h"
#include "framework/configs/CacheSaver.h"
#include "framework/configs/ConfigErrors.h"
#include "framework/configs/Utf16.h"

namespace Corvath::Configs {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Answers with a preset version and new-version flag, so the rules can be tested without stored
// preferences. Parsing still goes through the real ParseAppVersion.
class FixedVersion : public IVersionProvider {
 public:
  FixedVersion(AppVersion current, bool isNew) : current_(current), isNew_(isNew) {}
  AppVersion CurrentVersion() const override { return current_; }
  bool IsNewVersion() const override { return isNew_; }
  AppVersion ParseVersionString(std::string_view text) const override { return ParseAppVersion(text); }

 private:
  AppVersion current_;
  bool isNew_;
};

// The defaults give both sides priority 0, which leaves the decision to the types.
ConfigMeta Meta(std::string type, int priority = 0, std::optional<std::string> appVersion = std::nullopt) {
  ConfigMeta meta;
  meta.type = std::move(type);
  meta.priority = priority;
  meta.appVersion = std::move(appVersion);
  return meta;
}

struct RuleCase {
  // Becomes the test's name suffix, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  ConfigMeta cached;
  ConfigMeta fetched;
  bool newVersion;
  // The expected answer: true when the fetched value should take the cached one's place.
  bool replaces;
};

class ReplacementRules : public ::testing::TestWithParam<RuleCase> {};

// The running version is 1.2.3 in each case; only the new-version flag varies.
TEST_P(ReplacementRules, Decide) {
  const RuleCase& rule = GetParam();
  const auto chain = MakeRuleChain(std::make_shared<FixedVersion>(AppVersion{1, 2, 3}, rule.newVersion));
  EXPECT_EQ(chain->ShouldReplace(rule.cached, rule.fetched), rule.replaces);
}

INSTANTIATE_TEST_SUITE_P(
    Cache, ReplacementRules,
    ::testing::Values(
        RuleCase{"ForeverStays", Meta("forever"), Meta("forever"), false, false},
        RuleCase{"HigherPriorityWins", Meta("every_time", 1), Meta("forever", 2), false, true},
        RuleCase{"LowerPriorityNeverEvenEveryTime", Meta("forever", 2), Meta("every_time", 1), false, false},
        RuleCase{"EveryTimeAlways", Meta("every_time"), Meta("every_time"), false, true},
        RuleCase{"ConcreteVersionForRunningVersion", Meta("every_time"), Meta("concrete_version", 0, "1.2.3.9"), false, true},
        RuleCase{"ConcreteVersionForOtherVersion", Meta("forever"), Meta("concrete_version", 0, "1.2.4"), false, false},
        RuleCase{"SingleVersionOverForeverAtOnce", Meta("forever"), Meta("single_version"), false, true},
        RuleCase{"SingleVersionOverSingleOnlyWhenNew", Meta("single_version"), Meta("single_version"), false, false},
        RuleCase{"SingleVersionOverSingleOnNewVersion", Meta("single_version"), Meta("single_version"), true, true},
        RuleCase{"UnknownCachedTypeGivesWay", Meta("weird"), Meta("forever"), false, true},
        RuleCase{"UnknownFetchedTypeReplacesNothing", Meta("forever"), Meta("weird"), false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The nested object puts a closing brace before the end of the meta data, so stopping at the first
// brace would cut it short.
TEST(MetaExtractor, SplitsMetaWrittenAheadOfTheValue) {
  const Config config = MetaExtractor().SplitConfig(
      R"(_meta:{"type": "every_time", "priority": 2, "abTestName": "t", "x": {"nested": 1}} [1, 2])");
  EXPECT_EQ(config.meta.type, "every_time");
  EXPECT_EQ(config.meta.priority, 2);
  EXPECT_EQ(config.meta.abTestName, "t");
  // Compared as parsed JSON, so the space left between meta data and value does not matter.
  EXPECT_EQ(nlohmann::json::parse(config.value), nlohmann::json::parse("[1, 2]"));

  const Config plain = MetaExtractor().SplitConfig(R"({"a": 1})");
  EXPECT_EQ(plain.meta.type, "forever");
  EXPECT_EQ(plain.value, R"({"a": 1})");
  // Both a bare marker and an object that is never closed must throw.
  EXPECT_THROW(MetaExtractor().SplitConfig("_meta"), std::runtime_error);
  EXPECT_THROW(MetaExtractor().SplitConfig("_meta:{\"type\": 1"), std::runtime_error);
}

TEST(MetaExtractor, RefusesAPriorityThatIsNoWhole32BitNumber) {
  // A whole number written as a fraction is accepted, and so is the lowest 32-bit value.
  EXPECT_EQ(MetaExtractor().SplitConfig(R"(_meta:{"priority": 7.0}[1])").meta.priority, 7);
  EXPECT_EQ(MetaExtractor().SplitConfig(R"(_meta:{"priority": -2147483648}[1])").meta.priority, -2147483648);
  // 1e300 was converted with an undefined result (found by fuzzing the remote configuration's answer).
  for (const char* priority : {"1e300", "2.5", "5000000000", "2147483648", "-1e10", "\"1\""}) {
    // 2147483648 is one past the highest 32-bit value, -1e10 is whole but too low, and the last
    // entry is a string rather than a number.
    EXPECT_ANY_THROW(MetaExtractor().SplitConfig("_meta:{\"priority\": " + std::string(priority) + "}[1]"))
        << priority;
  }
}

// A provider answering from a table the test changes.
class TableProvider : public IConfigProvider {
 public:
  // Throws for an absent key, which the cache must turn into a logged failure.
  std::string GetConfigOf(std::string_view key) override {
    const auto found = values.find(std::string(key));
    if (found == values.end()) throw MissingConfigKeyError("no " + std::string(key));
    return found->second;
  }
  // The added prefix keeps the two kinds of request apart in one table: asking for "level_" reads
  // "multi:level_".
  std::string GetMultiConfigOf(std::string_view prefix) override { return GetConfigOf("multi:" + std::string(prefix)); }
  std::map<std::string, std::string> values;
};

class ConfigCacheTest : public ::testing::Test {
 protected:
  // Each call gives a cache with no entries and no refused keys, but with the fixture's one
  // provider. Initialize is needed because GetOrUpdateConfig throws without a rule chain.
  std::shared_ptr<ConfigCache> MakeCache(bool newVersion = false) {
    auto cache = std::make_shared<ConfigCache>(std::make_shared<MetaExtractor>(),
                                               std::make_shared<FixedVersion>(AppVersion{1, 0, 0}, newVersion));
    cache->SetProvider(provider_);
    cache->Initialize();
    return cache;
  }

  std::shared_ptr<TableProvider> provider_ = std::make_shared<TableProvider>();
};

TEST_F(ConfigCacheTest, KeepsThePlayersValueUntilTheRulesLetANewOneIn) {
  auto cache = MakeCache();
  provider_->values["rank"] = "[1]";
  EXPECT_EQ(cache->GetConfigOf("rank"), "[1]");
  provider_->values["rank"] = "[2]";
  EXPECT_EQ(cache->GetConfigOf("rank"), "[1]");  // no meta: forever
  provider_->values["rank"] = R"(_meta:{"priority": 1}[3])";
  // Priority 1 beats the 0 of the cached entry, so [3] replaces [1].
  EXPECT_EQ(cache->GetConfigOf("rank"), "[3]");
  provider_->values["multi:level_"] = "[4]";
  EXPECT_EQ(cache->GetMultiConfigOf("level_"), "[4]");
  EXPECT_THROW(cache->GetConfigOf("Rank"), MissingConfigKeyError);  // letter case counts in the cache
  // The entries are "rank" and "level_"; the failed request for "Rank" adds none.
  EXPECT_EQ(cache->Deserialize().configs.size(), 2u);
}

// A refused value must not lock the player on it at the next launch: the cache drops it and, for the rest
// of the launch, does not take the key again (the refresh after a late fetch asks once more).
TEST_F(ConfigCacheTest, AForgottenKeyLeavesTheCacheAndIsNotCachedAgainThisLaunch) {
  auto cache = MakeCache();
  CacheSave saved;
  saved.configs["levels_order"] = Config{{}, "[\"bad\"]"};
  // Stands in for a load: the map now holds a value from an earlier launch.
  cache->Serialize(saved);
  provider_->values["levels_order"] = "[\"good\"]";
  EXPECT_EQ(cache->GetConfigOf("levels_order"), "[\"bad\"]");  // the cached forever value wins
  cache->Forget("levels_order");
  EXPECT_EQ(cache->Deserialize().configs.count("levels_order"), 0u);
  // With the entry gone the provider's value is served, yet the count below stays 0.
  EXPECT_EQ(cache->GetOrUpdateConfig("levels_order", false), "[\"good\"]");
  EXPECT_EQ(cache->Deserialize().configs.count("levels_order"), 0u);

  // The new cache has an empty refused set, so the key is fetched and stored again.
  auto nextLaunch = MakeCache();
  nextLaunch->Serialize(cache->Deserialize());
  EXPECT_EQ(nextLaunch->GetConfigOf("levels_order"), "[\"good\"]");
  EXPECT_EQ(nextLaunch->Deserialize().configs.count("levels_order"), 1u);
}

TEST_F(ConfigCacheTest, ProviderAndMetaFailuresStayInside) {
  // Created before the calls below so that it catches what they log.
  engine::testing::LogCapture errors;
  auto cache = MakeCache();
  provider_->values["broken"] = "_meta";
  EXPECT_EQ(cache->GetConfigOf("broken"), "_meta");
  // Uses GetConfig, which answers with none; GetConfigOf would throw for the same key.
  EXPECT_FALSE(cache->GetConfig("absent", false).has_value());
  // Matched by its start, since the message goes on with advice and the text itself.
  EXPECT_THAT(errors.Lines(), Contains(HasSubstr("Failed to parse config with key: broken.")));
  EXPECT_THAT(errors.Lines(), Contains("Failed to fetch config from provider: absent"));
}

class CacheFileTest : public ConfigCacheTest {
 protected:
  // Drives frames until the load is done, because the task resumes on the main thread before it
  // fills the cache.
  std::shared_ptr<ConfigCache> LoadCache(bool newVersion = false) {
    auto cache = MakeCache(newVersion);
    CacheSaver saver(cache, worker_);
    engine::Task<void> load = saver.Load();
    EXPECT_TRUE(driver_.RunUntil([&] { return load.IsDone(); }));
    load.Result();
    return cache;
  }
  // Returns the saver's own answer, so a test can tell a failed write from a finished one.
  bool Save(const std::shared_ptr<IConfigCache>& cache) {
    CacheSaver saver(cache, worker_);
    engine::Task<bool> save = saver.Save();
    EXPECT_TRUE(driver_.RunUntil([&] { return save.IsDone(); }));
    return save.Result();
  }

  engine::testing::FrameDriver driver_;
  engine::testing::TempDir folder_;
  // Built from folder_, so it has to be declared after it.
  std::shared_ptr<CacheIoWorker> worker_ = std::make_shared<CacheIoWorker>(folder_ / "cache.dat");
};

// The value holds characters of two, three and four UTF-8 bytes; the last needs a surrogate pair
// in UTF-16.
TEST_F(CacheFileTest, IsReadBackAcrossARestart) {
  provider_->values["wallet_defaults"] = R"(_meta:{"type": "single_version", "abTestName": "ab", "abVariant": "b"}{"c": "é✓𝄞"})";
  auto first = LoadCache();
  EXPECT_EQ(first->GetConfigOf("wallet_defaults"), R"({"c": "é✓𝄞"})");
  ASSERT_TRUE(Save(first));

  const engine::Bytes bytes = engine::files::ReadAllBytes(folder_ / "cache.dat");
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes[0], '{');  // UTF-16LE without a byte-order mark
  EXPECT_EQ(bytes[1], 0);
  // The ordered JSON type keeps the members as written, so the dump below also checks their order
  // and that an absent appVersion is written as null.
  const nlohmann::ordered_json json = nlohmann::ordered_json::parse(DecodeUtf16(bytes));
  const auto& meta = json["configs"]["wallet_defaults"]["meta"];
  EXPECT_EQ(meta.dump(), R"({"type":"single_version","priority":0,"appVersion":null,"abTestName":"ab","abVariant":"b"})");

  // The new text has no meta data and so counts as forever with priority 0, which does not replace
  // the saved single_version entry.
  provider_->values["wallet_defaults"] = R"({"c": "new"})";
  auto second = LoadCache();
  EXPECT_EQ(second->GetConfigOf("wallet_defaults"), R"({"c": "é✓𝄞"})");
  ASSERT_TRUE(Save(second));
  // The second save finds a file already there, leaves a backup beside it and no temporary file.
  EXPECT_TRUE(engine::files::Exists(folder_ / "cache.dat.bak"));
  EXPECT_FALSE(engine::files::Exists(folder_ / "cache.dat.tmp"));
}

// 0xFF 0xFE is the little-endian UTF-16 mark, which must be skipped. The entry has no meta member
// and gets the default type.
TEST_F(CacheFileTest, ReadsAByteOrderMarkAndMissingMembers) {
  engine::Bytes bytes = {0xFF, 0xFE};
  const engine::Bytes text = EncodeUtf16Le(R"({"configs": {"k": {"value": "[1]"}}})");
  bytes.insert(bytes.end(), text.begin(), text.end());
  engine::files::WriteAllBytes(folder_ / "cache.dat", bytes);
  // The map is inspected without asking for a key, so nothing here can come from the provider.
  const CacheSave save = LoadCache()->Deserialize();
  ASSERT_EQ(save.configs.count("k"), 1u);
  EXPECT_EQ(save.configs.at("k").value, "[1]");
  EXPECT_EQ(save.configs.at("k").meta.type, "forever");
}

TEST_F(CacheFileTest, AnUnusableFileIsKeptAsideAndTheCacheStartsEmpty) {
  // Three kinds of damage: an odd byte count that ends inside a UTF-16 unit, well-formed UTF-16
  // with unclosed JSON, and a single byte. The explicit lengths keep the zero bytes, at which a
  // plain literal would end.
  for (const std::string& content : {std::string("{\0", 2) + "x", std::string("[\0", 2), std::string("\x01", 1)}) {
    engine::testing::LogCapture errors;
    engine::files::WriteAllBytes(folder_ / "cache.dat", content);
    EXPECT_TRUE(LoadCache()->Deserialize().configs.empty());
    EXPECT_FALSE(engine::files::Exists(folder_ / "cache.dat"));
    EXPECT_THAT(errors.Lines(), Contains(HasSubstr("is unusable and was kept aside")));
  }
  // The third round's file gets a number of its own instead of taking an earlier one's name.
  EXPECT_TRUE(engine::files::Exists(folder_ / "cache.dat.corrupt-3"));
}

TEST(VersionProvider, SeesANewVersionOnceAndStoresTheRunningOne) {
  engine::testing::TempDir folder;
  // Declared before the store, which is constructed with it, so it is destroyed after the store.
  engine::AsyncFileWriter writer;
  engine::PreferencesStore store(folder / "preferences.json", writer);
  // Each call builds a new provider over the same store, as a restart would.
  const auto launch = [&](std::string version) {
    VersionProvider provider(std::move(version), store);
    provider.Initialize();
    return provider.IsNewVersion();
  };
  EXPECT_TRUE(launch("1.2.3"));  // nothing stored yet
  EXPECT_EQ(store.GetString("_version"), "1.2.3");
  EXPECT_FALSE(launch("1.2.3"));
  // Parts compare as numbers: 10 is above 2, although as text "1.10" sorts before "1.2.3".
  EXPECT_TRUE(launch("1.10"));
  EXPECT_FALSE(launch("1.9.9"));  // older: not new
  EXPECT_EQ(store.GetString("_version"), "1.9.9");

  // A part that is no number becomes 0, a fourth part is dropped, and missing parts are 0.
  EXPECT_EQ(ParseAppVersion("2.x.7.4"), (AppVersion{2, 0, 7}));
  EXPECT_EQ(ParseAppVersion(""), (AppVersion{0, 0, 0}));
}

}  // namespace
}  // namespace Corvath::Configs
