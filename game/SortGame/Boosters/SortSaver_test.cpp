/*
 * Plays short levels on the booster rig and inspects what the saver offers and writes. A counting
 * scheduler stands in for real writing, so the tests see write requests as a number and call
 * Serialize themselves. They cover the first launch, the separation of records from live states,
 * the sharing of copies, the level's parameters, challenges and tutorials, and the JSON form.
 */
#include "game/SortGame/Boosters/SortSaver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/SortGame/Boosters/testing/BoosterRig.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class SortSaverTest : public ::testing::Test {
 protected:
  // Initialize subscribes to the field signals; PrepareInitial brings in the empty state that the
  // first test finds.
  SortSaverTest() {
    saver_.Initialize();
    saver_.PrepareInitial();
  }

  // Leaves three states: the start, bottle 2 holding one cube of colour 2, and bottle 2 holding
  // two of them.
  void PlayTwoPours() {
    rig_.Build({Glass{{1, 2, -1, -1}}, Glass{{3, 2, -1, -1}}, Glass{{-1, -1, -1, -1}}});
    rig_.Pour(0, 2);
    rig_.Pour(1, 2);
  }

  testing::BoosterRig rig_;
  // Declared before saver_, because members are initialised in order and the saver's initialiser
  // uses it.
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> scheduler_ =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  SortSaver saver_{Corvath::Saves::testing::DetachedServices(scheduler_),
                   rig_.levels,
                   rig_.field,
                   rig_.model,
                   rig_.signals,
                   rig_.challenges};
};

TEST_F(SortSaverTest, AFirstLaunchOffersTheEmptyState) {
  const auto last = saver_.GetLastSave();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->Level, -1);
  ASSERT_EQ(last->Glasses.size(), 1u);
  EXPECT_THAT(last->Glasses[0].Colors, ElementsAre(-1, -1, -1, -1));
}

// The pool writes the record while play goes on: it must be a copy, taken at the write, of every state.
TEST_F(SortSaverTest, TheRecordIsACopyOfTheHistoryAndTheNewestStateStaysLive) {
  rig_.configs->UndoConfig.defaultUndoCount = 3;
  PlayTwoPours();
  // One request for each pour.
  EXPECT_EQ(scheduler_->requests, 2);
  SortSave written = saver_.Serialize();
  ASSERT_EQ(written.LevelStates.size(), 3u);
  EXPECT_THAT(written.LevelStates[2].Glasses[2].Colors, ElementsAre(2, 2, -1, -1));

  // Neither a change to the live state nor a longer history may reach the record already taken.
  rig_.model->LevelStates.back()->Glasses[2].Colors[0] = 9;
  rig_.Record();
  EXPECT_THAT(written.LevelStates[2].Glasses[2].Colors, ElementsAre(2, 2, -1, -1));
  EXPECT_EQ(written.LevelStates.size(), 3u);
  EXPECT_EQ(saver_.GetLastSave(), rig_.model->LevelStates.back());
}

// A save copies only the states no record holds yet, or whose parameters changed since: the pool writes
// records while play goes on, and a long history is not copied for each of them.
TEST_F(SortSaverTest, RecordsShareTheStatesTheyHaveInCommonAndCopyOnlyWhatChanged) {
  PlayTwoPours();
  const SortSave first = saver_.Serialize();
  rig_.Record();
  const SortSave second = saver_.Serialize();
  ASSERT_EQ(second.LevelStates.size(), 4u);
  // Compares pointers, not contents: the first three states must be the very same objects in both
  // records.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(second.LevelStates.Shared()[i], first.LevelStates.Shared()[i]) << i;
  // The new state is a copy, not the live object itself.
  EXPECT_NE(second.LevelStates.Shared()[3].get(), rig_.model->LevelStates.back().get());

  LevelContent content = rig_.field->Content();
  content.Parameters.Moves = {1, 30, 0};
  rig_.field->Load(content);
  saver_.Save();  // the newest state takes the level's parameters
  // Takes out the state before the newest, so the history is the first, second and fourth state.
  // The saver has to skip one old copy to find the fourth, and copies it again because its move
  // limit changed.
  rig_.controller->RemovePreviousState();
  const SortSave third = saver_.Serialize();
  ASSERT_EQ(third.LevelStates.size(), 3u);
  EXPECT_EQ(third.LevelStates.Shared()[0], first.LevelStates.Shared()[0]);
  EXPECT_EQ(third.LevelStates.Shared()[1], first.LevelStates.Shared()[1]);
  EXPECT_NE(third.LevelStates.Shared()[2], second.LevelStates.Shared()[3]);
  EXPECT_EQ(third.LevelStates.back().Parameters.Moves.Quantity, 30);
  // The earlier record keeps the old limit, since its copy was replaced and not altered.
  EXPECT_EQ(second.LevelStates.back().Parameters.Moves.Quantity, 0);
  EXPECT_EQ(Corvath::Saves::Json(third)["LevelStates"][2]["Pa"]["Mov"]["Qu"], 30);
}

TEST_F(SortSaverTest, TheNewestStateTakesTheLevelsParameters) {
  PlayTwoPours();
  LevelContent content = rig_.field->Content();
  content.Parameters.Moves = {1, 30, 0};
  rig_.field->Load(content);
  // The write makes the saver follow the history; before it, GetLastSave would offer the stored
  // state instead of the one recorded next.
  saver_.Serialize();
  rig_.Record();
  const auto last = saver_.GetLastSave();
  EXPECT_EQ(last->Parameters.Moves.Quantity, 30);
  // What the moves bookkeeping writes into it stays.
  last->Parameters.Moves.MovesLeft = 12;
  // A second call must not give the parameters again, which would undo the 12.
  EXPECT_EQ(saver_.GetLastSave()->Parameters.Moves.MovesLeft, 12);
}

TEST_F(SortSaverTest, ChallengesAndTutorialsKeepTheLastPlainRecord) {
  PlayTwoPours();
  saver_.Serialize();
  const int requests = scheduler_->requests;

  rig_.levels->tutorial = true;
  rig_.signals->Fire<SortLevelViewUpdated>();
  EXPECT_EQ(scheduler_->requests, requests);
  rig_.levels->tutorial = false;

  rig_.challenges->Start({2, 7, false});
  EXPECT_EQ(saver_.GetLastSave(), nullptr);
  rig_.signals->Fire<SortLevelViewUpdated>();
  EXPECT_EQ(scheduler_->requests, requests);
  // Even with the history emptied during the challenge, the record still has the three states of
  // the last write in plain play.
  rig_.model->LevelStates.clear();
  EXPECT_EQ(saver_.Serialize().LevelStates.size(), 3u);
}

TEST_F(SortSaverTest, TheRecordReadsBackInTheLevelForm) {
  PlayTwoPours();
  Corvath::Saves::Json json = saver_.Serialize();
  EXPECT_EQ(json["LevelStates"][0]["Lvl"], 3);
  EXPECT_EQ(json["LevelStates"][2]["Gl"][2]["Col"], Corvath::Saves::Json::parse("[2, 2, -1, -1]"));
  const SortSave read = json.get<SortSave>();
  // Reading turns the saver from the history back to the record, so emptying the history below
  // does not change its answer.
  saver_.Deserialize(read, {});
  ASSERT_EQ(read.LevelStates.size(), 3u);
  EXPECT_THAT(read.LevelStates[1].Glasses[2].Colors, ElementsAre(2, -1, -1, -1));
  // Read back, the record is what the saver offers until the next write; the history is never filled.
  rig_.controller->Reset();
  EXPECT_THAT(saver_.GetLastSave()->Glasses[2].Colors, ElementsAre(2, 2, -1, -1));
  EXPECT_TRUE(rig_.model->LevelStates.empty());

  // A number where the list of glasses belongs fails in the level reader and arrives as the save
  // error.
  EXPECT_THROW(Corvath::Saves::Json::parse(R"({"LevelStates": [{"Gl": 5}]})").get<SortSave>(),
               Corvath::Saves::SaveFormatError);
}

}  // namespace
}  // namespace Game
