/*
 * Checks how ReadJson fills lists, maps, records and integers, mostly with a two-member
 * enumeration as the element. Enumerations come as names and as numbers, nested and as map keys.
 * Failures are told apart by exception type: std::invalid_argument for an unknown name,
 * std::out_of_range for a number its type cannot hold, and json::type_error for a value of the
 * wrong kind.
 */
#include "framework/configs/ConfigJson.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Corvath::Configs {
namespace {

enum class Stage { Alpha = 0, Beta = 1 };

}  // namespace
}  // namespace Corvath::Configs

// Stands outside the namespaces, hence the full names, and ahead of the first read: ReadJsonInto
// picks its enumeration branch at compile time.
MORDANE_ENUM_NAMES(Corvath::Configs::Stage, {Corvath::Configs::Stage::Alpha, "Alpha"},
                   {Corvath::Configs::Stage::Beta, "Beta"});

namespace Corvath::Configs {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;
using nlohmann::json;

struct Rollout {
  std::vector<Stage> stages;
  std::map<std::string, Stage> byCountry;
};
MORDANE_CONFIG_RECORD(Rollout, stages, byCountry)

TEST(ConfigJsonTest, ListsOfEnumerationsAreReadByNameAndByNumber) {
  EXPECT_THAT(ReadJson<std::vector<Stage>>(json::parse(R"(["Beta"])")), ElementsAre(Stage::Beta));
  EXPECT_THAT(ReadJson<std::vector<Stage>>(json::parse(R"([1, "Alpha", 0])")),
              ElementsAre(Stage::Beta, Stage::Alpha, Stage::Alpha));
  EXPECT_THAT(ReadJson<std::vector<std::vector<Stage>>>(json::parse(R"([["Beta"], [0]])")),
              ElementsAre(ElementsAre(Stage::Beta), ElementsAre(Stage::Alpha)));
  // An optional element takes null as an empty value, unlike the plain enumeration in the "[null]"
  // case below, which throws.
  EXPECT_THAT(ReadJson<std::vector<std::optional<Stage>>>(json::parse(R"([null, "Beta"])")),
              ElementsAre(std::nullopt, Stage::Beta));
}

TEST(ConfigJsonTest, MapsOfEnumerationsAreReadByNameAndByNumber) {
  EXPECT_THAT((ReadJson<std::map<std::string, Stage>>(json::parse(R"({"de": "Beta", "fr": 0})"))),
              ElementsAre(Pair("de", Stage::Beta), Pair("fr", Stage::Alpha)));
  EXPECT_THAT((ReadJson<std::unordered_map<std::string, std::vector<Stage>>>(json::parse(R"({"de": ["Beta", 0]})"))),
              UnorderedElementsAre(Pair("de", ElementsAre(Stage::Beta, Stage::Alpha))));
  // Keys name the enumeration too, or give its number as text.
  EXPECT_THAT((ReadJson<std::map<Stage, int>>(json::parse(R"({"Beta": 3, "0": 1})"))),
              ElementsAre(Pair(Stage::Alpha, 1), Pair(Stage::Beta, 3)));
}

TEST(ConfigJsonTest, RecordMembersHoldingEnumerationListsAndMaps) {
  // "Stages" finds the member stages in the second, case-ignoring match; "byCountry" matches
  // exactly.
  const auto rollout = ReadJson<Rollout>(json::parse(R"({"Stages": ["Beta", 0], "byCountry": {"de": "Alpha"}})"));
  EXPECT_THAT(rollout.stages, ElementsAre(Stage::Beta, Stage::Alpha));
  EXPECT_THAT(rollout.byCountry, ElementsAre(Pair("de", Stage::Alpha)));
}

TEST(ConfigJsonTest, UnknownNamesAndMissingElementsAreErrors) {
  EXPECT_THROW((ReadJson<std::map<Stage, int>>(json::parse(R"({"Gamma": 1})"))), std::invalid_argument);
  // A null element has no value to take; a value of the wrong kind is the JSON library's error.
  EXPECT_THROW(ReadJson<std::vector<Stage>>(json::parse("[null]")), json::type_error);
  EXPECT_THROW(ReadJson<std::vector<int>>(json::parse(R"({"a": 1})")), json::type_error);
  try {
    ReadJson<std::vector<Stage>>(json::parse(R"(["Gamma"])"));
    // Fails the test when nothing is thrown, since the catch block would then be skipped.
    ADD_FAILURE() << "an unknown name was read";
  } catch (const std::invalid_argument& error) {
    EXPECT_THAT(error.what(), HasSubstr("'Gamma'"));
  }
}

TEST(ConfigJsonTest, IntegersOutsideTheirTypeAreErrorsAndFractionsAreCut) {
  EXPECT_EQ(ReadJson<int>(json::parse("2.9")), 2);
  EXPECT_EQ(ReadJson<int>(json::parse("-2147483648")), -2147483648);
  EXPECT_EQ(ReadJson<std::vector<unsigned char>>(json::parse("[255, 0]")), (std::vector<unsigned char>{255, 0}));
  // 2147483648 is one above the largest int. In "3, 1e300" the good first element does not save
  // the list.
  for (const char* text : {"1e300", "2147483648", "-1e19", "3, 1e300"}) {
    EXPECT_THROW((ReadJson<std::vector<int>>(json::parse(std::string("[") + text + "]"))), std::out_of_range) << text;
  }
  // 4294967296 is 2^32, which would wrap to 0 and read as Alpha if it were cast without a range
  // check.
  EXPECT_THROW(ReadJson<Stage>(json::parse("4294967296")), std::out_of_range);
  EXPECT_THROW(ReadJson<int>(json::parse(R"("7")")), json::type_error);
}

}  // namespace
}  // namespace Corvath::Configs
