/*
 * Checks the order in which conversion steps run and which of them are skipped, using steps that
 * write their own name into the document.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/saves/SaveConverter.h"

namespace Corvath::Saves {
namespace {

// Records the order steps run in.
class NamedStep final : public IncrementalSaveConverter {
 public:
  NamedStep(std::string name, int goal) : name_(std::move(name)), goal_(goal) {}
  bool CanConvertFromVersion(int version) const override { return version < goal_; }
  int GoalVersion() const override { return goal_; }
  std::string Name() const override { return name_; }

 protected:
  // The first push_back turns the missing "steps" member into an array, so a document no step
  // touched has none.
  void ConvertInternal(Json& document) const override { document["steps"].push_back(name_); }

 private:
  std::string name_;
  int goal_;
};

Json Versioned(int version) {
  Json document = Json::object();
  document["header"] = {{"saveDate", "2024-05-01T10:00:00.000Z"}, {"serializationVersion", version}};
  return document;
}

TEST(SaveConverterTest, StepsRunByGoalVersionThenInTheOrderAddedEachSeeingTheLastVersion) {
  SaveConverter converter;
  converter.AddConverter(std::make_shared<NamedStep>("to 9 (a)", 9));
  converter.AddConverter(std::make_shared<NamedStep>("to 8", 8));
  converter.AddConverter(std::make_shared<NamedStep>("to 9 (b)", 9));  // sees 9 already: does not apply
  converter.AddConverter(std::make_shared<NamedStep>("to 10", 10));
  const auto converted = converter.ConvertToLatest(Versioned(7));
  // From version 7, "to 8" sets 8 and "to 9 (a)" sets 9; "to 9 (b)" then fails 9 < 9, and "to 10"
  // still applies.
  EXPECT_EQ((*converted)["steps"], Json::parse(R"j(["to 8", "to 9 (a)", "to 10"])j"));
  // The version went in as a number and comes back as text.
  EXPECT_EQ((*converted)["header"]["serializationVersion"], "10");

  // Without a header there is no version to compare, so the document comes back unchanged.
  Json headless = Json::parse(R"({"LevelSave":{}})");
  EXPECT_EQ(converter.ConvertToLatest(headless), headless);
  EXPECT_EQ(converter.ConvertToLatest(std::nullopt), std::nullopt);
}

TEST(SaveConverterTest, SavesBelowTheMinimumLoseEverythingAndNothingElseApplies) {
  SaveConverter converter;
  converter.AddConverter(std::make_shared<DropOlderSavesConverter>(8));
  converter.AddConverter(std::make_shared<NamedStep>("to 10", 10));
  Json old = Versioned(7);
  old["LevelSave"] = {{"level", 3}};
  // Version 7 is below 8, so the document is emptied, header included. "to 10" then finds no
  // version and adds no "steps".
  EXPECT_EQ(converter.ConvertToLatest(old), Json::object());
}

}  // namespace
}  // namespace Corvath::Saves
