/*
 * Tests the level preparation on small records built in memory. They check which changes land on
 * the shared record and which only on the level returned, how many empty glasses are added and
 * with what capacity, and which records are refused. Several tests prepare the same record twice,
 * since a record keeps its completed bottles between builds.
 */
#include "game/SortGame/Rules/SortLevelPreparation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Game {
namespace {

using ::testing::HasSubstr;

// Builds a record with a fixed id, which the refusal test later looks for in the error text.
std::shared_ptr<LevelContent> Record(std::vector<Glass> glasses, int emptyBottles) {
  auto level = std::make_shared<LevelContent>();
  level->LevelId = "SortLevel_0042";
  level->Glasses = std::move(glasses);
  level->EmptyBottles = emptyBottles;
  // Of the three values, 20 is the Quantity that the tests expect back in MovesLeft.
  level->Parameters.Moves = {1, 20, 3};
  return level;
}

// Uses the same predicate as the preparation, so a glass counts as empty here exactly when it does
// there.
int EmptyGlasses(const LevelContent& level) {
  return static_cast<int>(std::count_if(level.Glasses.begin(), level.Glasses.end(), GlassExtension::IsEmptyGlass));
}

const TimeAttackExtraBottle kNoExtraBottle{};
const TimeAttackExtraBottle kExtraBottle{.timeAttack = true, .extraBottleUsed = true};

TEST(SortLevelPreparationTest, EmptyBottlesAreCompletedOnTheRecordOnce) {
  // The three-slot glass already counts as one of the two empty bottles, so a single four-slot
  // glass is appended: 3 + 1 = 4.
  const auto record = Record({Glass{{0, 1, 0, 1}}, Glass{{-1, -1, -1}}, Glass{{1, 0, 1, 0}}}, 2);
  const auto played = SortLevelPreparation::Prepare(record, "sortlevel_0042", kNoExtraBottle);
  EXPECT_EQ(played, record);  // the configuration's own record
  ASSERT_EQ(record->Glasses.size(), 4u);
  EXPECT_EQ(record->Glasses.back().Colors, std::vector<std::int32_t>(4, -1));
  EXPECT_EQ(record->Parameters.Moves.MovesLeft, 20);

  // Simulates a level whose moves are used up. The second call must restore 20 moves yet append
  // nothing, as the record now holds both empty glasses.
  record->Parameters.Moves.MovesLeft = 0;
  SortLevelPreparation::Prepare(record, "SortLevel_0042", kNoExtraBottle);
  EXPECT_EQ(record->Glasses.size(), 4u);
  EXPECT_EQ(record->Parameters.Moves.MovesLeft, 20);
}

// The added glasses take the capacity the build asks for, the time attack's extra one too.
TEST(SortLevelPreparationTest, AddedEmptyGlassesTakeTheCapacityAskedFor) {
  // Neither glass is empty, so index 2 is the glass completed on the record and index 3 the extra
  // one added to the copy.
  const auto record = Record({Glass{{0, 1, 0}}, Glass{{1, 0, 1}}}, 1);
  const auto played = SortLevelPreparation::Prepare(record, record->LevelId, kExtraBottle, 3);
  ASSERT_EQ(played->Glasses.size(), 4u);
  EXPECT_EQ(played->Glasses[2].Colors, std::vector<std::int32_t>(3, -1));
  EXPECT_EQ(played->Glasses[3].Colors, std::vector<std::int32_t>(3, -1));
}

TEST(SortLevelPreparationTest, TheTimeAttackGlassGoesToTheLevelPlayedNotToTheRecord) {
  const auto record = Record({Glass{{0, 1, 0, 1}}, Glass{{1, 0, 1, 0}}}, 2);
  // The second build starts from a record that already has its two empty glasses. It would reach
  // four if the first build had put the extra glass on the record.
  for (int build = 1; build <= 2; ++build) {
    SCOPED_TRACE(build);
    const auto played = SortLevelPreparation::Prepare(record, record->LevelId, kExtraBottle);
    EXPECT_EQ(EmptyGlasses(*played), 3);
    EXPECT_EQ(EmptyGlasses(*record), 2);
  }
  // A later plain play gets the authored bottles only.
  EXPECT_EQ(EmptyGlasses(*SortLevelPreparation::Prepare(record, record->LevelId, kNoExtraBottle)), 2);
  // Sixteen bottles with the empty ones are laid out; a remote "Em" of millions is refused, not built.
  EXPECT_NO_THROW(SortLevelPreparation::Prepare(Record(std::vector<Glass>(15, Glass{{1}}), 1), "a", kNoExtraBottle));
  // One glass plus two billion empty ones exceeds the limit of 16, and the check throws on that
  // number before any glass is appended.
  EXPECT_THROW(SortLevelPreparation::Prepare(Record({Glass{{1}}}, 2'000'000'000), "b", kNoExtraBottle),
               std::invalid_argument);
  // More authored empty glasses than "Em": no extra glass.
  const auto roomy = Record({Glass{{0, 0, 0, 0}}, Glass{{-1}}, Glass{{-1}}, Glass{{-1}}}, 2);
  // Three authored empty glasses exceed the two asked for, so the same pointer comes back and no
  // copy is made.
  EXPECT_EQ(SortLevelPreparation::Prepare(roomy, roomy->LevelId, kExtraBottle), roomy);
}

TEST(SortLevelPreparationTest, TheExtraBottleLimitedToOneTryIsLeftOut) {
  struct Case {
    TimeAttackExtraBottle extraBottle;
    bool applies;
  };
  // The last two cases turn on the debug switch: a debug value of false overrides a configured
  // true, and a debug value of true bars the bottle although the configuration allows it.
  const std::vector<Case> cases = {
      {kExtraBottle, true},
      {{.timeAttack = false, .extraBottleUsed = true}, false},
      {{.timeAttack = true, .extraBottleUsed = false}, false},
      {{.timeAttack = true, .extraBottleUsed = true, .configOneTry = true}, false},
      {{.timeAttack = true, .extraBottleUsed = true, .useDebugOneTryValue = true, .configOneTry = true}, true},
      {{.timeAttack = true, .extraBottleUsed = true, .useDebugOneTryValue = true, .debugOneTry = true}, false},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(cases[i].extraBottle.Applies(), cases[i].applies) << "case " << i;
  }
}

TEST(SortLevelPreparationTest, ARecordThatCannotBeLaidOutIsRefusedNamingItsId) {
  struct Case {
    const char* name;
    std::vector<Glass> glasses;
    const char* problem;
  };
  // Every case is built with one empty bottle, so the 16 full glasses make 17. Glass numbers in
  // the messages start at 1, which makes the second glass "glass 2".
  const std::vector<Case> cases = {
      {"no glasses", {}, "it has no glasses"},
      {"a glass of no slots", {Glass{{0}}, Glass{}}, "glass 2 has 0 slots"},
      {"a glass of five slots", {Glass{{0, 0, 0, 0, 0}}}, "glass 1 has 5 slots"},
      {"more bottles than the field is laid out for", std::vector<Glass>(16, Glass{{1, 1, 1, 1}}),
       "17 bottles with its empty ones"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto record = Record(c.glasses, 1);
    try {
      SortLevelPreparation::Prepare(record, record->LevelId, kNoExtraBottle);
      // Reached only when Prepare returns normally.
      ADD_FAILURE() << "not refused";
    } catch (const std::invalid_argument& error) {
      EXPECT_THAT(error.what(), HasSubstr("SortLevel_0042 cannot be played: "));
      EXPECT_THAT(error.what(), HasSubstr(c.problem));
    }
    EXPECT_EQ(record->Glasses.size(), c.glasses.size());  // nothing appended to a refused record
  }
  // Without a record there is no LevelId to read, so the message has to take the id from the
  // argument.
  try {
    SortLevelPreparation::Prepare(nullptr, "SortLevel_9999", kNoExtraBottle);
    ADD_FAILURE() << "not refused";
  } catch (const std::invalid_argument& error) {
    EXPECT_THAT(error.what(), HasSubstr("SortLevel_9999"));
  }
}

}  // namespace
}  // namespace Game
