/*
 * Fixes the exact wording of the debug-log platform. The first test captures the log to check
 * whole lines with their prefix and colour tags; the other two call the static text functions
 * directly and need no capture.
 */
#include "framework/analytics.debuglog/DebugLogAnalyticsPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"

namespace Corvath::Analytics {
namespace {

using ::testing::ElementsAre;

// One call per game-event overload. ElementsAre demands exactly four lines in call order, so an
// extra or missing line fails too.
TEST(DebugLogAnalyticsPlatformTest, EveryOperationWritesOneColouredLine) {
  DebugLogAnalyticsPlatform platform;
  engine::testing::LogCapture lines(engine::LogLevel::Info);
  platform.TrackGameEvent("x");
  platform.TrackGameEvent("x", "n", 3);
  platform.TrackGameEvent("x", "s", "t");
  // Mixes an integer and a bool to check that both are quoted as text, the bool as "True", and
  // that entries keep the order in which they were added.
  platform.TrackGameEvent("x", Parameters::Value().Add("level", 12).Add("won", true).Build());
  EXPECT_THAT(lines.Lines(), ElementsAre("Debug Analytics: <color=green>x</color>",
                                         "Debug Analytics: <color=green>x: 'n' = 3)</color>",
                                         "Debug Analytics: <color=green>x: 's' = 't'</color>",
                                         "Debug Analytics: <color=green>x: ('level' = '12','won' = 'True')</color>"));
}

TEST(DebugLogAnalyticsPlatformTest, MapTextsShowAbsentValuesAsEmptyAndAnEmptyMapAsEmptyParentheses) {
  // The key is present but its value is absent, so the entry must still appear, with empty quotes.
  EXPECT_EQ(DebugLogAnalyticsPlatform::EventText("x", Parameters::Value().Add("gone", std::monostate{}).Build()),
            "x: ('gone' = '')");
  EXPECT_EQ(DebugLogAnalyticsPlatform::EventText("x", ParameterMap{}), "x: ()");
}

TEST(DebugLogAnalyticsPlatformTest, BusinessEventsWithAndWithoutWhatWasBought) {
  // Decimal{99, 2} is 99 with two decimal places, hence "0.99" in the text.
  BusinessEvent bought{"USD", Decimal{99, 2}, SpendingInfo("iap", "no_ads"), "store", "receipt", "t-1"};
  EXPECT_EQ(DebugLogAnalyticsPlatform::EventText(bought),
            "Business event: 0.99 of USD, iap#no_ads (valid: True), transaction: t-1, receipt: receipt, cart: store");
  // Without purchase details only the "#" remains, and the validity is blank, neither "True" nor
  // "False". Decimal{5, 0} has no decimal places and prints as "5".
  BusinessEvent unknown{"USD", Decimal{5, 0}, std::nullopt, "", "", ""};
  EXPECT_EQ(DebugLogAnalyticsPlatform::EventText(unknown),
            "Business event: 5 of USD, # (valid: ), transaction: , receipt: , cart: ");
}

}  // namespace
}  // namespace Corvath::Analytics
