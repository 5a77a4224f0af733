/*
 * Checks the challenge configuration, loading, availability, play and saving on a ChallengesRig
 * whose state the tests set directly. Configs are shaped before Load, because rewards, targets and
 * level numbers are worked out during loading and then read from ChallengesData. Play goes through
 * the signal bus: SwitchToChallenges has to be fired before ChallengeStarting takes effect, and
 * the provider's current challenge then feeds the saver and the coin rewards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/configs/ConfigJson.h"
#include "ads/Advertiser/AdSignals.h"
#include "game/Challenges/ChallengeCommands.h"
#include "game/Challenges/ChallengeWinInterstitial.h"
#include "game/Challenges/LoadedChallengeCoins.h"
#include "game/Challenges/StarsCoinsReward.h"
#include "game/Challenges/testing/ChallengesRig.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

std::vector<int> Rewards(const ChallengeLevelsLoader& loader) {
  std::vector<int> coins;
  for (const ChallengeData& challenge : loader.ChallengesData()) coins.push_back(challenge.Reward->Coins);
  return coins;
}

std::vector<int> Targets(const ChallengeLevelsLoader& loader) {
  std::vector<int> targets;
  for (const ChallengeData& challenge : loader.ChallengesData()) targets.push_back(challenge.Config->OpenRule.TargetLevel);
  return targets;
}

// Enumerations are accepted as names or as numbers: Mode 0 reads as Mordane and mission Type 0 as
// LimitedMoves. Record b leaves out OpenRule and ModeLevelId, which reading accepts.
TEST(ChallengeConfigsTest, ReadsEnumerationsByNameAndMapsWithDecimalKeys) {
  const auto levels = Corvath::Configs::ReadJson<ChallengesLevels>(nlohmann::json::parse(R"({"levels": [
    {"ChallengeLevelId": "a", "Mode": "Sort", "ModeLevelId": "Level_3",
     "OpenRule": {"Mode": "TimeAttack", "TargetLevel": 4}, "Mission": {"Type": "LimitedTime", "Limit": 60}},
    {"ChallengeLevelId": "b", "Mode": 0, "Mission": {"Type": 0, "Limit": 20}}]})"));
  ASSERT_EQ(levels.levels.size(), 2U);
  EXPECT_EQ(levels.levels[0].Mode, GameMode::Sort);
  EXPECT_EQ(levels.levels[0].OpenRule.Mode, ChallengeRuleMode::TimeAttack);
  EXPECT_EQ(levels.levels[0].Mission.Type, ChallengeType::LimitedTime);
  EXPECT_FALSE(levels.levels[0].IsTimeAttack);
  EXPECT_EQ(levels.levels[1].Mode, GameMode::Mordane);
  EXPECT_EQ(levels.levels[1].Mission.Type, ChallengeType::LimitedMoves);

  const auto pricing = Corvath::Configs::ReadJson<ChallengesPricingConfig>(
      nlohmann::json::parse(R"({"ChallengePrices": {"1": 50, "12": 80}, "PriceIncrementStep": 40})"));
  EXPECT_EQ(pricing.PriceFor(1), 50);
  EXPECT_EQ(pricing.PriceFor(12), 80);
  EXPECT_EQ(pricing.PriceFor(2), 0);
}

// StarsReward takes the star count as a one-based index, so 1 star pays the first entry, 10, and 4
// stars fall past the third entry and pay 0.
TEST(ChallengeConfigsTest, StarCoinsAndStarsTablesAnswerOnlyTheirRanges) {
  ChallengesRewardsConfig rewards;
  rewards.StarsAdditionalRewardSettings = {10, 20, 40};
  for (const auto& [stars, coins] : std::vector<std::pair<int, int>>{{-1, 0}, {0, 0}, {1, 10}, {2, 20}, {3, 40}, {4, 0}}) {
    EXPECT_EQ(rewards.StarsReward(stars), coins) << stars << " stars";
  }
  StarsConfig moves{{{3, {5, 99}}, {2, {2, 4}}, {1, {0, 1}}}};
  EXPECT_EQ(moves.StarsFor(7), 3);
  EXPECT_EQ(moves.StarsFor(2), 2);
  EXPECT_EQ(moves.StarsFor(0), 1);
  EXPECT_EQ(moves.StarsFor(-1), 0);
  // 12.4 fits the ranges of both 3 and 2 stars, and list order decides. 9.5 lies above 9 and below
  // 10, so a fractional time can fall into the gap between whole-number ranges.
  StarsConfig time{{{1, {0, 9}}, {3, {10, 60}}, {2, {10, 60}}}};
  EXPECT_EQ(time.StarsFor(12.4), 3) << "the first matching entry wins";
  EXPECT_EQ(time.StarsFor(9.5), 0) << "between two ranges";
}

// The last announced id and a counter decide: another id may be announced at once, the same id
// again only when the counter has reached LevelsCountInterval.
TEST(ChallengeUnlockedWindowConfigTest, TheSameChallengeWaitsForTheInterval) {
  ChallengeUnlockedWindowConfig window;
  window.LevelsCountInterval = 2;
  EXPECT_TRUE(window.NeedToNotify("c1")) << "nothing announced yet";
  window.SaveLastChallengeToNotify("c1");
  // Ids are compared without regard to case, so C1 is still the announced c1.
  EXPECT_FALSE(window.NeedToNotify("C1"));
  EXPECT_TRUE(window.NeedToNotify("c2"));
  // Two steps bring the counter to the interval of 2, which lets c1 through again until the reset
  // below puts the wait back.
  window.IncreaseShowCounter();
  window.IncreaseShowCounter();
  EXPECT_TRUE(window.NeedToNotify("c1"));
  EXPECT_EQ(window.LevelCompletedTextCounter, 2);
  window.ResetShowCounter();
  EXPECT_FALSE(window.NeedToNotify("c1"));
}

class ChallengeLoadingTest : public ::testing::Test {
 protected:
  testing::ChallengesRig rig_;
};

// The map gives challenge 1 its 100, and a number without an entry gets the step of 20 on top of
// the one before: 120, then 140.
TEST_F(ChallengeLoadingTest, RewardsFollowTheMapThenTheStepAndAWonChallengePaysNothing) {
  rig_.Configure(3);
  rig_.configs->ChallengesRewards.ChallengesRewards.Entries = {{1, 100}};
  rig_.configs->ChallengesRewards.RewardIncrementStep = 20;
  rig_.loader->Load();
  EXPECT_THAT(Rewards(*rig_.loader), ElementsAre(100, 120, 140));

  testing::ChallengesRig won;
  won.Configure(3);
  won.configs->ChallengesRewards = rig_.configs->ChallengesRewards;
  won.saver->LastSave().Challenges.push_back({.LevelNumber = 2, .Unlocked = true, .Completed = true});
  won.loader->Load();
  // Challenge 3 still pays 140, so the zero of the won challenge doesn't enter the sum for the
  // next one.
  EXPECT_THAT(Rewards(*won.loader), ElementsAre(100, 0, 140));
  EXPECT_TRUE(won.loader->ChallengesData()[1].Reward->isRewardUpdatedForCompletedChallenge);
}

// Challenges 1 and 2 add 5 each and 3 and 4 add 3 each, so the targets run 5, 10, 13, 16.
TEST_F(ChallengeLoadingTest, UnlockTargetsAreRunningSumsOfTheSteps) {
  rig_.Configure(4);
  rig_.configs->ChallengesUnlockStep.UnlockRules = {{{1, 2}, 5}, {{3, 10}, 3}};
  rig_.loader->Load();
  EXPECT_THAT(Targets(*rig_.loader), ElementsAre(5, 10, 13, 16));

  testing::ChallengesRig unmatched;
  unmatched.Configure(3);
  // No range covers challenge 1, so it uses the first rule's 4. Challenge 2 adds its own 4 for 8,
  // and challenge 3 adds 1 for 9.
  unmatched.configs->ChallengesUnlockStep.UnlockRules = {{{2, 2}, 4}, {{3, 3}, 1}};
  unmatched.loader->Load();
  EXPECT_THAT(Targets(*unmatched.loader), ElementsAre(4, 8, 9)) << "challenge 1 takes the first rule's step";
}

TEST_F(ChallengeLoadingTest, WithoutUnlockRulesNothingOpens) {
  rig_.Configure(2);
  rig_.configs->ChallengesUnlockStep.UnlockRules.clear();
  rig_.levels->CurrentSortLevelNumber().SetTo(100000);
  rig_.loader->Load();
  ASSERT_EQ(rig_.loader->ChallengesData().size(), 2U);
  EXPECT_FALSE(rig_.availability->IsChallengeAvailable(rig_.Loaded(0)));
  EXPECT_EQ(rig_.availability->GetNewChallengeAvailable(), "");
}

// The records cover the ways a mode level number is found: from the sort table, from the shapes
// table, or, for an unknown sort id, from the record's own LevelNumber.
TEST_F(ChallengeLoadingTest, NumbersTheOrderAndTheFirstChallengePlaysTheTutorialLevel) {
  rig_.configs->ChallengesLevels.levels = {
      testing::ChallengesRig::Record("first", GameMode::Sort, "Level_9"),
      testing::ChallengesRig::Record("shapes", GameMode::Mordane, "Figure_4"),
      testing::ChallengesRig::Record("shapesMissing", GameMode::Mordane, "Figure_X"),
      testing::ChallengesRig::Record("sortMissing", GameMode::Sort, "Level_X"),
      testing::ChallengesRig::Record("sortMissingNumbered", GameMode::Sort, "Level_Y")};
  // This number ends up in ModeLevelNumber, because the table lacks Level_Y, while LevelNumber is
  // replaced by the place in the order, 5.
  rig_.configs->ChallengesLevels.levels[4].LevelNumber = 77;
  // FIRST finds the record named first, so the order's ids are matched without regard to case.
  rig_.configs->ChallengeLevelsOrder.Main = {"FIRST", "shapes", "shapesMissing", "sortMissing", "sortMissingNumbered"};
  rig_.configs->ChallengesUnlockStep.UnlockRules = {{{1, 9}, 1}};
  rig_.sortLevels->numbers = {{"Level_9", 9}};
  rig_.shapesLevels->numbers = {{"Figure_4", 4}};
  rig_.loader->Load();

  struct Expected {
    int levelNumber;
    std::string modeLevelId;
    int modeLevelNumber;
  };
  // The first challenge gets Level_1700 as its level id but keeps 9, the number the table holds
  // for the configured Level_9.
  const std::vector<Expected> expected = {{1, "Level_1700", 9}, {2, "Figure_4", 4}, {3, "Figure_X", 0},
                                          {4, "Level_X", 0},    {5, "Level_Y", 77}};
  ASSERT_EQ(rig_.loader->ChallengesData().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const ChallengeConfig& config = rig_.Loaded(i);
    EXPECT_EQ(config.LevelNumber, expected[i].levelNumber) << i;
    EXPECT_EQ(config.ModeLevelId, expected[i].modeLevelId) << i;
    EXPECT_EQ(config.ModeLevelNumber, expected[i].modeLevelNumber) << i;
  }
  EXPECT_EQ(rig_.configs->ChallengesLevels.levels[0].ModeLevelId, "Level_9") << "the configuration keeps its record";
}

// Loading stops at the unknown id instead of stepping over it. With gone in second place, c1 is
// loaded and the ids after it are left out.
TEST_F(ChallengeLoadingTest, AnIdMissingFromThePoolEndsTheList) {
  rig_.Configure(3);
  rig_.configs->ChallengeLevelsOrder.Main.insert(rig_.configs->ChallengeLevelsOrder.Main.begin() + 1, "gone");
  rig_.loader->Load();
  ASSERT_EQ(rig_.loader->ChallengesData().size(), 1U);
  EXPECT_EQ(rig_.Loaded(0).ChallengeLevelId, "c1");
  EXPECT_EQ(rig_.loader->Challenges().front().LevelNumber, 1);
}

TEST_F(ChallengeLoadingTest, AvailabilityCountsTheRuleModesLevelAndThePreviousWin) {
  rig_.Configure(3);
  rig_.configs->ChallengesLevels.levels[2].OpenRule.Mode = ChallengeRuleMode::TimeAttack;
  rig_.loader->Load();  // targets 5, 10, 15
  const ChallengeConfig& first = rig_.Loaded(0);
  // The level has to be past the target: with a target of 5, level 5 isn't enough and level 6 is.
  rig_.levels->CurrentSortLevelNumber().SetTo(5);
  EXPECT_FALSE(rig_.availability->IsChallengeAvailable(first));
  EXPECT_EQ(rig_.availability->GetNewChallengeAvailable(), "");
  rig_.levels->CurrentSortLevelNumber().SetTo(6);
  EXPECT_TRUE(rig_.availability->IsChallengeAvailable(first));
  EXPECT_TRUE(rig_.availability->IsChallengeAvailable(first.Info()));
  EXPECT_EQ(rig_.availability->GetNewChallengeAvailable(), "c1");

  // Sort level 100 is well past the target of 15, so the refusal can come only from the
  // time-attack level; 15 fails and 16 passes, as above.
  rig_.levels->CurrentSortLevelNumber().SetTo(100);
  rig_.parts.challenges->timeAttackLevel = 15;
  EXPECT_FALSE(rig_.availability->IsChallengeAvailable(rig_.Loaded(2))) << "the time-attack level, not the sort one";
  rig_.parts.challenges->timeAttackLevel = 16;
  // Challenge 3 is available although 1 and 2 aren't won, because IsChallengeAvailable doesn't ask
  // for earlier wins. The wait for the previous win shows in GetNewChallengeAvailable.
  EXPECT_TRUE(rig_.availability->IsChallengeAvailable(rig_.Loaded(2)));

  rig_.saver->Unlock(first);
  EXPECT_EQ(rig_.availability->GetNewChallengeAvailable(), "") << "challenge 2 waits for 1 to be won";
  EXPECT_FALSE(rig_.availability->PreviousChallengeCompleted(rig_.Loaded(1)));
  rig_.saver->LastSave().Challenges.front().Completed = true;
  EXPECT_EQ(rig_.availability->GetNewChallengeAvailable(), "c2");
}

// Records the names of the signals fired, in order, so that a test can check the provider's
// sequence. subscriptions_ is declared last and so destroyed first, before the fired_ list its
// callbacks write to and before the rig.
class ChallengesLevelProviderTest : public ::testing::Test {
 protected:
  ChallengesLevelProviderTest() {
    rig_.Configure(2);
    rig_.loader->Load();
    subscriptions_.push_back(rig_.signals->Subscribe<Flow::SwitchToMordane>([this] { fired_.push_back("SwitchToMordane"); }));
    subscriptions_.push_back(rig_.signals->Subscribe<Flow::SwitchToSort>([this] { fired_.push_back("SwitchToSort"); }));
    subscriptions_.push_back(rig_.signals->Subscribe<PrepareChallengeLevel>([this] { fired_.push_back("Prepare"); }));
    subscriptions_.push_back(rig_.signals->Subscribe<LevelStarting>([this] { fired_.push_back("LevelStarting"); }));
    subscriptions_.push_back(rig_.signals->Subscribe<ChallengeStarted>([this] { fired_.push_back("ChallengeStarted"); }));
  }
  void Start(std::size_t index) {
    rig_.signals->Fire(ChallengeStarting{rig_.loader->ChallengesData().at(index).Config});
  }

  testing::ChallengesRig rig_;
  std::vector<std::string> fired_;
  std::vector<engine::Subscription> subscriptions_;
};

// A start before SwitchToChallenges is ignored, and so is one after SwitchFromChallenges. Leaving
// play clears Active but not the current challenge.
TEST_F(ChallengesLevelProviderTest, StartsOnlyWhileChallengePlayIsActive) {
  Start(0);
  EXPECT_FALSE(rig_.provider->CurrentChallenge().has_value());
  EXPECT_TRUE(fired_.empty());

  rig_.signals->Fire<SwitchToChallenges>();
  rig_.signals->Fire<SwitchToChallenges>();
  rig_.scenes->sort = true;
  Start(1);
  EXPECT_THAT(fired_, ElementsAre("Prepare", "LevelStarting", "ChallengeStarted")) << "subscribed once";
  EXPECT_TRUE(rig_.provider->Active());
  EXPECT_EQ(rig_.provider->CurrentChallenge()->LevelNumber, 2);
  EXPECT_EQ(rig_.provider->LastLevelNumber(), 2);
  EXPECT_EQ(rig_.provider->CurrentChallengeConfig(), rig_.loader->ChallengesData()[1].Config) << "the same record";

  rig_.signals->Fire<SwitchFromChallenges>();
  fired_.clear();
  Start(0);
  EXPECT_FALSE(rig_.provider->Active());
  EXPECT_TRUE(fired_.empty());
  EXPECT_EQ(rig_.provider->CurrentChallenge()->LevelNumber, 2) << "kept after play ends";
}

// A mode whose scene isn't shown asks for the scene switch, then prepares, and leaves
// LevelStarting to the scene. A mode already on show gets the whole sequence from the provider. An
// Undefined mode fires nothing, though the provider still reports it as the current mode.
TEST_F(ChallengesLevelProviderTest, SwitchesTheSceneFirstWhenTheModeIsNotShown) {
  struct Case {
    GameMode mode;
    bool inScene;
    std::vector<std::string> fired;
  };
  const std::vector<Case> cases = {
      {GameMode::Sort, false, {"SwitchToSort", "Prepare"}},
      {GameMode::Mordane, false, {"SwitchToMordane", "Prepare"}},
      {GameMode::Mordane, true, {"Prepare", "LevelStarting", "ChallengeStarted"}},
      {GameMode::Undefined, true, {}},
  };
  rig_.signals->Fire<SwitchToChallenges>();
  for (const Case& c : cases) {
    fired_.clear();
    rig_.loader->ChallengesData()[0].Config->Mode = c.mode;
    rig_.scenes->sort = c.inScene && c.mode == GameMode::Sort;
    rig_.scenes->mordane = c.inScene && c.mode == GameMode::Mordane;
    Start(0);
    EXPECT_THAT(fired_, ElementsAreArray(c.fired)) << static_cast<int>(c.mode) << " " << c.inScene;
    EXPECT_EQ(rig_.provider->Mode(), c.mode);
    EXPECT_EQ(rig_.provider->ModeLevelId(), "Level_1700");
  }
  fired_.clear();
  // Fired by the test in place of a scene. ChallengeStarted answers this LevelStarting and not the
  // next one, so a later level start doesn't announce the challenge again.
  rig_.signals->Fire<LevelStarting>();
  EXPECT_THAT(fired_, ElementsAre("LevelStarting", "ChallengeStarted")) << "the scene's own level start";
  fired_.clear();
  rig_.signals->Fire<LevelStarting>();
  EXPECT_THAT(fired_, ElementsAre("LevelStarting")) << "only the first level start";
}

class ChallengesSaverTest : public ::testing::Test {
 protected:
  ChallengesSaverTest() {
    rig_.Configure(2);
    rig_.loader->Load();
    rig_.signals->Fire<SwitchToChallenges>();
    rig_.scenes->sort = true;
  }
  // The start makes the challenge current and the stars are set after it; Save reads both, so it
  // comes last.
  void Win(std::size_t index, int stars) {
    rig_.signals->Fire(ChallengeStarting{rig_.loader->ChallengesData().at(index).Config});
    rig_.stars->SetCurrentChallengeStars(stars);
    rig_.saver->Save();
  }

  testing::ChallengesRig rig_;
};

TEST_F(ChallengesSaverTest, AReplayedWinKeepsTheBestStarsAndCountsEveryWin) {
  Win(1, 3);
  ASSERT_EQ(rig_.saver->LastSave().Challenges.size(), 1U);
  // The reference outlives the second win because EntryOf finds the existing entry and appends
  // nothing.
  const ChallengeSaveData& entry = rig_.saver->LastSave().Challenges.front();
  EXPECT_EQ(entry.LevelNumber, 2);
  EXPECT_TRUE(entry.Unlocked) << "won without having been bought";
  EXPECT_TRUE(entry.Completed);
  Win(1, 1);
  EXPECT_EQ(entry.CompleteCount, 2);
  EXPECT_EQ(entry.Stars, 3);
  EXPECT_EQ(rig_.saver->StarsOf(2), 3);
  // One request for every win; StarsOf in between is a const read and schedules nothing.
  EXPECT_EQ(rig_.scheduler->requests, 2);
}

// Buying twice and then winning all land in one entry, since EntryOf looks for the number before
// it adds one.
TEST_F(ChallengesSaverTest, BuyingAddsOneEntryPerChallenge) {
  rig_.saver->Unlock(rig_.Loaded(0));
  rig_.saver->Unlock(rig_.Loaded(0));
  ASSERT_EQ(rig_.saver->LastSave().Challenges.size(), 1U);
  EXPECT_TRUE(rig_.saver->IsUnlocked(1));
  EXPECT_FALSE(rig_.saver->IsCompleted(1));
  Win(0, 2);
  EXPECT_EQ(rig_.saver->LastSave().Challenges.size(), 1U);
  EXPECT_TRUE(rig_.saver->IsCompleted(1));
}

TEST_F(ChallengesSaverTest, RevivesAreOfferedUpToTheLimitOfTheirKind) {
  struct Case {
    int movesLimit;
    int timeLimit;
    ChallengeType type;
    std::vector<bool> allowedAtCounts;
  };
  // allowedAtCounts[i] is the answer expected after i offers were used. A moves limit of 2 gives
  // yes at 0 and 1 and no at 2. In the last case the time limit of 1 doesn't help a LimitedMoves
  // challenge whose own limit is 0.
  const std::vector<Case> cases = {
      {2, 0, ChallengeType::LimitedMoves, {true, true, false}},
      {-1, 0, ChallengeType::LimitedMoves, {true, true, true, true}},
      {0, 1, ChallengeType::LimitedTime, {true, false}},
      {0, 1, ChallengeType::LimitedMoves, {false}},
  };
  int levelNum = 10;
  for (const Case& c : cases) {
    rig_.configs->ChallengesFailConfig.additionalMovesRwProposalsNumber = c.movesLimit;
    rig_.configs->ChallengesFailConfig.additionalTimeRwProposalsNumber = c.timeLimit;
    // Counters outlive a case, so each case takes a fresh level number, 11 to 14, and starts at
    // zero.
    ++levelNum;
    for (std::size_t count = 0; count < c.allowedAtCounts.size(); ++count) {
      EXPECT_EQ(rig_.saver->IsAdditionalAbilitiesByAdAllowed(c.type, levelNum), c.allowedAtCounts[count])
          << "limit " << c.movesLimit << "/" << c.timeLimit << " at count " << count;
      rig_.saver->IncreaseAdditionalAbilitiesRwProposalsCountForLevel(levelNum);
    }
  }
  const int entries = static_cast<int>(rig_.saver->LastSave().AdditionalAbilitiesData.size());
  // The last case leaves the moves limit at 0, so the second half of the condition holds and the
  // call matters for its side effect: with no negative limit to cut it short, it reads the count
  // and adds an entry for 99.
  EXPECT_TRUE(rig_.saver->IsAdditionalAbilitiesByAdAllowed(ChallengeType::LimitedMoves, 99) ||
              rig_.configs->ChallengesFailConfig.additionalMovesRwProposalsNumber <= 0);
  EXPECT_EQ(static_cast<int>(rig_.saver->LastSave().AdditionalAbilitiesData.size()), entries + 1)
      << "asking leaves an entry behind";
  EXPECT_EQ(rig_.saver->GetAdditionalAbilitiesRwProposalsCount(99), 0);
}

TEST_F(ChallengesSaverTest, AnOlderRecordWithoutReviveCountersLoadsWithNone) {
  const auto save = Corvath::Saves::SaveJson::FromJson<ChallengesSave>(Corvath::Saves::Json::parse(
      R"({"Challenges": [{"LevelNumber": 1, "Unlocked": true, "Completed": true, "CompleteCount": 1, "Stars": 2}],
          "LastNotifiedChallenge": "c2"})"));
  rig_.saver->Deserialize(save, {});
  EXPECT_TRUE(rig_.saver->LastSave().AdditionalAbilitiesData.empty());
  EXPECT_EQ(rig_.saver->StarsOf(1), 2);
  EXPECT_EQ(rig_.saver->LastSave().LastNotifiedChallenge, "c2");
}

TEST_F(ChallengesSaverTest, AWonChallengesRewardIsZeroedWhenItStartsAgain) {
  const ChallengeData& second = rig_.loader->ChallengesData()[1];
  // Coins are set by hand to have something to clear, since the reward was loaded before the win
  // and Load isn't run again.
  second.Reward->Coins = 120;
  Win(1, 2);
  UpdateCurrentChallengeRewardCommand command;
  command.Inject(rig_.provider, rig_.saver, rig_.loader);
  command.Execute();
  EXPECT_EQ(second.Reward->Coins, 0);
  EXPECT_TRUE(second.Reward->isRewardUpdatedForCompletedChallenge);
  second.Reward->Coins = 5;
  command.Execute();
  EXPECT_EQ(second.Reward->Coins, 5) << "zeroed once";
}

TEST_F(ChallengesSaverTest, StarCoinsPayByStarsWithTheChallengesReason) {
  rig_.configs->ChallengesRewards.StarsAdditionalRewardSettings = {10, 20, 40};
  // The four leading services may be null here because the test only calculates the amount and
  // names the source, and grants nothing.
  StarsCoinsReward reward(nullptr, nullptr, nullptr, nullptr, rig_.provider, rig_.parts.challenges, rig_.configs);
  Win(1, 2);
  reward.SetStars(2);
  EXPECT_EQ(reward.Calculate(), 20);
  EXPECT_EQ(reward.AdditionalSourceInfo(), "ChallengeBoostedCoins_2");
  for (int stars : {0, 4}) {
    reward.SetStars(stars);
    EXPECT_EQ(reward.Calculate(), 0) << stars << " stars";
  }
}

TEST_F(ChallengesSaverTest, TheChallengeLevelRewardPaysTheLoadedCoinsOfTheCurrentChallenge) {
  rig_.loader->ChallengesData()[1].Reward->Coins = 120;
  // The coins are looked up through the current challenge at each Calculate, so the same reward
  // object answers 0 before the start and 120 after it.
  auto coins = std::make_shared<LoadedChallengeCoins>(rig_.provider, rig_.loader);
  ChallengeLevelReward reward(nullptr, nullptr, rig_.provider, coins);
  EXPECT_EQ(reward.Calculate(), 0) << "no challenge started yet";
  rig_.signals->Fire(ChallengeStarting{rig_.loader->ChallengesData()[1].Config});
  EXPECT_EQ(reward.Calculate(), 120);
  EXPECT_EQ(reward.AdditionalSourceInfo(), "Challenge_Completed_2");
  EXPECT_EQ(reward.CoinSource(), CoinSource::ChallengeCompleting);
}

TEST_F(ChallengesSaverTest, TheWinsInterstitialIsNotedOnlyWhileAChallengeCompletes) {
  rig_.signals->DeclareSignal<LevelCompleting>();
  rig_.signals->DeclareSignal<Corvath::Ads::AdDisplayed>();
  ChallengeWinInterstitial win(rig_.signals, rig_.provider);
  win.Initialize();
  const auto interstitial = [this](Corvath::Ads::AdType type) {
    Corvath::Ads::AdDisplayed displayed;
    displayed.AdRevenueInfo.AdFormat = type;
    rig_.signals->Fire(displayed);
  };
  // The fixture has switched challenge play on but started nothing, so an interstitial after this
  // completion isn't noted.
  rig_.signals->Fire<LevelCompleting>();
  interstitial(Corvath::Ads::AdType::Interstitial);
  EXPECT_FALSE(win.ShownForThisWin()) << "no challenge is being played";

  rig_.signals->Fire(ChallengeStarting{rig_.loader->ChallengesData()[0].Config});
  rig_.signals->Fire<LevelCompleting>();
  interstitial(Corvath::Ads::AdType::Rewarded);
  EXPECT_FALSE(win.ShownForThisWin());
  interstitial(Corvath::Ads::AdType::Interstitial);
  EXPECT_TRUE(win.ShownForThisWin());
  // A new completion clears the note left by the last win.
  rig_.signals->Fire<LevelCompleting>();
  EXPECT_FALSE(win.ShownForThisWin()) << "each win asks anew";
}

}  // namespace
}  // namespace Game
