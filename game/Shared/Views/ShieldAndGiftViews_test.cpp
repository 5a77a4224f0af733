/*
 * Checks the shield and gift view lookups on small lists built in the tests, without settings
 * files.
 */
#include "game/Shared/Views/ShieldAndGiftViews.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(RankShieldVariantsTest, ARankShowsItsListedShieldElseTheNextListedRanksAlwaysInsideThePictures) {
  RankShieldVariants shields{.sprites = {"Shield0", "Shield1", "Shield2"}};
  RankSystemConfig config;
  // Ranks 4 and 5 are left out to make a gap, and index 7 exceeds the three pictures.
  config.RankShields.Entries = {{1, 0}, {2, 1}, {3, 1}, {6, 2}, {8, 7}};
  struct Case {
    int rank;
    const char* sprite;
  };
  for (const Case& c : {Case{1, "Shield0"}, Case{3, "Shield1"}, Case{4, "Shield2"}, Case{6, "Shield2"},
                        // Index 7 lies past the pictures: the last one.
                        Case{8, "Shield2"}, Case{20, "Shield2"}, Case{0, "Shield0"}}) {
    EXPECT_EQ(shields.GetShieldSpriteFor(c.rank, config), c.sprite) << "rank " << c.rank;
  }
  // Without entries the index stays 0, so rank 5 gets the first picture.
  config.RankShields.Entries.clear();
  EXPECT_EQ(shields.GetShieldSpriteFor(5, config), "Shield0");
  EXPECT_FALSE(RankShieldVariants{}.GetShieldSpriteFor(1, config));
}

TEST(GiftViewsVariantsTest, TheFirstViewOfTheTypeOrNone) {
  // SortUndo is listed twice to show that the earlier entry wins, and JigsawPuzzle is left out to
  // give none. Parsing the text runs the from_json functions as well.
  const auto views = nlohmann::json::parse(R"({"giftViews": [{"GiftType": "SortUndo", "template": "A"},
      {"GiftType": "SortUndo", "template": "B"}, {"GiftType": "ShapesHint", "template": "C"}]})")
                         .get<GiftViewsVariants>();
  EXPECT_EQ(views.GiftViewFor(GiftType::SortUndo), "A");
  EXPECT_EQ(views.GiftViewFor(GiftType::ShapesHint), "C");
  EXPECT_FALSE(views.GiftViewFor(GiftType::JigsawPuzzle));
}

}  // namespace
}  // namespace Game
