/*
 * Tests the reader mostly through a table of texts and the rows expected from them, with ReadAll
 * gathering the lazy sequence into a vector. Separate tests cover restarting the iteration and a
 * config with other marks.
 */
#include "framework/Shared/CsvReader/CsvReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Corvath::Shared {
namespace {

using ::testing::ElementsAre;
using Rows = std::vector<CsvRow>;

Rows ReadAll(std::string_view text, std::optional<CsvConfig> config = std::nullopt) {
  Rows rows;
  // The reader is a temporary that may go before the loop runs, because the sequence holds its own
  // copy of the config.
  for (const CsvRow& row : CsvReader(config).Read(text)) rows.push_back(row);
  return rows;
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct CsvCase {
  const char* name;
  std::string_view text;
  Rows expected;
};

class CsvReaderCases : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvReaderCases, ReadsRows) { EXPECT_EQ(ReadAll(GetParam().text), GetParam().expected); }

// In the case with delimiter, quote and line break, the first physical line holds three quotes, an
// odd count, so the next line is joined, making four; the "\r\n" between them comes out as "\n".
INSTANTIATE_TEST_SUITE_P(
    Cells, CsvReaderCases,
    ::testing::Values(
        CsvCase{"Plain", "a,b,c", {{"a", "b", "c"}}},
        CsvCase{"EmptyMiddleCell", "a,,c", {{"a", "", "c"}}},
        CsvCase{"TrailingEmptyCellsRemoved", "a,b,,", {{"a", "b"}}},
        CsvCase{"AllLineEndings", "a\r\nb\rc\nd", {{"a"}, {"b"}, {"c"}, {"d"}}},
        CsvCase{"BlankLinesSkipped", "a\n\n\r\nb\n", {{"a"}, {"b"}}},
        CsvCase{"SpacesAreACell", "a\n   \nb", {{"a"}, {"   "}, {"b"}}},
        CsvCase{"QuotedDelimiterQuoteAndLineBreak", "x,\"1,\"\"2\r\n3\",y", {{"x", "1,\"2\n3", "y"}}},
        CsvCase{"QuoteSpansBlankLine", "\"a\n\nb\"", {{"a\n\nb"}}},
        CsvCase{"TextAfterClosingQuoteJoinsCell", "\"ab\"cd,e", {{"abcd", "e"}}},
        CsvCase{"EmptyQuotedCellInRow", "\"\",b", {{"", "b"}}},
        CsvCase{"AllEmptyRowSkipped", "a\n,,\n\"\"\nb", {{"a"}, {"b"}}},
        CsvCase{"UnclosedLastQuoteDropsLine", "a,b\nc,\"d\ne", {{"a", "b"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvReader, EachIterationStartsAgainAndRowsComeOneAtATime) {
  const std::string text = "level,moves\n1,20\n2,25\n";
  const CsvReader reader;
  const auto rows = reader.Read(text);
  auto it = rows.begin();
  EXPECT_THAT(*it, ElementsAre("level", "moves"));
  ++it;
  EXPECT_THAT(*it, ElementsAre("1", "20"));
  EXPECT_EQ(ReadAll(text).size(), 3u);
  // The iterator above has moved on to the second row, yet a new begin() returns the header again.
  EXPECT_THAT(*rows.begin(), ElementsAre("level", "moves"));
}

TEST(CsvReader, OtherDelimiterAndQuotationMark) {
  EXPECT_EQ(ReadAll("'a;b';c", CsvConfig(';', "\n", '\'')), (Rows{{"a;b", "c"}}));
}

}  // namespace
}  // namespace Corvath::Shared
