/*
 * Pins the exact Base64 and JSON output, since stored records are read by key and decoded from
 * these strings.
 */
#include "framework/Shared/Reporting/ReportData.h"

#include <gtest/gtest.h>

namespace VelloricGames::Reporting {
namespace {

engine::Bytes BytesOf(std::string_view text) { return engine::Bytes(text.begin(), text.end()); }

TEST(ReportDataTest, Base64IsPaddedStandardAlphabet) {
  EXPECT_EQ(ToBase64({}), "");
  EXPECT_EQ(ToBase64(BytesOf("f")), "Zg==");
  EXPECT_EQ(ToBase64(BytesOf("fo")), "Zm8=");
  EXPECT_EQ(ToBase64(BytesOf("foo")), "Zm9v");
  EXPECT_EQ(ToBase64(BytesOf("foob")), "Zm9vYg==");
  // The bits split into 62, 63, 63, 62, which reaches the two symbols where the URL-safe alphabet
  // differs.
  EXPECT_EQ(ToBase64({0xfb, 0xff, 0xfe}), "+//+");
}

TEST(ReportDataTest, GoldenRecordsAreCompactWithTheKeysInFieldOrder) {
  BugReportData bug;
  bug.Description = "It \"froze\"\nПривет";
  bug.DeviceId = "ab-c";
  bug.Device = "x86_64";
  bug.OS = std::nullopt;
  bug.AppVersion = "1.0.0";
  bug.Level = 7;
  // Two bytes holding zero and 0xff: the indexes 0, 15 and 60 plus one pad give "AP8=".
  bug.Save = {0x00, 0xff};
  bug.Logs = BytesOf("log");
  bug.Screenshot = {};
  EXPECT_EQ(ToJson(bug),
            R"({"Description":"It \"froze\"\nПривет","DeviceId":"ab-c","Device":"x86_64","OS":null,)"
            R"("AppVersion":"1.0.0","Level":7,"Save":"AP8=","Logs":"bG9n","Screenshot":""})");
  // The overload follows the static type, so the same object seen as its base loses the three
  // binary fields.
  const FeedbackReportData& feedback = bug;
  EXPECT_EQ(ToJson(feedback),
            R"({"Description":"It \"froze\"\nПривет","DeviceId":"ab-c","Device":"x86_64","OS":null,)"
            R"("AppVersion":"1.0.0","Level":7})");
}

}  // namespace
}  // namespace VelloricGames::Reporting
