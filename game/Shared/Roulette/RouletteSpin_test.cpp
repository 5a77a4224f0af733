/*
 * Checks the spin flow, the wheel page rules and the result angle, and in development builds the
 * debug panel as well. Most tests run table cases against a fresh RouletteRig whose day is started
 * first, then spend spins to reach the wanted state. A test advertiser stands in for real ads and
 * records the placements shown, so a case can tell an ad that was refused from one that was never
 * requested.
 */
#include "game/Shared/Roulette/RouletteSpin.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ads/testing/TestAdDoubles.h"
#include "engine/objects/GameObject.h"
#include "game/Shared/Roulette/RouletteDebugMiniPanel.h"
#include "game/Shared/Roulette/testing/RouletteRig.h"

namespace Game {
namespace {

using Corvath::Ads::AdResult;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::June15At;
using testing::RouletteRig;

// One payment situation with its expected outcome: the ad placements shown and the spin type
// counted, where no type means the spin must not happen.
struct SpinStateCase {
  const char* name;
  bool freeLeft;
  bool fakeRewarded;
  bool adReady;
  AdResult adResult;
  std::vector<std::string> adsShown;
  std::optional<SpinType> counted;
};

TEST(RouletteSpinTest, AFreeSpinNeedsNoAdAndAPaidOneAWatchedAd) {
  // The "not ready" case sets the ad result to Watched on purpose: the spin must still fail, which
  // proves readiness is checked before showing.
  std::vector<SpinStateCase> cases = {
      {"free", true, false, false, AdResult::NotAvailable, {}, SpinType::Free},
      {"watched", false, false, true, AdResult::Watched, {"RouletteSpin"}, SpinType::Rewarded},
      {"refused", false, false, true, AdResult::DisplayFailed, {"RouletteSpin"}, std::nullopt},
      {"not ready", false, false, false, AdResult::Watched, {}, std::nullopt},
  };
#ifdef MORDANE_DEVELOPMENT
  // Neither a free spin nor a ready ad exists here, so only the fake ad flag can let the spin
  // through, and it still counts as Rewarded.
  cases.push_back({"fake rewarded", false, true, false, AdResult::NotAvailable, {}, SpinType::Rewarded});
#endif
  for (const SpinStateCase& c : cases) {
    RouletteRig rig;
    rig.StartDayAt(June15At(10));
    // Spends the day's one free spin so that the next one has to be paid for.
    if (!c.freeLeft) rig.roulette->UseSpin(SpinType::Free);
#ifdef MORDANE_DEVELOPMENT
    rig.roulette->SetUseFakeRewarded(c.fakeRewarded);
#endif
    auto advertiser = std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
    advertiser->rewardedReady = c.adReady;
    advertiser->rewardedResult = c.adResult;
    // The setup above may already have recorded a spin; clearing leaves only what TrySpin itself
    // causes.
    rig.spins.clear();
    RouletteSpin spin(rig.roulette, advertiser);
    auto task = spin.TrySpin();
    // The result is read straight after the call, so the test relies on the task having finished
    // by then.
    const std::optional<RouletteSpinResult> result = task.Result();

    EXPECT_EQ(advertiser->shownRewarded, c.adsShown) << c.name;
    EXPECT_EQ(result.has_value(), c.counted.has_value()) << c.name;
    // An assertion rather than an expectation, because the next check indexes the first element
    // and must not run on an empty list.
    ASSERT_EQ(rig.spins.size(), c.counted ? 1u : 0u) << c.name;
    if (c.counted) {
      EXPECT_EQ(rig.spins[0].SpinType, *c.counted) << c.name;
    }
  }
}

TEST(RouletteSpinTest, TheGiftIsGrantedAtTheSpin) {
  auto configs = testing::RouletteTestConfigs();
  // All the weight sits on the first sector, which makes the draw certain and the 50 coins below
  // predictable.
  configs->SectorsProbabilities.SectorsProbabilities = {{1, 0, 0, 0, 0, 0, 0, 0}};
  RouletteRig rig(configs);
  rig.StartDayAt(June15At(10));
  RouletteSpin spin(rig.roulette, std::make_shared<Corvath::Ads::testing::TestAdvertiser>());
  auto task = spin.TrySpin();
  ASSERT_TRUE(task.Result().has_value());
  EXPECT_EQ(rig.wallet->balance, 50);
  EXPECT_THAT(rig.lines, IsEmpty()) << "the indicator waits for the take";
}

struct InteractableCase {
  const char* name;
  bool canSpin;
  bool freeLeft;
  bool adReady;
  bool interactable;
};

// The last case has both a free spin and a ready ad, yet the button stays off because canSpin is
// checked before either of them.
TEST(RouletteSpinTest, TheSpinButtonTakesATapWhenTheSpinCanBePaid) {
  for (const InteractableCase& c : {
           InteractableCase{"a free spin without an ad", true, true, false, true},
           InteractableCase{"a paid spin with an ad", true, false, true, true},
           InteractableCase{"a paid spin without an ad", true, false, false, false},
           InteractableCase{"while spinning", false, true, true, false},
       }) {
    RouletteRig rig;
    rig.StartDayAt(June15At(10));
    if (!c.freeLeft) rig.roulette->UseSpin(SpinType::Free);
    EXPECT_EQ(IsSpinButtonInteractable(*rig.roulette, c.canSpin, c.adReady), c.interactable) << c.name;
  }
}

struct SpinsInfoCase {
  std::int32_t spinsUsed;
  RouletteSpinsInfo info;
};

// Compares field by field, as the record has no equality of its own. A field added to
// RouletteSpinsInfo must be added here too, or a difference in it goes unnoticed.
bool operator==(const RouletteSpinsInfo& a, const RouletteSpinsInfo& b) {
  return a.NoSpinsAvailableElement == b.NoSpinsAvailableElement && a.SpinButton == b.SpinButton &&
         a.AdIndicator == b.AdIndicator && a.FreeSpinText == b.FreeSpinText && a.TimerText == b.TimerText &&
         a.Description == b.Description;
}

TEST(RouletteSpinTest, TheWheelPageShowsWhatIsLeftToday) {
  for (const SpinsInfoCase& c : {
           // Fields not named are false. With the rig's allowance of one free and two rewarded
           // spins, the rows stand for a free spin left, only paid spins left, and nothing left.
           SpinsInfoCase{0, {.SpinButton = true, .FreeSpinText = true, .Description = true}},
           SpinsInfoCase{1, {.SpinButton = true, .AdIndicator = true, .TimerText = true}},
           SpinsInfoCase{3, {.NoSpinsAvailableElement = true, .AdIndicator = true, .TimerText = true}},
       }) {
    RouletteRig rig;
    rig.StartDayAt(June15At(10));
    for (std::int32_t spin = 0; spin < c.spinsUsed; ++spin) {
      rig.roulette->UseSpin(spin == 0 ? SpinType::Free : SpinType::Rewarded);
    }
    EXPECT_TRUE(SpinsInfoOf(*rig.roulette) == c.info) << c.spinsUsed << " spins used";
  }
}

TEST(RouletteSpinTest, TheResultTurnEndsMidSectorAfterTwoOrThreeWholeTurns) {
  EXPECT_FLOAT_EQ(ResultTurnAngle(0, 45, 2), -22.5f - 720);
  EXPECT_FLOAT_EQ(ResultTurnAngle(2, 45, 3), -22.5f - 90 - 1080);
  // A fixed seed keeps the draws repeatable, and 200 of them are enough to meet both values. The
  // upper bound 4 is exclusive, so it must not turn up.
  engine::Random random(11);
  std::set<std::int32_t> turns;
  for (int draw = 0; draw < 200; ++draw) turns.insert(DrawFullTurns(2, 4, random));
  EXPECT_THAT(turns, ElementsAre(2, 3));
}

#ifdef MORDANE_DEVELOPMENT
struct ParseCase {
  const char* text;
  bool valid;
  std::optional<std::vector<float>> weights;
};

TEST(RouletteDebugPanelTest, TheWeightsTextReadsAsNumbersSeparatedBySemicolons) {
  // The parser does not check how many weights there are: one or two numbers are as valid as
  // eight. A single bad or missing piece rejects the whole text, and a comma does not work as a
  // separator.
  for (const ParseCase& c : {
           ParseCase{"", true, std::nullopt},
           ParseCase{"1;0;0;0;0;0;0;0", true, std::vector<float>{1, 0, 0, 0, 0, 0, 0, 0}},
           ParseCase{"0.5;2", true, std::vector<float>{0.5f, 2}},
           ParseCase{"3", true, std::vector<float>{3}},
           ParseCase{"1;x", false, std::nullopt},
           ParseCase{"1;;2", false, std::nullopt},
           ParseCase{"1;", false, std::nullopt},
           ParseCase{"1,5", false, std::nullopt},
       }) {
    const CustomProbsText parsed = ParseCustomProbs(c.text);
    EXPECT_EQ(parsed.Valid, c.valid) << c.text;
    EXPECT_EQ(parsed.Weights, c.weights) << c.text;
  }
}

TEST(RouletteDebugPanelTest, ResetsTheCountsFakesAdsAndForcesWeights) {
  RouletteRig rig;
  rig.StartDayAt(June15At(10));
  rig.roulette->UseSpin(SpinType::Free);
  auto& object = engine::GameObject::Create("RouletteDebugMiniPanel");
  auto& panel = object.AddComponent<RouletteDebugMiniPanel>();
  auto& field = object.AddComponent<engine::InputField>();
  panel.Inject(rig.roulette, rig.signals);
  panel.SetProbabilitiesText(&field);

  panel.ResetRoulette();
  // The free spin used above is available again, which brings the total back to one free and two
  // rewarded.
  EXPECT_EQ(rig.roulette->GetOverallAvailableSpinsCount(), 3);
  // One update comes from starting the day and one from the reset; the spin in between adds none.
  EXPECT_EQ(rig.updates, 2);
  // The stored start is midnight although the rig begins the day at 10.
  EXPECT_EQ(rig.saver->State().LastTimerStartDateTime, "06/15/2024 00:00:00") << "the day start stays";

  panel.ApplyFakeRewarded();
  EXPECT_TRUE(rig.roulette->UseFakeRewarded());
  panel.DeclineFakeRewarded();
  EXPECT_FALSE(rig.roulette->UseFakeRewarded());

  field.SetText("0;0;0;0;0;0;0;1");
  panel.SaveProbabilities();
  // Sectors count from zero, so a weight on the eighth place alone must draw sector 7.
  EXPECT_EQ(rig.roulette->UseSpin(SpinType::Free).Sector, 7);
  field.SetText("0;oops");
  panel.SaveProbabilities();
  EXPECT_EQ(rig.roulette->CustomProbs(), (std::vector<float>{0, 0, 0, 0, 0, 0, 0, 1})) << "a bad text changes nothing";
  field.SetText("");
  panel.SaveProbabilities();
  EXPECT_EQ(rig.roulette->CustomProbs(), std::nullopt);
}
#endif

}  // namespace
}  // namespace Game
