/*
 * Exercises the roulette's rules: when a day starts and ends, when the wheel is active, how spins
 * are counted and drawn, what the gifts do and what is saved. The behaviour tests build their own
 * RouletteRig, which ties the roulette, saver, timer, shop, wallet and signals together and
 * collects what they emit, so no state passes from one test to the next. A test usually sets the
 * network time or calls StartDayAt first, because without a day the roulette stays inactive. The
 * configuration tests at the end work without the rig, on the packaged texts and on a hand-made
 * exclusion list.
 */
#include "game/Shared/Roulette/Roulette.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/ResourceStore.h"
#include "game/InGameEvents/DateTimeParser.h"
#include "game/Shared/Roulette/RouletteDraw.h"
#include "game/Shared/Roulette/RouletteSettings.h"
#include "game/Shared/Roulette/testing/RouletteRig.h"

namespace Game {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::FloatEq;
using testing::June15At;
using testing::RouletteRig;
using testing::RouletteTestConfigs;

// Starts from the shared test configuration and changes only the two values that decide the day's
// bounds: the reset time as text and the day's length in hours.
std::shared_ptr<RouletteConfigs> ResetAt(const char* resetTime, std::int32_t timer) {
  auto configs = RouletteTestConfigs();
  configs->MainConfigs.ResetTime = resetTime;
  configs->MainConfigs.Timer = timer;
  return configs;
}

// One evaluation at 10:00: the configuration and the stored start go in, the start kept or chosen
// and the seconds until that day ends come out.
struct CountDownCase {
  const char* name;
  const char* resetTime;
  std::int32_t timer;
  // The stored day start; empty: none yet.
  std::string stored;
  std::string dayStart;
  std::int32_t secondsLeft;
};

// Evaluated on 06/15/2024 at 10:00 network time.
TEST(RouletteDayEvaluationTest, TheCountDownRunsUntilTheStoredDayGoesStale) {
  for (const CountDownCase& c : {
           // With nothing stored, the day starts at the latest reset: 00:00 plus 24 h ends at
           // midnight, 14 h after 10:00. A noon reset has not come yet at 10:00, so that day began
           // yesterday at 12:00 and has 2 h left.
           CountDownCase{"reset at midnight", "00:00:00", 24, "", "06/15/2024 00:00:00", 14 * 3600},
           CountDownCase{"reset at noon starts yesterday", "12:00:00", 24, "", "06/14/2024 12:00:00", 2 * 3600},
           CountDownCase{"a stored day still running", "00:00:00", 24, "06/15/2024 00:00:00", "06/15/2024 00:00:00",
                         14 * 3600},
           CountDownCase{"a start equal to now is stale", "10:00:00", 24, "06/15/2024 10:00:00", "06/15/2024 10:00:00",
                         24 * 3600},
           CountDownCase{"a start in the future is stale", "00:00:00", 24, "06/16/2024 00:00:00", "06/15/2024 00:00:00",
                         14 * 3600},
           // A two-day timer keeps yesterday's day (34 h passed) and ends it 14 h later, not at once.
           CountDownCase{"timer 48", "00:00:00", 48, "06/14/2024 00:00:00", "06/14/2024 00:00:00", 14 * 3600},
           // A half-day timer ends the day 12 h after its start, not 24 h.
           CountDownCase{"timer 12", "00:00:00", 12, "", "06/15/2024 00:00:00", 2 * 3600},
           // Evaluated past the first four hours twice over, the day starts at the third step, not stale at once.
           CountDownCase{"timer 4", "00:00:00", 4, "", "06/15/2024 08:00:00", 2 * 3600},
       }) {
    // A fresh rig for each case, so that neither a running timer nor an update count carries over.
    RouletteRig rig(ResetAt(c.resetTime, c.timer));
    RouletteSave stored;
    stored.LastTimerStartDateTime = c.stored;
    // The save has to be loaded before the day is started, because the evaluation decides from the
    // stored start whether to keep it or replace it.
    rig.saver->Deserialize(stored, {});
    rig.StartDayAt(June15At(10));
    EXPECT_EQ(rig.saver->State().LastTimerStartDateTime, c.dayStart) << c.name;
    EXPECT_EQ(rig.timer->SecondsLeft(), c.secondsLeft) << c.name;
    // One update even where the start had to move several steps, as with the 4 h timer that goes
    // from 00:00 through 04:00 to 08:00.
    EXPECT_EQ(rig.updates, 1) << c.name;
  }
}

// Home can start before the network time is known. The evaluation is then put off until the first
// time update, and later updates or home starts do not repeat it.
TEST(RouletteDayEvaluationTest, WaitsOnceForTheNetworkTimeAndOnlyTheFirstHomeStartCounts) {
  RouletteRig rig;
  rig.signals->Fire<InitializeRoulette>();
  rig.signals->Fire<Game::ResetRoulette>();
  EXPECT_EQ(rig.updates, 0);
  // The level is high enough here, so the missing date alone keeps the roulette inactive.
  rig.SetOverallLevel(5);
  EXPECT_FALSE(rig.roulette->IsRouletteActive());

  rig.signals->Fire(GlobalDateTimeUpdated{June15At(10)});
  EXPECT_EQ(rig.updates, 1);
  EXPECT_TRUE(rig.roulette->IsRouletteActive());
  // Neither a second time update nor another home start evaluates the day again, although the hour
  // has moved on; the update count stays at 1.
  rig.signals->Fire(GlobalDateTimeUpdated{June15At(11)});
  rig.network->now = June15At(11);
  rig.signals->Fire<InitializeRoulette>();
  EXPECT_EQ(rig.updates, 1);
}

// The day rolls over when its timer runs out, without a new home start. Used counts go back to
// zero while the records themselves stay.
TEST(RouletteDayEvaluationTest, TheEndOfTheCountDownStartsTheNextDayKeepingEntriesAndHistory) {
  RouletteRig rig;
  rig.StartDayAt(June15At(10));
  rig.roulette->UseSpin(SpinType::Free);
  rig.roulette->UseSpin(SpinType::Rewarded);
  EXPECT_EQ(rig.roulette->GetOverallAvailableSpinsCount(), 1);

  // The network time is moved before the clock runs, so the evaluation at the end of the
  // count-down already sees the new date. From 10:00 to one second past midnight is 14 * 3600 + 1
  // = 50401 seconds, just over the day's remainder.
  rig.network->now = June15At(24) + std::chrono::seconds(1);
  rig.clock.engine.Seconds(14 * 3600 + 1);
  EXPECT_EQ(rig.updates, 2);
  EXPECT_EQ(rig.saver->State().LastTimerStartDateTime, "06/16/2024 00:00:00");
  EXPECT_EQ(rig.roulette->GetOverallAvailableSpinsCount(), 3);
  // The entries for both spin types stay in the list with a count of zero; they are not erased.
  // The size is asserted first because the next check indexes the list.
  ASSERT_EQ(rig.saver->State().UsedSpinsCounter.size(), 2u);
  EXPECT_EQ(rig.saver->State().UsedSpinsCounter[0].Count, 0);
  EXPECT_EQ(rig.saver->State().SelectedSectors.size(), 2u);
}

// The switch in the configuration stops the evaluation itself: no update, no timer and no stored
// start, even when the day is started or a reset is asked for.
TEST(RouletteDayEvaluationTest, ADisabledRouletteNeverStartsADay) {
  auto configs = RouletteTestConfigs();
  configs->MainConfigs.IsEnabled = false;
  RouletteRig rig(configs);
  rig.StartDayAt(June15At(10));
  rig.signals->Fire<Game::ResetRoulette>();
  EXPECT_EQ(rig.updates, 0);
  EXPECT_FALSE(rig.timer->IsRunning());
  EXPECT_EQ(rig.saver->State().LastTimerStartDateTime, "");
}

// The reset time is parsed inside the evaluation, so a bad text surfaces as an exception out of
// Fire. No day is set by the failed attempt, and the roulette stays inactive whatever the level.
TEST(RouletteDayEvaluationTest, AResetTimeThatDoesNotReadIsAnError) {
  RouletteRig rig(ResetAt("noon", 24));
  rig.network->now = June15At(10);
  EXPECT_THROW(rig.signals->Fire<InitializeRoulette>(), std::invalid_argument);
  rig.SetOverallLevel(5);
  EXPECT_FALSE(rig.roulette->IsRouletteActive());
}

// The conditions that together decide whether the roulette is active: level, optional shop check
// and a known day.
struct ActiveCase {
  const char* name;
  std::int32_t overallLevel;
  bool checkShop;
  // Shop: a default bought item, and optionally an item open to buy.
  bool openItem;
  bool dateKnown;
  bool active;
};

TEST(RouletteActiveTest, EnabledAboveTheMinimumLevelWithASkinToWinOnceTheDayIsKnown) {
  for (const ActiveCase& c : {
           // The level must be strictly above the minimum: 2 is still too low and 3 is enough.
           ActiveCase{"level equal to MinLevel", 2, false, false, true, false},
           ActiveCase{"one above", 3, false, false, true, true},
           ActiveCase{"CheckShop with only defaults", 3, true, false, true, false},
           ActiveCase{"CheckShop with an item open to buy", 3, true, true, true, true},
           ActiveCase{"no date yet", 3, false, false, false, false},
       }) {
    RouletteRig rig;
    // Changed after the rig is built, so the case relies on the flag being read from the shared
    // configuration when the question is asked.
    rig.configs->MainConfigs.CheckShop = c.checkShop;
    // A default item that is already bought cannot be won, so it must not satisfy the shop check
    // by itself.
    auto standard = rig.shop->Add("cubes_default", Shop::ShopGroup::SortCubes);
    standard->isDefault = true;
    standard->bought = true;
    if (c.openItem) rig.shop->Add("cubes_gold", Shop::ShopGroup::SortCubes)->opened = true;
    rig.SetOverallLevel(c.overallLevel);
    if (c.dateKnown) rig.StartDayAt(June15At(10));
    EXPECT_EQ(rig.roulette->IsRouletteActive(), c.active) << c.name;
  }
}

// Free and rewarded spins are counted apart, one and two a day here, while the draws share one
// history and one running number.
TEST(RouletteSpinsTest, CountsSpinsPerTypeAndRecordsEveryDraw) {
  RouletteRig rig;
  rig.StartDayAt(June15At(10));
  EXPECT_EQ(rig.roulette->GetOverallAvailableSpinsCount(), 3);
  const RouletteSpinResult first = rig.roulette->UseSpin(SpinType::Free);
  EXPECT_EQ(rig.roulette->GetAvailableSpinsCount(SpinType::Free), 0);
  EXPECT_EQ(rig.roulette->GetAvailableSpinsCount(SpinType::Rewarded), 2);
  rig.roulette->UseSpin(SpinType::Rewarded);
  rig.roulette->UseSpin(SpinType::Rewarded);
  EXPECT_FALSE(rig.roulette->IsAnyAvailableSpinsExists());
  EXPECT_EQ(rig.roulette->GetOverallAvailableSpinsCount(), 0);

  ASSERT_EQ(rig.spins.size(), 3u);
  EXPECT_EQ(rig.spins[0].SpinType, SpinType::Free);
  // Spin numbers count from 1 across both types, so the third spin carries 3 at index 2.
  EXPECT_EQ(rig.spins[2].SpinNumber, 3);
  EXPECT_EQ(rig.saver->State().SelectedSectors.front(), first.Sector);
  // A sector is an index into the configured gift list, which ties the drawn result to its gift
  // type and value.
  const RouletteGiftsData& entry = rig.configs->Gifts.GiftsList[static_cast<std::size_t>(first.Sector)];
  EXPECT_EQ(first.Gift->GiftType(), entry.GiftType);
  EXPECT_EQ(rig.spins[0].RouletteGiftType, entry.GiftType);
  // The reported amount is cut to a whole number, not rounded, so the expectation goes through an
  // integer cast before comparing.
  EXPECT_FLOAT_EQ(rig.spins[0].Amount, static_cast<float>(static_cast<std::int32_t>(entry.Value)));
  EXPECT_THAT(rig.lines, ::testing::IsEmpty()) << "a spin does not grant its gift";
}

TEST(RouletteSpinsTest, TheFourthSpinOfADayUsesTheThirdRow) {
  RouletteRig rig;
  // One item not bought in each skin group keeps both skin sectors unlocked; a locked sector would
  // spread its weight and the row would no longer be even.
  rig.shop->Add("cubes_a", Shop::ShopGroup::SortCubes);
  rig.shop->Add("blocks_a", Shop::ShopGroup::ShapesBlocks);
  rig.StartDayAt(June15At(10));
  // Three spins are used, so the next one is the fourth. The last of these is a third rewarded
  // spin, beyond the two of the day: UseSpin counts it and does not enforce the limit.
  for (int spin = 0; spin < 3; ++spin) rig.roulette->UseSpin(SpinType::Rewarded);
  EXPECT_THAT(rig.roulette->CurrentSectorWeights(), Each(FloatEq(3)));
}

// A reset gives the spins back but leaves the draw history, the day's start and the running
// count-down as they were.
TEST(RouletteSpinsTest, ResetClearsTheCountsOnly) {
  RouletteRig rig;
  rig.StartDayAt(June15At(10));
  rig.roulette->UseSpin(SpinType::Free);
  rig.roulette->ResetRoulette();
  EXPECT_EQ(rig.roulette->GetOverallAvailableSpinsCount(), 3);
  EXPECT_EQ(rig.saver->State().SelectedSectors.size(), 1u);
  EXPECT_EQ(rig.saver->State().LastTimerStartDateTime, "06/15/2024 00:00:00");
  EXPECT_EQ(rig.timer->SecondsLeft(), 14 * 3600);
}

// When each item of a group is bought, its sector cannot be drawn, and its weight is shared
// equally among the others so that the total stays the same.
TEST(RouletteLockTest, ASkinGroupAllBoughtLocksItsSectorAndSpreadsItsWeight) {
  RouletteRig rig;
  rig.StartDayAt(June15At(10));
  auto first = rig.shop->Add("cubes_a", Shop::ShopGroup::SortCubes);
  // The blocks group needs an item too, or its own sector would be locked as well and the first
  // row would not read 1 everywhere.
  rig.shop->Add("blocks_a", Shop::ShopGroup::ShapesBlocks);
  EXPECT_THAT(rig.roulette->CurrentSectorWeights(), Each(FloatEq(1)));
  first->bought = true;
  // Sector 2 loses its weight of 1 to the seven others, so each becomes 1 + 1/7, about 1.143, and
  // the sum is still 8.
  const float share = 1.0f / 7;
  EXPECT_THAT(rig.roulette->CurrentSectorWeights(),
              ElementsAre(FloatEq(1 + share), FloatEq(1 + share), FloatEq(0), FloatEq(1 + share), FloatEq(1 + share),
                          FloatEq(1 + share), FloatEq(1 + share), FloatEq(1 + share)));
  // The draw is random, so it is repeated; a weight of zero must hold off sector 2 every time.
  for (int spin = 0; spin < 50; ++spin) EXPECT_NE(rig.roulette->UseSpin(SpinType::Rewarded).Sector, 2);
}

TEST(RouletteLockTest, NoWeightAtAllDrawsTheFirstSectorNotLocked) {
  auto configs = RouletteTestConfigs();
  // Moves the cube skin from sector 2 to sector 0, so the fallback has to step over a locked
  // sector instead of simply taking index 0.
  std::swap(configs->Gifts.GiftsList[0], configs->Gifts.GiftsList[2]);
  // A single row of eight zeros leaves nothing to draw by weight, which forces the fallback and
  // makes the result certain.
  configs->SectorsProbabilities.SectorsProbabilities = {std::vector<float>(8, 0.0f)};
  RouletteRig rig(configs);
  rig.StartDayAt(June15At(10));
  rig.shop->Add("cubes_a", Shop::ShopGroup::SortCubes)->bought = true;
  const RouletteSpinResult spin = rig.roulette->UseSpin(SpinType::Free);
  EXPECT_EQ(spin.Sector, 1);
  EXPECT_EQ(spin.Gift->GiftType(), RouletteGiftType::Undo);
}

#ifdef MORDANE_DEVELOPMENT
// Weights set by hand bypass the computed ones completely, until an empty list gives control back.
TEST(RouletteCustomProbsTest, ForcedWeightsReplaceHistoryAndLocks) {
  RouletteRig rig;
  rig.StartDayAt(June15At(10));
  // Locks sector 2 for the computed weights. The forced list below still lands on it, which shows
  // that locks are not applied to forced weights.
  rig.shop->Add("cubes_a", Shop::ShopGroup::SortCubes)->bought = true;
  rig.roulette->SetCustomProbs(std::vector<float>{1, 0, 0, 0, 0, 0, 0, 0});
  for (int spin = 0; spin < 20; ++spin) EXPECT_EQ(rig.roulette->UseSpin(SpinType::Rewarded).Sector, 0);
  rig.roulette->SetCustomProbs(std::vector<float>{0, 0, 1});
  EXPECT_EQ(rig.roulette->UseSpin(SpinType::Rewarded).Sector, 2) << "a shorter list leaves the rest no chance";
  // The only positive weight stands at index 8, but the wheel's sectors end at 7. Without it all
  // weights are zero and the draw falls back to the first sector.
  rig.roulette->SetCustomProbs(std::vector<float>{0, 0, 0, 0, 0, 0, 0, 0, 5});
  EXPECT_EQ(rig.roulette->UseSpin(SpinType::Rewarded).Sector, 0) << "a weight past the wheel is dropped";
  rig.roulette->SetCustomProbs(std::vector<float>{});
  EXPECT_NE(rig.roulette->UseSpin(SpinType::Rewarded).Sector, 2) << "an empty list: the computed weights again";
}
#endif

// A gift kind with its raw value, the lines expected from ApplyGift and then from AnimateApply,
// and the counts it reports afterwards.
struct GiftCase {
  RouletteGiftType type;
  float value;
  std::vector<std::string> applied;
  std::vector<std::string> taken;
  float count;
  float minCount;
};

TEST(RouletteGiftsTest, EachKindReachesItsOwner) {
  for (const GiftCase& c : {
           // Coins leave no line when applied, only when animated, and report a minimum count of 0
           // where the other kinds report 1. Amounts lose their fraction: 150.9 becomes 150, and
           // the hint's 3.7 becomes 3.
           GiftCase{RouletteGiftType::Coins, 150.9f, {}, {"UpdateCoins"}, 150, 0},
           GiftCase{RouletteGiftType::CoinsMedium, 100, {}, {"UpdateCoins"}, 100, 0},
           GiftCase{RouletteGiftType::CoinsLarge, 250, {}, {"UpdateCoins"}, 250, 0},
           GiftCase{RouletteGiftType::Undo, 2, {"ClaimGift SortUndo 2 roulette"}, {}, 2, 1},
           GiftCase{RouletteGiftType::AddBottle, 1, {"ClaimGift SortAdditionalBottle 1 roulette"}, {}, 1, 1},
           GiftCase{RouletteGiftType::ShapesHint, 3.7f, {"ClaimGift ShapesHint 3 roulette"}, {}, 3, 1},
           GiftCase{RouletteGiftType::SortBallsSkin,
                    1,
                    {"ClaimGift SortCubeShopItem 1 roulette"},
                    {"ShowClaimedGift"},
                    1,
                    1},
           GiftCase{RouletteGiftType::ShapesBlockSkin,
                    1,
                    {"ClaimGift ShapesBlockShopItem 1 roulette"},
                    {"ShowClaimedGift"},
                    1,
                    1},
       }) {
    RouletteRig rig;
    // The result is dereferenced directly, so the rig must hold a gift of each kind listed above.
    const auto gift = *std::find_if(rig.gifts.begin(), rig.gifts.end(),
                                    [&c](const auto& kind) { return kind->GiftType() == c.type; });
    gift->SetAmount(c.value);
    gift->ApplyGift();
    EXPECT_EQ(rig.lines, c.applied) << engine::EnumToName(c.type);
    // Cleared between the two steps, so the second check sees only what the animation emits.
    rig.lines.clear();
    gift->AnimateApply();
    EXPECT_EQ(rig.lines, c.taken) << engine::EnumToName(c.type);
    EXPECT_FLOAT_EQ(gift->Count(), c.count);
    EXPECT_FLOAT_EQ(gift->MinCount(), c.minCount);
  }
}

TEST(RouletteGiftsTest, CoinsArePaidAtTheSpinWithTheirReason) {
  RouletteRig rig;
  // The cast depends on the order of the rig's gifts: index 0 has to stay the coins gift.
  auto& coins = static_cast<CoinsRouletteGift&>(*rig.gifts[0]);
  coins.SetAmount(150.9f);
  coins.ApplyGift();
  EXPECT_EQ(rig.wallet->balance, 150);
  EXPECT_THAT(rig.wallet->addReasons, ElementsAre("CoinsRouletteGift"));
  EXPECT_TRUE(coins.Applied());
  EXPECT_EQ(coins.CoinSource(), CoinSource::RouletteSector);
  // A second use replaces the amount and does not add to it: 150 + 20 gives 170.
  coins.SetAmount(20);
  coins.ApplyGift();
  EXPECT_EQ(rig.wallet->balance, 170) << "the amount of the latest spin";
}

// Availability is read from the shop on each call, so buying the last item changes the answer for
// the same gift object.
TEST(RouletteGiftsTest, ASkinIsAvailableWhileItsGroupHasAnItemNotBought) {
  RouletteRig rig;
  IRouletteGift& cubes = *rig.gifts[4];
  // Guards the fixed index: were the rig's order to change, the test would stop here and not go on
  // with the wrong gift.
  ASSERT_EQ(cubes.GiftType(), RouletteGiftType::SortBallsSkin);
  EXPECT_FALSE(cubes.IsAvailable()) << "an empty group has nothing to give";
  auto a = rig.shop->Add("cubes_a", Shop::ShopGroup::SortCubes);
  auto b = rig.shop->Add("cubes_b", Shop::ShopGroup::SortCubes);
  rig.shop->Add("blocks_a", Shop::ShopGroup::ShapesBlocks);
  a->bought = true;
  EXPECT_TRUE(cubes.IsAvailable());
  b->bought = true;
  EXPECT_FALSE(cubes.IsAvailable());
  // The blocks gift looks at its own group, so the cubes being sold out does not affect it.
  EXPECT_TRUE(rig.gifts[5]->IsAvailable());
}

TEST(RouletteSaveTest, TheRecordWritesSpinTypesByNameAndTheDayStartAsMonthDayYear) {
  RouletteRig rig;
  // The day is started at 13:45, yet the start saved is the reset time of that day, midnight, not
  // the moment of evaluation.
  rig.StartDayAt(June15At(13, 45));
  rig.roulette->UseSpin(SpinType::Free);
  rig.roulette->UseSpin(SpinType::Rewarded);
  const Corvath::Saves::Json json = rig.saver->Serialize();
  EXPECT_EQ(json["UsedSpinsCounter"], Corvath::Saves::Json::parse(R"([{"SpinType": "Free", "Count": 1},
                                                                      {"SpinType": "Rewarded", "Count": 1}])"));
  EXPECT_EQ(json["LastTimerStartDateTime"], "06/15/2024 00:00:00");
  EXPECT_EQ(json["SelectedSectors"].size(), 2u);
  EXPECT_EQ(json["IsTutorialShown"], false);

  // Spin types are written by name but may also be read as numbers, here 1 for Rewarded. The text
  // also leaves out the tutorial flag, which reading accepts.
  const auto stored = Corvath::Saves::SaveJson::FromJson<RouletteSave>(Corvath::Saves::Json::parse(
      R"({"UsedSpinsCounter": [{"SpinType": 1, "Count": 2}], "SelectedSectors": [4, 4],
          "LastTimerStartDateTime": "06/15/2024 13:45:30"})"));
  rig.saver->Deserialize(stored, {});
  // Loading replaces the whole record: the free spin used above is gone, and a type without an
  // entry counts as 0.
  EXPECT_EQ(rig.saver->GetUsedSpinsNumber(SpinType::Rewarded), 2);
  EXPECT_EQ(rig.saver->GetUsedSpinsNumber(SpinType::Free), 0);
  EXPECT_EQ(rig.saver->LastTimerStartDateTime(), June15At(13, 45) + std::chrono::seconds(30));
}

// Loading keeps the text without parsing it. The error appears only when the day is evaluated and
// comes out of Fire.
TEST(RouletteSaveTest, AStoredDayStartThatDoesNotReadIsAnError) {
  RouletteRig rig;
  RouletteSave stored;
  stored.LastTimerStartDateTime = "yesterday";
  rig.saver->Deserialize(stored, {});
  rig.network->now = June15At(10);
  EXPECT_THROW(rig.signals->Fire<InitializeRoulette>(), std::invalid_argument);
}

// The packaged default texts as the configuration reads them: the shape the wheel expects.
TEST(RouletteConfigsTest, ThePackagedTextsGiveEightSectorsOneFreeAndTwoRewardedSpins) {
  const engine::ResourceStore store(engine::ResourceStore::PackagedRoot());
  // Parses the text stored under Configs/ for a key into the given section; generic, because each
  // section has its own type.
  const auto read = [&store](const char* key, auto& target) {
    Corvath::Configs::ReadJsonInto(nlohmann::json::parse(store.LoadText(std::string("Configs/") + key)), target);
  };
  RouletteConfigs configs;
  read("roulette_main_configs", configs.MainConfigs);
  read("roulette_spins", configs.Spins);
  read("roulette_sectors_probabilities", configs.SectorsProbabilities);
  read("roulette_gifts", configs.Gifts);
  read("roulette_tutorial", configs.Tutorial);
  EXPECT_TRUE(configs.MainConfigs.IsEnabled);
  EXPECT_EQ(configs.MainConfigs.ResetTime, "00:00:00");
  EXPECT_EQ(configs.MainConfigs.Timer, 24);
  EXPECT_EQ(configs.Spins.GetMaxSpinsNumber(SpinType::Free), 1);
  EXPECT_EQ(configs.Spins.GetMaxSpinsNumber(SpinType::Rewarded), 2);
  EXPECT_TRUE(configs.Tutorial.ShowTutorial);
  // A mode without an entry would be refused, so this also checks that each of the four modes is
  // listed.
  for (const char* mode : {"Mordane", "Sort", "TimeAttack", "Challenges"}) {
    EXPECT_TRUE(configs.IsModeLevelPassed(mode, 10)) << mode;
  }
  ASSERT_EQ(configs.Gifts.GiftsList.size(), 8u);
  // Eight entries and eight distinct kinds together mean that each kind has exactly one sector.
  std::set<RouletteGiftType> kinds;
  for (const RouletteGiftsData& gift : configs.Gifts.GiftsList) kinds.insert(gift.GiftType);
  EXPECT_EQ(kinds.size(), 8u);
  // Whatever row serves a spin number, it must yield one weight per sector.
  for (std::int32_t spin = 0; spin < 5; ++spin) {
    EXPECT_EQ(RouletteDraw::SectorWeights(configs.SectorsProbabilities, spin, {2, 6, 7, 3}, {}).size(), 8u);
  }
  const auto settings = store.LoadSettings<RouletteSettings>("Settings/Roulette/RouletteSettings");
  for (const RouletteGiftType kind : kinds) EXPECT_FALSE(settings.IconOf(kind).empty());
  const auto placement =
      store.LoadSettings<OpenRouletteButtonPlacementSettings>("Settings/Roulette/OpenRouletteButtonPlacementSettings");
  EXPECT_EQ(placement.SortGamePlacements.size(), 4u);
}

TEST(RouletteConfigsTest, ExcludedLevelsPerModeIgnoringCase) {
  RouletteConfigs configs;
  // Two entries differ only in case. The lookup stops at the first, so level 5 passes although the
  // second lists it. An empty list excludes nothing, while a missing mode is refused.
  configs.MainConfigs.ExcludedLevels = {{"Sort", {0, 1}}, {"sort", {5}}, {"TimeAttack", {}}};
  EXPECT_FALSE(configs.IsModeLevelPassed("SORT", 1));
  EXPECT_TRUE(configs.IsModeLevelPassed("Sort", 5)) << "only the first entry of the mode counts";
  EXPECT_TRUE(configs.IsModeLevelPassed("TimeAttack", 1));
  EXPECT_FALSE(configs.IsModeLevelPassed("Mordane", 3)) << "a mode without an entry never gets the button";
}

}  // namespace
}  // namespace Game
