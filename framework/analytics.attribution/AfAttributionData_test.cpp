/*
 * Checks FromJson against three kinds of input: values in their accepted forms, single fields that
 * cannot be read, and text that is no JSON object. The first case also pins the exact line
 * ToString builds.
 */
#include "framework/analytics.attribution/AfAttributionData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"

namespace Corvath::Analytics {
namespace {

using ::testing::HasSubstr;

TEST(AfAttributionDataTest, ValuesAreReadAsJsonValuesOrAsTextHoldingThem) {
  // Mixes both forms on purpose: cost_cents_USD and ts are numbers held in text, orig_cost is a
  // plain number, and campaign_id is a number read into a text field.
  const auto data = AfAttributionData::FromJson(R"({
    "click_time": "2026-12-01 10:20:30.123", "install_time": "2026-12-01T10:25:00",
    "af_status": "Non-organic", "cost_cents_USD": "12.5", "is_first_launch": "true", "campaign": "c",
    "campaign_id": 42, "media_source": "m", "ts": "1764584430", "orig_cost": 0.25, "af_cpi": "0.1"})");
  ASSERT_TRUE(data.ClickTime);
  EXPECT_EQ(data.ClickTime->ToString(), "12/01/2026 10:20:30");
  EXPECT_EQ(data.InstallTime->ToString(), "12/01/2026 10:25:00");
  EXPECT_EQ(data.CostCentsUsd, 12.5f);
  EXPECT_TRUE(data.IsFirstLaunch);
  EXPECT_EQ(data.CampaignID, "42");
  EXPECT_EQ(data.Timestamp, 1764584430);
  EXPECT_EQ(data.OrigCost, 0.25f);
  EXPECT_EQ(data.ToString(),
            "ClickTime: 12/01/2026 10:20:30, InstallTime: 12/01/2026 10:25:00, AfStatus: Non-organic, ClickId: , "
            "CostCentsUsd: 12.5, IsFirstLaunch: True, AfR: , Campaign: c, MediaSource: m, Timestamp: 1764584430, "
            "AfClickLookback: , OrigCost: 0.25");
}

// One field in another form is logged and left out; the other fields are still read.
TEST(AfAttributionDataTest, AFieldThatCannotBeReadIsLoggedAndLeftAbsent) {
  engine::testing::LogCapture warnings(engine::LogLevel::Warning);
  const auto data = AfAttributionData::FromJson(
      R"({"click_time": "01/12/2026 10:20", "cost_cents_USD": "cheap", "is_first_launch": "maybe", "campaign": "c"})");
  EXPECT_FALSE(data.ClickTime);
  EXPECT_FALSE(data.CostCentsUsd);
  // This flag isn't optional, so after a failed read it shows its default of false.
  EXPECT_FALSE(data.IsFirstLaunch);
  EXPECT_EQ(data.Campaign, "c");
  ASSERT_EQ(warnings.Lines().size(), 3u);
  // Warnings follow the order of the reads in FromJson, where click_time comes first, not the
  // order of keys in the JSON.
  EXPECT_THAT(warnings.Lines()[0], HasSubstr("'click_time'"));
}

TEST(AfAttributionDataTest, TextThatIsNotAnObjectFails) {
  // The first text fails in the parser, the second in FromJson's own object check.
  EXPECT_ANY_THROW(AfAttributionData::FromJson("not json"));
  EXPECT_ANY_THROW(AfAttributionData::FromJson("[1]"));
}

}  // namespace
}  // namespace Corvath::Analytics
