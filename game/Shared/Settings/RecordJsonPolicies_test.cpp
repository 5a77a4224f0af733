/*
 * Feeds the same JSON texts to three probe records, one for each record macro, and compares the
 * results as short strings. Each probe has the same two members and starting values, so a
 * difference within a row comes from the macro and its Json type alone. A last test looks at the
 * message of a save error and at how a save record is written.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/configs/ConfigJson.h"
#include "framework/saves/SaveJson.h"
#include "game/Shared/Settings/SettingsJson.h"

// The three kinds of record read the same members their own way: a configuration record, a save record
// and a settings asset, each with a whole number and an optional one that starts set.
namespace Game {
namespace {

struct ConfigProbe {
  int count = 1;
  // Starting at 7 keeps two outcomes apart: a member left alone reads as "7", one emptied by null
  // as "-".
  std::optional<int> extra = 7;
};
MORDANE_CONFIG_RECORD(ConfigProbe, count, extra)

struct SaveProbe {
  int count = 1;
  std::optional<int> extra = 7;
};
CORVATH_SAVE_FIELDS(SaveProbe, count, extra)

struct SettingsProbe {
  int count = 1;
  std::optional<int> extra = 7;
};
MORDANE_SETTINGS_RECORD(SettingsProbe, count, extra)

// "count/extra" as read ("-" for an empty extra), or "error".
template <class Probe, class Json>
std::string Read(const std::string& text) {
  // Parsing and conversion share the try, so malformed text in a row would also read as "error".
  try {
    const auto probe = Json::parse(text).template get<Probe>();
    return std::to_string(probe.count) + "/" + (probe.extra ? std::to_string(*probe.extra) : "-");
  } catch (const std::exception&) {
    return "error";
  }
}

struct PolicyRow {
  const char* difference;
  const char* text;
  const char* config;
  const char* save;
  const char* settings;
};

TEST(RecordJsonPoliciesTest, EachKindOfRecordReadsItsMembersItsOwnWay) {
  // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits, the same as the starting count; "error"
  // shows that it is refused and not wrapped.
  const std::vector<PolicyRow> rows{
      {"a member under its own name", R"({"count": 2, "extra": 3})", "2/3", "2/3", "2/3"},
      {"a missing member keeps its value", "{}", "1/7", "1/7", "1/7"},
      {"a name in other letter case", R"({"Count": 2})", "2/7", "1/7", "1/7"},
      {"null for an optional member", R"({"extra": null})", "1/-", "1/7", "1/7"},
      {"a fraction for a whole number", R"({"count": 2.9})", "2/7", "error", "2/7"},
      {"a number outside the member's type", R"({"count": 1e300})", "error", "error", "error"},
      {"a number outside the member's type, whole", R"({"count": 4294967297})", "error", "error", "error"},
      {"a record that is no object", "5", "1/7", "error", "1/7"},
  };
  for (const PolicyRow& row : rows) {
    SCOPED_TRACE(std::string(row.difference) + ": " + row.text);
    EXPECT_EQ((Read<ConfigProbe, nlohmann::json>(row.text)), row.config);
    EXPECT_EQ((Read<SaveProbe, Corvath::Saves::Json>(row.text)), row.save);
    EXPECT_EQ((Read<SettingsProbe, nlohmann::json>(row.text)), row.settings);
  }
}

TEST(RecordJsonPoliciesTest, SaveErrorsNameTheMemberAndAbsentValuesAreNotWritten) {
  try {
    Corvath::Saves::Json::parse(R"({"count": "two"})").get<SaveProbe>();
    ADD_FAILURE() << "a text was read as a number";
  } catch (const Corvath::Saves::SaveFormatError& error) {
    EXPECT_EQ(std::string(error.what()).rfind("\"count\": ", 0), 0u) << error.what();
  }
  // Read back, this text gives 3/7 and not 3/-, because a missing member keeps its starting value.
  EXPECT_EQ(Corvath::Saves::Json(SaveProbe{3, std::nullopt}).dump(), R"({"count":3})");
  EXPECT_EQ(Corvath::Saves::Json(SaveProbe{}).dump(), R"({"count":1,"extra":7})");
}

}  // namespace
}  // namespace Game
