/*
 * Tests the economy and tutorial events from end to end: coins are moved or signals fired on a
 * full analytics rig, and the parameters of the last event of a given name are compared as
 * key=value text. The first tests cover transactions and the level-end bonus, the next ones the
 * boosters and the colour hint inside and outside challenges, and the last one the tutorials.
 * ElementsAre compares the full list in order, so an extra, missing or moved parameter fails a
 * test.
 */
#include "game/Analytics/Families/EconomyEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/Currencies/Money.h"
#include "game/Analytics/testing/GameAnalyticsRig.h"
#include "game/JigsawPuzzle/Tutorials/JigsawTutorialSignals.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"
#include "game/ShapesGame/Tutorials/ShapesTutorialSignals.h"
#include "game/Shared/Currencies/Coin.h"
#include "game/Shared/TutorialsSystem/TutorialSignals.h"
#include "game/SortGame/SortSignals.h"
#include "game/SortGame/Tutorials/ChallengeTutorialSignals.h"
#include "game/SortGame/Tutorials/SortTutorialSignals.h"
#include "game/SortGame/Tutorials/TimeAttackTutorialSignals.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// Gives each test its own rig, so coins, counters and recorded events do not carry over from one
// test to the next.
class EconomyEventsTest : public ::testing::Test {
 protected:
  testing::GameAnalyticsRig rig;
};

TEST_F(EconomyEventsTest, EveryTransactionIsAnEarningOrASpending) {
  // Goes through the coin account and not through a hand-made signal, so the balance in the event
  // is the one the wallet reports: 0 + 1000 = 1000, and after the purchase 1000 - 300 = 700.
  rig.coins->Add({Coin::Instance(), 1000}, "LevelReward");
  EXPECT_THAT(rig.Last("EarnCoins"), ElementsAre("source=LevelReward", "amount=1000", "balance=1000"));
  ASSERT_TRUE(rig.coins->TrySpend({Coin::Instance(), 300}, "ShopItem_cube_3"));
  // The spent amount is expected with its minus sign; the handler does not turn it into a positive
  // number.
  EXPECT_THAT(rig.Last("SpendCoins"), ElementsAre("source=ShopItem_cube_3", "amount=-300", "balance=700"));
}

TEST_F(EconomyEventsTest, TheLevelEndBonusIsReportedAsTheWindowTellsIt) {
  // The values are passed on as given, with nothing recomputed: offerValue stays the text "2", and
  // playerCoins is the signal's 380 although the rig's account received no coins here.
  rig.Fire(AdditionalCoinsOfferAccepted{.Mode = "Sort",
                                        .Level = 4,
                                        .OfferType = "x2",
                                        .OfferValue = "2",
                                        .OverallPlayerReward = 80,
                                        .PlayerCoins = 380});
  EXPECT_THAT(rig.Last("AdditionalCoinsOfferAccepted"),
              ElementsAre("mode=Sort", "level=4", "offerType=x2", "offerValue=2", "overallPlayerReward=80",
                          "playerCoins=380"));
}

// In a challenge the boosters report the replayed level in its mode, never "Challenges".
TEST_F(EconomyEventsTest, BoostersReportTheLevelInItsModeWithTheirCountsAsText) {
  // Of the two numbers, 14 is the one the events report as the level; the 9 appears in none of the
  // expectations.
  rig.Load(9, 14, GameMode::Sort);
  // The two attempt counts differ on purpose of the check: 2 must show up in the sort events and 1
  // in the hint event, which tells whether a handler reads the wrong one.
  rig.levels->SetSortAttemptsCount(2);
  rig.levels->SetMordaneAttemptsCount(1);
  rig.SetLevelTime(12.5F);
  rig.counters->undoOnLevelStart = 3;
  rig.counters->undoUsed = 1;
  rig.counters->undoCountPerAd = 2;
  rig.counters->sortSteps = 6;
  // One fractional and one whole value, to pin both text forms: "1.5" keeps its decimal and "2"
  // gets none.
  rig.counters->additionalBottleUsed = 1.5F;
  rig.counters->adBottleUsed = 2;
  rig.counters->hintsUsed = 4;
  rig.counters->paidHintsUsed = 1;
  rig.counters->shapesSteps = 8;
  // From here a challenge with its own number 5 is running, yet the expectations below keep
  // level=14 and mode=Sort.
  rig.StartChallenge({.LevelNumber = 5, .ModeLevelNumber = 14, .Mode = GameMode::Sort});
  rig.Fire(SortUndoUsed{});
  EXPECT_THAT(rig.Last("SortUndoUsed"), ElementsAre("level=14", "mode=Sort", "playTime=12.5", "undoOnLevelStart=3",
                                                    "undoUsed=1", "undoCountPerAd=2", "attempt=2", "steps=6"));
  rig.Fire(AdditionalBottleUsed{});
  EXPECT_THAT(rig.Last("AdditionalBottleUsed"),
              ElementsAre("level=14", "mode=Sort", "playTime=12.5", "additionalBottlePartsUsedAll=1.5",
                          "paidAdditionalBottlePartsUsed=2", "attempt=2", "steps=6"));
  // Fired while the mode is still Sort. The event nevertheless carries the Mordane attempt, 1, and
  // the shapes steps, 8, because the handler does not choose its counters by mode.
  rig.Fire(Shapes::ShapesHintUsed{});
  EXPECT_THAT(rig.Last("ShapesHintUsed"), ElementsAre("level=14", "mode=Sort", "playTime=12.5", "hintsUsedAll=4",
                                                      "paidHintsUsed=1", "attempt=1", "steps=8"));
}

TEST_F(EconomyEventsTest, TheColourHintReportsThePlay) {
  rig.Load(9, 14, GameMode::Sort);
  // No challenge is running yet, so the hint reports the loaded level 14 in its mode Sort.
  rig.Fire(ColorHintOpened{.HintViews = 2});
  EXPECT_THAT(rig.Last("Hint_Parameter"), ElementsAre("level=14", "mode=Sort", "hintViews=2"));
  rig.levelParts.challenges->timeAttackLevel = 6;
  // Once a time attack has started, the same signal reports mode TimeAttack and level 6, although
  // the loaded Sort level 14 has not changed.
  rig.StartChallenge({.LevelNumber = 6, .IsTimeAttack = true});
  rig.Fire(ColorHintOpened{.HintViews = 1});
  EXPECT_THAT(rig.Last("Hint_Parameter"), ElementsAre("level=6", "mode=TimeAttack", "hintViews=1"));
}

TEST_F(EconomyEventsTest, EveryTutorialsStartAndEnd) {
  // A whole number of seconds, expected further down as playTime=20 without decimals.
  rig.SetLevelTime(20);
  rig.Fire(GameStartTutorialStarted{});
  rig.Fire(GameStartTutorialEnded{.Result = "Uncompleted"});
  rig.Fire(HomePageTutorialStarted{.Step = 2});
  rig.Fire(HomePageTutorialEnded{.Step = 2, .Result = "Completed"});
  rig.Fire(ChallengesPageTutorialStarted{.Step = 1});
  rig.Fire(ChallengesPageTutorialEnded{.Step = 1, .Result = "Completed"});
  rig.Fire(ChallengeLevelTutorialStarted{.Level = 1});
  rig.Fire(ChallengeLevelTutorialEnded{.Level = 1, .Result = "Completed"});
  rig.Fire(TimeAttackTutorialStarted{.Level = 1});
  rig.Fire(TimeAttackTutorialEnded{.Level = 1, .Result = "Completed"});
  rig.Fire(Shapes::ShapesLevelTutorialStarted{.Level = 1});
  rig.Fire(Shapes::ShapesLevelTutorialEnded{.Level = 1, .Result = "Completed"});
  rig.Fire(GiftBoxJigsawTutorialStarted{.Step = 3});
  rig.Fire(GiftBoxJigsawTutorialEnded{.Step = 3, .Result = "Completed"});
  rig.Fire(SortTutorialStarted{.Level = 2});
  rig.Fire(SortTutorialEnded{.Level = 2, .Result = "Completed"});
  rig.Fire(Shapes::HintTutorialSignal{.Level = 3, .State = Shapes::HintUsedState::AdCompleted});
  rig.Fire(AdditionalFlaskTutorialSignal{.Level = 4, .FlaskUsedState = FlaskUsedState::No});
  // Compares the names of all the service events in firing order, so it also fails when a signal
  // sends nothing or sends twice.
  EXPECT_THAT(rig.ServiceNames(),
              ElementsAre("StartStartTutorial", "EndStartTutorial", "HomePageTutorialStarted", "HomePageTutorialEnded",
                          "ChallengesPageTutorialStarted", "ChallengesPageTutorialEnded", "StartChallengeTutorial",
                          "EndChallengeTutorial", "StartTimeAttackTutorial", "EndTimeAttackTutorial",
                          "StartShapesTutorial", "EndShapesTutorial", "StartJigsawTutorial", "EndJigsawTutorial",
                          "StartSortTutorial", "EndSortTutorial", "HintTutorial", "FlaskTutorial"));
  EXPECT_THAT(rig.Last("EndStartTutorial"), ElementsAre("result=Uncompleted"));
  // No playTime here, while the jigsaw tutorial below, also counted in steps, has one; together
  // they pin the flag passed to SendTutorialEnded.
  EXPECT_THAT(rig.Last("HomePageTutorialEnded"), ElementsAre("step=2", "result=Completed"));
  EXPECT_THAT(rig.Last("StartTimeAttackTutorial"), ElementsAre("level=1"));
  EXPECT_THAT(rig.Last("EndJigsawTutorial"), ElementsAre("step=3", "result=Completed", "playTime=20"));
  EXPECT_THAT(rig.Last("EndSortTutorial"), ElementsAre("level=2", "result=Completed", "playTime=20"));
  EXPECT_THAT(rig.Last("HintTutorial"), ElementsAre("level=3", "useHint=AdCompleted"));
  EXPECT_THAT(rig.Last("FlaskTutorial"), ElementsAre("level=4", "useFlask=No"));
}

}  // namespace
}  // namespace Game
