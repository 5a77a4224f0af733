/*
 * Runs ConfigTypeFiller with the real parser, applier and registry, and replaces only the two
 * sources with tables. A fixture's Fill builds the sources, finds the registered class's object
 * through ConfigsStorage and fills it; the test then reads the object, the keys the primary was
 * asked for or told to forget, and the captured log lines. The recording post-processors write
 * through the processedOrder pointer, which has to be set before a fill. The last test covers the
 * registry and ConfigurableProvider without a filler.
 */
#include "framework/configs/ConfigTypeFiller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/async/testing/LogCapture.h"
#include "framework/configs/AutoConfigurableRegistry.h"
#include "framework/configs/ConfigErrors.h"
#include "framework/configs/ConfigsStorage.h"
#include "framework/configs/ConfigurableProvider.h"

namespace Corvath::Configs {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The numbers are part of the tests: one reads the shape from the JSON number 1 and expects
// Square, another from its name.
enum class Shape { Circle = 0, Square = 1 };

}  // namespace
}  // namespace Corvath::Configs

// Stands at global scope with fully qualified names, which is why the namespaces are closed above
// and opened again below.
MORDANE_ENUM_NAMES(Corvath::Configs::Shape, {Corvath::Configs::Shape::Circle, "Circle"},
                   {Corvath::Configs::Shape::Square, "Square"});

namespace Corvath::Configs {
namespace {

struct Reward {
  int coins = 7;
  Shape shape = Shape::Circle;
  std::string title = "none";
};
MORDANE_CONFIG_RECORD(Reward, coins, shape, title)

std::vector<std::string>* processedOrder = nullptr;

// The number is not used in the body; it makes each instantiation a type of its own, so two
// properties can name different post-processors. Process needs processedOrder to be set.
template <int N>
struct RecordingPostProcessor : IConfigPostProcessor {
  void Process(ConfigObject&, const ConfigPropertyDescriptor& property) override {
    processedOrder->push_back(property.name);
  }
};
struct FailingPostProcessor : IConfigPostProcessor {
  void Process(ConfigObject&, const ConfigPropertyDescriptor&) override { throw std::runtime_error("post failed"); }
};

// Every default differs from the texts the tests feed, so a property that was filled can be told
// from one that kept its value.
struct TestConfig : IPostProcessable {
  Reward reward;
  std::optional<Reward> maybe = Reward{};
  std::vector<int> levels{9};
  int plain = 3;
  int missing = 5;
  int postProcessCalls = 0;

  static void DescribeConfig(ConfigDescriber<TestConfig>& config) {
    // With the default priority of 1 for "reward" and "plain", post-processing runs levels,
    // missing, reward, plain, maybe.
    config.Json("reward", &TestConfig::reward, {.key = "Reward_Key"})
        .Json("maybe", &TestConfig::maybe, {.key = "maybe_key", .priority = 0})
        .Json("levels", &TestConfig::levels,
              {.key = "level_", .isMultiConfig = true, .priority = 5,
               .postProcessor = PostProcessorType::Of<RecordingPostProcessor<1>>()})
        .Json("plain", &TestConfig::plain, {.postProcessor = PostProcessorType::Of<FailingPostProcessor>()})
        .Json("missing", &TestConfig::missing, {.key = "nowhere", .priority = 5,
                                                .postProcessor = PostProcessorType::Of<RecordingPostProcessor<2>>()});
  }
  // Counted rather than flagged, so that a second call in one fill would show.
  void PostProcess() override { ++postProcessCalls; }
};

// Answers from a table; keys as given; missing ones throw MissingConfigKeyError.
class TableProvider : public IConfigProvider {
 public:
  explicit TableProvider(std::map<std::string, std::string> values) : values_(std::move(values)) {}
  std::string GetConfigOf(std::string_view key) override { return Find(std::string(key)); }
  // Merged keys are stored under "multi:" plus the prefix, so a test can see which of the two
  // lookups was used.
  std::string GetMultiConfigOf(std::string_view prefix) override { return Find("multi:" + std::string(prefix)); }
  // Only notes the key; the table still holds its value and would give it again.
  void Forget(std::string_view key) override { forgotten.emplace_back(key); }
  std::vector<std::string> asked;
  std::vector<std::string> forgotten;

 private:
  std::string Find(const std::string& key) {
    // Noted before the lookup, so keys that turn out to be missing are listed too.
    asked.push_back(key);
    const auto found = values_.find(key);
    if (found == values_.end()) throw MissingConfigKeyError("no " + key);
    return found->second;
  }
  std::map<std::string, std::string> values_;
};

class ConfigTypeFillerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    processedOrder = &order_;
    registry_.Register<TestConfig>();
  }
  // The list belongs to the fixture and dies with it, so the global pointer must not outlive the
  // test.
  void TearDown() override { processedOrder = nullptr; }

  // The reference leads to the object held in objects_, so it is good until the next Fill replaces
  // that list. Both providers stay in members, which lets a test read what they were asked.
  TestConfig& Fill(std::map<std::string, std::string> primary, std::map<std::string, std::string> secondary = {}) {
    primary_ = std::make_shared<TableProvider>(std::move(primary));
    secondary_ = std::make_shared<TableProvider>(std::move(secondary));
    auto applier = std::make_shared<BackedUpConfigApplier>(primary_, secondary_, nullptr);
    ConfigTypeFiller filler(std::make_shared<ConfigPropertyFillerFactory>(applier, std::make_shared<Parser>()),
                            std::make_shared<PostProcessorsFactory>());
    objects_ = ConfigsStorage(registry_).FindConfigs();
    filler.Fill(objects_.front());
    return objects_.front().As<TestConfig>();
  }

  AutoConfigurableRegistry registry_;
  std::vector<ConfigObject> objects_;
  std::vector<std::string> order_;
  std::shared_ptr<TableProvider> primary_;
  std::shared_ptr<TableProvider> secondary_;
};

TEST_F(ConfigTypeFillerTest, FillsEachPropertyFromItsKeyWithTheReadingRules) {
  const TestConfig& config = Fill({{"Reward_Key", R"({"COINS": 40, "shape": "Square", "title": null, "extra": 1})"},
                                   {"maybe_key", "null"},
                                   {"multi:level_", "[1,2]"},
                                   {"plain", "12"}});
  EXPECT_EQ(config.reward.coins, 40);  // member names ignore letter case
  EXPECT_EQ(config.reward.shape, Shape::Square);
  EXPECT_EQ(config.reward.title, "none");  // null keeps the constructor's value
  EXPECT_FALSE(config.maybe.has_value());  // the text null empties the property
  EXPECT_THAT(config.levels, ElementsAre(1, 2));
  EXPECT_EQ(config.plain, 12);  // no key given: the property's name
  EXPECT_EQ(config.postProcessCalls, 1);
  // The order of asking is the order of declaration, whatever the priorities; "nowhere" is asked
  // although no source has it.
  EXPECT_THAT(primary_->asked, ElementsAre("Reward_Key", "maybe_key", "multi:level_", "plain", "nowhere"));
}

TEST_F(ConfigTypeFillerTest, BrokenPrimaryFallsBackAndMissingKeysKeepTheirValue) {
  engine::testing::LogCapture errors;
  // Reward_Key is broken in the primary and read from the secondary, and level_ exists only there.
  // For "plain" neither a string nor an array is an int, so both sources fail and the 3 stays.
  const TestConfig& config = Fill({{"Reward_Key", "{not json"}, {"plain", "\"text\""}},
                                  {{"Reward_Key", R"({"coins": 2, "shape": 1})"}, {"multi:level_", "[4]"}, {"plain", "[1]"}});
  EXPECT_EQ(config.reward.coins, 2);
  EXPECT_EQ(config.reward.shape, Shape::Square);
  EXPECT_THAT(config.levels, ElementsAre(4));
  EXPECT_EQ(config.plain, 3);
  EXPECT_EQ(config.missing, 5);
  EXPECT_EQ(config.postProcessCalls, 1);
  const std::vector<std::string> lines = errors.Lines();
  const auto has = [&](const std::string& text) {
    // Matches the start of a line only, since the cause may follow the message.
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) == 0; });
  };
  EXPECT_TRUE(has("Exception while applying primary config values for key Reward_Key, mc: False:\r\n"));
  EXPECT_TRUE(has("Exception while applying secondary (!!!) config values for key nowhere, mc: False:\r\n"));
  EXPECT_TRUE(has("No such key in ConfigFetcher: nowhere. The property will be unassigned."));
  EXPECT_TRUE(has("Failed to fill property with key \"plain\". The property will be unassigned."));
}

TEST_F(ConfigTypeFillerTest, PostProcessesByPriorityThenDeclarationAndSkipsFailures) {
  engine::testing::LogCapture errors;
  // Both sources are empty, so every property fails to fill, yet post-processing still visits them
  // all.
  Fill({});
  // "levels" and "missing" share priority 5 (declaration order); the default-priority "plain" fails.
  EXPECT_THAT(order_, ElementsAre("levels", "missing"));
  EXPECT_THAT(errors.Lines(), testing::Contains(HasSubstr("post failed")));
}

// A payout whose coins must not be negative and whose delay is held to ten seconds.
struct Payout {
  int coins = 1;
  int delay = 2;
};
MORDANE_CONFIG_RECORD(Payout, coins, delay)
void DescribeRanges(RangeChecker& check, Payout& payout) {
  // A refused number rejects the whole payout, while a clamped one is changed in place: -50 coins
  // bring in the default for both members, a delay of 99 just becomes 10.
  check.Refuse("coins", payout.coins, 0, 100);
  check.Clamp("delay", payout.delay, 0, 10);
}

// An order of ids that must name listed records (declared after it), and a ranged payout.
struct CheckedConfig {
  // The two defaults agree with each other, so a reset order passes its check as long as the
  // records contain "a".
  std::vector<std::string> order{"a"};
  std::vector<std::string> records{"a"};
  Payout payout;

  static void DescribeConfig(ConfigDescriber<CheckedConfig>& config) {
    config.Json("order", &CheckedConfig::order, {.key = "order"})
        .Checked([](CheckedConfig& checked, const ConfigCheckContext&) -> ConfigProblem {
          // Reads records, which is filled after order; this works only because the checks start
          // once every property has been filled.
          for (const std::string& id : checked.order) {
            if (std::find(checked.records.begin(), checked.records.end(), id) == checked.records.end()) {
              return "\"" + id + "\" is no record";
            }
          }
          return std::nullopt;
        })
        .Json("records", &CheckedConfig::records, {.key = "records"})
        .Json("payout", &CheckedConfig::payout, {.key = "payout"});
  }
};

class CheckedConfigTest : public ::testing::Test {
 protected:
  CheckedConfig& Fill(std::map<std::string, std::string> primary, std::map<std::string, std::string> secondary) {
    primary_ = std::make_shared<TableProvider>(std::move(primary));
    auto applier = std::make_shared<BackedUpConfigApplier>(
        primary_, std::make_shared<TableProvider>(std::move(secondary)), nullptr);
    ConfigTypeFiller filler(std::make_shared<ConfigPropertyFillerFactory>(applier, std::make_shared<Parser>()),
                            std::make_shared<PostProcessorsFactory>());
    // The registry belongs to the fixture, so this class is registered afresh for each test, and
    // front() is its object.
    registry_.Register<CheckedConfig>();
    objects_ = ConfigsStorage(registry_).FindConfigs();
    filler.Fill(objects_.front());
    return objects_.front().As<CheckedConfig>();
  }

  AutoConfigurableRegistry registry_;
  std::vector<ConfigObject> objects_;
  std::shared_ptr<TableProvider> primary_;
};

// The default order names "b", so it can be played only with records that list it.
const std::map<std::string, std::string> kDefaults = {
    {"order", R"(["a", "b"])"}, {"records", R"(["a", "b", "c"])"}, {"payout", R"({"coins": 5, "delay": 3})"}};

TEST_F(CheckedConfigTest, AValueThatCannotBePlayedIsRefusedByKeyForgottenByItsSourceAndTheDefaultServes) {
  engine::testing::LogCapture errors;
  // In the first pass "zzz" is not among the records a and b, and -50 is below 0, so both values
  // are replaced by their defaults. The second pass finds nothing to refuse and ends the checking.
  const CheckedConfig& config = Fill({{"order", R"(["a", "zzz"])"}, {"records", R"(["a", "b"])"},
                                      {"payout", R"({"coins": -50, "delay": 4})"}},
                                     kDefaults);
  EXPECT_THAT(config.order, ElementsAre("a", "b"));
  EXPECT_THAT(config.records, ElementsAre("a", "b"));  // played as it came
  EXPECT_EQ(config.payout.coins, 5);
  // The primary's delay of 4 was within range; it is gone because a refusal replaces the whole
  // value, not the one number.
  EXPECT_EQ(config.payout.delay, 3);
  // Declaration order again, and "records" is absent because its value was never refused.
  EXPECT_THAT(primary_->forgotten, ElementsAre("order", "payout"));
  EXPECT_THAT(errors.Lines(), testing::Contains(HasSubstr(
                                  "[Configs] The value of \"order\" is refused: \"zzz\" is no record. The packaged "
                                  "default serves.")));
  EXPECT_THAT(errors.Lines(), testing::Contains(HasSubstr(
                                  "[Configs] The value of \"payout\" is refused: coins -50 is outside 0 to 100")));
}

TEST_F(CheckedConfigTest, ARefusedDefaultLeavesANewObjectsValueAndAnOutOfRangeNumberIsClampedWithALine) {
  // The clamping line is logged as a warning, not an error, so the capture is given that level.
  engine::testing::LogCapture lines(engine::LogLevel::Warning);
  // The order takes three passes: "q" is refused and the secondary's "r" filled in, "r" is refused
  // and the property reset to "a", and the last pass skips it as settled. The payout is clamped in
  // the first pass, which does not count as a replacement.
  const CheckedConfig& config = Fill({{"order", R"(["q"])"}, {"records", R"(["a"])"}, {"payout", R"({"delay": 99})"}},
                                     {{"order", R"(["r"])"}});
  EXPECT_THAT(config.order, ElementsAre("a"));
  EXPECT_EQ(config.payout.delay, 10);
  // The text has no coins, so the member keeps the value it was constructed with.
  EXPECT_EQ(config.payout.coins, 1);
  EXPECT_THAT(lines.Lines(), testing::Contains(HasSubstr("[Configs] The packaged default of \"order\" is refused too")));
  EXPECT_THAT(lines.Lines(), testing::Contains(HasSubstr("\"payout\" delay 99 is outside 0 to 10; 10 is used")));
}

TEST(ConfigurableProvider, KeepsOneObjectPerClassAndHandsOutSnapshots) {
  AutoConfigurableRegistry registry;
  registry.Register<TestConfig>().Register<TestConfig>();
  // Stops the test here on a wrong count, since front() below needs a list that is not empty.
  ASSERT_EQ(registry.Classes().size(), 1u);
  ConfigurableProvider provider;
  const std::vector<ConfigObject> first = ConfigsStorage(registry).FindConfigs();
  provider.AddObjectToConfigure(first.front());
  // Taken between the two additions, so it would show whether a later one reaches a list already
  // handed out.
  const std::vector<ConfigObject> snapshot = provider.Configurables();
  // Adding for a class that is already held must leave the first object in place, which the
  // pointer comparison below confirms.
  provider.AddObjectToConfigure(ConfigsStorage(registry).FindConfigs().front());
  ASSERT_EQ(provider.Configurables().size(), 1u);
  EXPECT_EQ(provider.Configurables().front().Get(), first.front().Get());
  EXPECT_EQ(snapshot.size(), 1u);
}

}  // namespace
}  // namespace Corvath::Configs
