/*
 * Checks category extraction with a table of names and answers, then with names at and just past
 * the length bound, where the logged warnings are counted too.
 */
#include "framework/analytics.attribution/CampaignCategory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"

namespace Corvath::Analytics {
namespace {

struct CategoryCase {
  std::string campaign;
  std::string category;
};

// Covers both parsers and their fallbacks: too few pieces, empty pieces, mixed case, "install"
// winning over "purch", and three bracketed groups where four are needed.
TEST(CampaignCategoryTest, CategoriesOfPipedAndBracketedNames) {
  const std::vector<CategoryCase> cases{
      {"0|a|b|Puzzle_Install|c", "puzzle_install"},
      {"0|a|b", "other"},
      {"0|||X", "x"},
      {"Summer [INSTALL_v2] run", "install"},
      {"[Purchase][x]", "purch"},
      {"[VALUE] first", "value"},
      {"[install][purch]", "install"},
      {"[a] [b]  [c] [Retarget]", "Retarget"},
      {"[a][b][c]", "other"},
      {"no brackets at all", "other"},
      {"", "other"},
  };
  // EXPECT lets the remaining cases run after a mismatch, and the campaign is printed to show
  // which one failed.
  for (const CategoryCase& test : cases) EXPECT_EQ(extractCategory(test.campaign), test.category) << test.campaign;
}

// Names made to make the pattern engine work hard stay quick and whole; past the bound they are not searched.
TEST(CampaignCategoryTest, LongNamesNeverCrashAndPastTheBoundGiveOtherWithAWarning) {
  // Exactly at the bound the name is still searched; with no closing bracket no pattern can match.
  const std::string atBound(MaxCampaignLength, '[');
  EXPECT_EQ(extractCategory(atBound), "other");
  // 994 filler characters plus the 6 of "[a][b]" make exactly 1000.
  const std::string bracketsAtBound = std::string(MaxCampaignLength - 6, 'x') + "[a][b]";
  EXPECT_EQ(extractCategory(bracketsAtBound), "other");

  // Starts after the calls at the bound, so the count of two belongs to the two names past it.
  engine::testing::LogCapture warnings(engine::LogLevel::Warning);
  EXPECT_EQ(extractCategory(std::string(MaxCampaignLength + 1, '[')), "other");
  // A search would find "install" here, so "other" shows that the length is checked first.
  EXPECT_EQ(extractCategory("[install]" + std::string(200000, ' ')), "other");
  EXPECT_EQ(warnings.Lines().size(), 2u);
}

}  // namespace
}  // namespace Corvath::Analytics
