/*
 * Tests which id each level number yields in the two orders, the logged values and the errors.
 * Generated ids carry their list and index, such as main[3], so an expected id shows directly
 * where the choice landed.
 */
#include "game/SortGame/Rules/SortLevelChoice.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

// The authored ids of an order of `tutorials` tutorial levels and `mains` main ones.
struct Ids {
  std::vector<std::string> tutorial;
  std::vector<std::string> main;
  // The result refers to this object's vectors, so the Ids must live as long as the lists are
  // used; a temporary lasts through the call it is passed to.
  operator SortLevelLists() const { return {tutorial, main}; }
};

Ids Order(int tutorials, int mains) {
  Ids order;
  for (int i = 0; i < tutorials; ++i) order.tutorial.push_back("tutorial[" + std::to_string(i) + "]");
  for (int i = 0; i < mains; ++i) order.main.push_back("main[" + std::to_string(i) + "]");
  return order;
}

TEST(SortLevelChoiceTest, PastTheMainListItStartsOverAfterTheTutorials) {
  struct Case {
    int level;
    const char* id;
  };
  const Ids order = Order(2, 100);
  // With T = 2 and M = 100, level 102 ends the first pass and level 103 restarts at index T + 1 =
  // 3. Levels 199 to 202 share the last id, as their indexes 99 to 102 are clamped to 99.
  for (const Case& c : {Case{1, "tutorial[0]"}, Case{2, "tutorial[1]"}, Case{3, "main[0]"}, Case{102, "main[99]"},
                        Case{103, "main[3]"}, Case{199, "main[99]"}, Case{200, "main[99]"}, Case{201, "main[99]"},
                        Case{202, "main[99]"}, Case{203, "main[3]"}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(SortLevelChoice::ForSort(order, c.level).levelId, c.id);
  }
  // b is logged after the past-the-end change; in the tutorials it keeps the sign of a - T.
  EXPECT_EQ(SortLevelChoice::ForSort(order, 103).LogLine(), "Level__102 3 100");
  EXPECT_EQ(SortLevelChoice::ForSort(order, 3).LogLine(), "Level__2 0 100");
  // Here a is 0 and T is 2, so b is -2 although the id comes from the tutorial list.
  EXPECT_EQ(SortLevelChoice::ForSort(order, 1).LogLine(), "Level__0 -2 100");
}

TEST(SortLevelChoiceTest, TheTimeAttackCyclesItsMainList) {
  const Ids order = Order(1, 3);
  EXPECT_EQ(SortLevelChoice::ForTimeAttack(order, 1), "tutorial[0]");
  EXPECT_EQ(SortLevelChoice::ForTimeAttack(order, 2), "main[0]");
  EXPECT_EQ(SortLevelChoice::ForTimeAttack(order, 4), "main[2]");
  // Level 5 is 3 past the tutorial, and 3 % 3 returns to index 0, without the offset that ForSort
  // adds.
  EXPECT_EQ(SortLevelChoice::ForTimeAttack(order, 5), "main[0]");
}

TEST(SortLevelChoiceTest, AnEmptyMainListOrALevelBelowOneIsAnErrorNamingKeyAndNumber) {
  struct Case {
    Ids order;
    int level;
    const char* message;
  };
  const std::vector<Case> cases = {
      {Order(2, 0), 3, "level 3 needs the main list, which is empty"},
      {Order(0, 0), 1, "level 1 needs the main list, which is empty"},
      {Order(2, 5), 0, "level 0 is below 1"},
      {Order(2, 5), -4, "level -4 is below 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    for (const std::string key : {"\"sort_levels_order\": ", "\"time_attack_levels\": "}) {
      try {
        // Index 0 of the key is its quote, so the letter after it picks the function that must
        // name that key.
        key[1] == 's' ? (void)SortLevelChoice::ForSort(c.order, c.level)
                      : (void)SortLevelChoice::ForTimeAttack(c.order, c.level);
        ADD_FAILURE() << "no error for " << key;
      } catch (const std::invalid_argument& error) {
        EXPECT_EQ(error.what(), key + c.message);
      }
    }
  }
  // The tutorials still play with an empty main list.
  EXPECT_EQ(SortLevelChoice::ForSort(Order(2, 0), 2).levelId, "tutorial[1]");
  EXPECT_EQ(SortLevelChoice::ForTimeAttack(Order(2, 0), 1), "tutorial[0]");
}

}  // namespace
}  // namespace Game
