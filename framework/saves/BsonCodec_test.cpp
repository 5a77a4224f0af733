/*
 * Tests the BSON codec by round trip, against exact bytes and with damaged input, then the text
 * forms of date-times and time spans that it builds on. Damaged documents are made by altering one
 * valid encoding or by laying out the bytes by hand, which reaches values the encoder would not
 * write.
 */
#include <gtest/gtest.h>

#include <limits>

#include "framework/saves/BsonCodec.h"
#include "framework/saves/SaveFormatError.h"
#include "framework/saves/SaveTime.h"

namespace Corvath::Saves {
namespace {

TEST(BsonCodecTest, EveryValueKindRoundTripsInOrder) {
  // "big" exceeds an int32 and takes the int64 path; "notQuiteADate" has no milliseconds, so it
  // must come back as plain text.
  const Json document = Json::parse(R"({
    "z": "text", "a": 1, "big": 5000000000, "neg": -7, "pi": 3.5, "yes": true, "none": null,
    "when": "2024-05-01T12:30:00.250Z", "notQuiteADate": "2024-05-01T12:30:00Z",
    "inner": {"list": [1, "two", {"three": 3}], "empty": {}}
  })");
  const auto bytes = BsonCodec::Encode(document);
  EXPECT_EQ(BsonCodec::Decode(bytes), document);
  // Sorted names would put "a" first, so this shows that insertion order survives.
  EXPECT_EQ(BsonCodec::Decode(bytes).begin().key(), "z");
}

// The published encoding, byte for byte: an array's elements are named by their decimal index (past 9 too),
// and appending keeps what the buffer already held.
TEST(BsonCodecTest, WritesThePublishedBytesAfterWhatTheBufferHolds) {
  Json list = Json::array();
  for (int i = 0; i < 11; ++i) list.push_back(i == 10 ? Json("x") : Json(true));
  const Json document = {{"a", std::move(list)}};
  // The array takes 0x37 = 55 bytes: 4 for its length, 10 booleans of 4 bytes, 10 for the string
  // element and 1 closing zero. The root adds its length, the array's type and name and its own
  // zero: 4 + 3 + 55 + 1 = 63 = 0x3f.
  engine::Bytes expected = {0x3f, 0, 0, 0, 0x04, 'a', 0, 0x37, 0, 0, 0};
  for (int i = 0; i < 10; ++i) {
    for (std::uint8_t byte : {std::uint8_t{0x08}, static_cast<std::uint8_t>('0' + i), std::uint8_t{0}, std::uint8_t{1}}) {
      expected.push_back(byte);
    }
  }
  // The 2 counts 'x' and its zero; the last two zeros close the array and the root.
  for (const int byte : {0x02, int{'1'}, int{'0'}, 0, 2, 0, 0, 0, int{'x'}, 0, 0, 0}) {
    expected.push_back(static_cast<std::uint8_t>(byte));
  }
  EXPECT_EQ(BsonCodec::Encode(document), expected);

  engine::Bytes appended = {9, 8, 7};
  BsonCodec::EncodeInto(document, appended);
  expected.insert(expected.begin(), {9, 8, 7});
  EXPECT_EQ(appended, expected);
}

TEST(BsonCodecTest, RefusesWhatIsNoSingleWellFormedDocument) {
  const auto good = BsonCodec::Encode(Json::parse(R"({"a": "text", "b": {"c": 1}})"));
  auto truncated = good;
  truncated.resize(good.size() - 3);
  auto trailing = good;
  trailing.push_back(0);
  auto badLength = good;
  // The low byte of the root's length: it now claims 200 bytes where the document has 32.
  badLength[0] = 200;
  auto badType = good;
  // The first element's type byte, right after the four length bytes.
  badType[4] = 0x7F;
  for (const auto& bytes : {truncated, trailing, badLength, badType, engine::Bytes{1, 2}}) {
    EXPECT_THROW(BsonCodec::Decode(bytes), SaveFormatError);
  }
  EXPECT_THROW(BsonCodec::Encode(Json::array()), SaveFormatError);
  EXPECT_THROW(BsonCodec::Encode(Json{{"huge", 18446744073709551615ull}}), SaveFormatError);
}

// A document {"d": <BSON date-time of `milliseconds`>}.
engine::Bytes DateTimeDocument(std::int64_t milliseconds) {
  // 16 is 4 for the length, 1 for the type, 2 for the name, 8 for the value and 1 for the closing
  // zero.
  engine::Bytes bytes = {16, 0, 0, 0, 0x09, 'd', 0};
  for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(milliseconds) >> (8 * i)));
  bytes.push_back(0);
  return bytes;
}

TEST(BsonCodecTest, DateTimesOutsideTheSaveableYearsAreRefused) {
  using Limits = std::numeric_limits<std::int64_t>;
  // The last value is one millisecond past the latest time accepted below.
  for (const std::int64_t extreme : {Limits::max(), Limits::min(), Limits::min() + 1, std::int64_t{253402300800000}}) {
    EXPECT_THROW(BsonCodec::Decode(DateTimeDocument(extreme)), SaveFormatError) << extreme;
  }
  EXPECT_EQ(BsonCodec::Decode(DateTimeDocument(253402300799999))["d"], "9999-12-31T23:59:59.999Z");
  EXPECT_EQ(BsonCodec::Decode(DateTimeDocument(-62167219200000))["d"], "0000-01-01T00:00:00.000Z");
}

TEST(SaveTimeTest, DateTimesAndTimeSpansInTheirTextForms) {
  // The offset is subtracted, 23:59 becoming 22:29, and digits beyond the milliseconds are cut,
  // not rounded up.
  EXPECT_EQ(FormatUtcTime(ParseUtcTime("2024-02-29T23:59:59.9999999+01:30")), "2024-02-29T22:29:59.999Z");
  EXPECT_EQ(FormatUtcTime(ParseUtcTime("1970-01-01T00:00:00")), "1970-01-01T00:00:00.000Z");
  // In turn: a day February lacks, a space for the T, a point without digits, and hour 24.
  for (const char* bad : {"2024-02-30T00:00:00Z", "2024-01-01 00:00:00Z", "2024-01-01T00:00:00.Z", "2024-01-01T24:00:00Z"}) {
    EXPECT_THROW(ParseUtcTime(bad), std::invalid_argument) << bad;
  }
  EXPECT_TRUE(IsCanonicalUtcTime("2024-05-01T12:30:00.250Z"));
  EXPECT_FALSE(IsCanonicalUtcTime("2024-05-01T12:30:00.25Z"));

  // 90061 seconds are 86400 + 3600 + 60 + 1, hence one day and 01:01:01; a fraction is written
  // with seven digits.
  const std::pair<TimeSpan, const char*> spans[] = {
      {TimeSpan::zero(), "00:00:00"},
      {std::chrono::seconds(90061), "1.01:01:01"},
      {std::chrono::milliseconds(1500), "00:00:01.5000000"},
      {-std::chrono::minutes(2), "-00:02:00"},
  };
  for (const auto& [span, text] : spans) {
    EXPECT_EQ(FormatTimeSpan(span), text);
    EXPECT_EQ(ParseTimeSpan(text), span) << text;
  }
  EXPECT_EQ(ParseTimeSpan("00:00:00.5"), std::chrono::milliseconds(500));
  EXPECT_THROW(ParseTimeSpan("1:00:00"), std::invalid_argument);

  // Values a text can name but a date-time or a span cannot hold.
  EXPECT_THROW(FormatUtcTime(UtcTime::max()), std::invalid_argument);
  EXPECT_THROW(FormatUtcTime(UtcTime::min()), std::invalid_argument);
  // Taking off the one-minute offset would land before year 0000.
  EXPECT_THROW(ParseUtcTime("0000-01-01T00:00:00+00:01"), std::invalid_argument);
  EXPECT_THROW(ParseTimeSpan("99999999999999.00:00:00"), std::invalid_argument);
  EXPECT_THROW(ParseTimeSpan("10675199.23:59:59"), std::invalid_argument);
}

}  // namespace
}  // namespace Corvath::Saves
