/*
 * Checks the exact text of the events sent for offers, purchases and the remove-ads check, down to
 * the order and type of each parameter. Each test of the fixture puts the rig into a state, fires
 * signals on its bus and compares what was sent. The home page needs a window that can be shown or
 * hidden, so that side runs on the fuller GameAnalyticsRig. Price formatting is checked by itself,
 * without any signal.
 */
#include "game/Analytics/Families/StoreOfferEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/Game/Flow/FlowSignals.h"
#include "game/Analytics/EventValues.h"
#include "game/Analytics/testing/AnalyticsContextRig.h"
#include "game/Analytics/testing/GameAnalyticsRig.h"
#include "game/Shared/Roulette/RouletteSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// No home window is open in the rig, so every purchase here is made on a level.
class StoreOfferEventsTest : public ::testing::Test {
 protected:
  // The signals are declared on the bus before the family subscribes to them, and both happen
  // before a test body runs, so a test can fire at once. A test that fires a further signal of the
  // family needs its type in this list.
  StoreOfferEventsTest() {
    rig_.Declare<NoAdsCheck, BundleOfferStarted, BundleOfferEnded, ShowBundleOffer, ProductPurchased,
                 ProductPurchaseFailed, NoAdsOfferOpened, NoAdsOfferClosed, RemoveAdsButtonPressed>();
    family_.Subscribe();
  }

  // Must stay above family_: members are built in declaration order, and family_ takes its context
  // and windows from the rig.
  testing::AnalyticsContextRig rig_;
  StoreOfferEvents family_{rig_.context, rig_.windows};
};

// The saved level is 7, but the status is that of a won level, so GetLevelInfo("Mordane") gives 7
// - 1 = 6, the same number as the last played level stored here. The two events write isOnLevel
// differently: the purchase sends a bool, "True", and the failure a string, "true".
TEST_F(StoreOfferEventsTest, APurchaseReportsAFlagAndAFailureLowerCaseTextWithTheLastPlayedLevel) {
  rig_.levels->CurrentMordaneLevelNumber().SetTo(7);
  rig_.context->SetLastPlayed("Mordane", 6);
  rig_.status->Set(GameState::LevelCompleted);
  rig_.signals->Fire(ProductPurchased{"no_ads", false, 2.99});
  rig_.signals->Fire(ProductPurchaseFailed{"no_ads", "UserCancelled", 2.99});
  EXPECT_THAT(rig_.Sent(),
              ElementsAre("firebase ProductPurchased {productId=no_ads:string, priceUsd=2.99:decimal, "
                          "isAppleProductRestored=False:bool, isOnLevel=True:bool, lastPlayedMode=Mordane:string, "
                          "level=6:int}",
                          "firebase ProductPurchaseFailed {productId=no_ads:string, priceUsd=2.99:decimal, "
                          "purchaseFailureReason=UserCancelled:string, isOnLevel=true:string, "
                          "lastPlayedMode=Mordane:string, level=6:int}"));
}

// With no level start reported, the last played mode is still "no info", which GetLevelInfo
// matches to no mode and answers with -1.
TEST_F(StoreOfferEventsTest, TheRemoveAdsOfferBeforeAnyLevelReportsNoInfo) {
  rig_.signals->Fire(NoAdsOfferOpened{});
  rig_.signals->Fire(RemoveAdsButtonPressed{});
  rig_.signals->Fire(NoAdsOfferClosed{true});
  EXPECT_THAT(rig_.Sent(), ElementsAre("firebase RemoveAdsOfferShown {mode=no info:string, level=-1:int}",
                                       "firebase RemoveAdsButtonPressed {mode=no info:string, level=-1:int}",
                                       "firebase RemoveAdsOfferClosed {isOfferUsed=True:bool, mode=no info:string, "
                                       "level=-1:int}"));
}

TEST_F(StoreOfferEventsTest, ABundleShownOnALevelReportsThatLevelAndItsMode) {
  struct Case {
    std::function<void(testing::AnalyticsContextRig&)> place;
    std::string context;
  };
  // The order of the cases matters. The first needs challenges to be inactive, and the second
  // starts one that stays active on the shared rig.
  const Case cases[] = {
      {[](auto& rig) {
         rig.signals->Fire(Flow::SwitchToSort{});
         rig.levels->CurrentSortLevelNumber().SetTo(7);
       },
       "placement=level:string, level=7:int, mode=Sort:enum"},
      {[](auto& rig) {
         // The challenge's own number, 4, must not appear in the event: for a time attack the
         // level comes from the time-attack provider, which says 3.
         rig.challenges->Start(ChallengeLevelInfo{.LevelNumber = 4, .IsTimeAttack = true});
         rig.challenges->timeAttackLevel = 3;
       },
       "placement=level:string, level=3:int, mode=TimeAttack:string"},
  };
  for (const Case& c : cases) {
    // Drops the previous case's event, since ElementsAre accepts exactly one here.
    rig_.analytics->Clear();
    c.place(rig_);
    rig_.signals->Fire(ShowBundleOffer{"bundle_1"});
    EXPECT_THAT(rig_.Sent(), ElementsAre("firebase ShowBundleOffer {productId=bundle_1:string, " + c.context + "}"));
  }
}

// Without IsTimeAttack the play context falls to the plain challenge branch, so both events carry
// the challenge's number, 12, and the mode "Challenges" as a string.
TEST_F(StoreOfferEventsTest, ABundleAndTheOwnershipCheckDuringAChallengeReportTheChallengesLevel) {
  rig_.challenges->Start(ChallengeLevelInfo{.LevelNumber = 12});
  rig_.signals->Fire(BundleOfferStarted{"bundle_1"});
  rig_.signals->Fire(NoAdsCheck{true, 1, "Initialized"});
  EXPECT_THAT(rig_.Sent(),
              ElementsAre("firebase BundleOfferStarted {productId=bundle_1:string, placement=level:string, "
                          "level=12:int, mode=Challenges:string}",
                          "firebase NoAdsCheck {isAdsDisabled=True:bool, countNoAdsReceipts=1:int, "
                          "iapManagerInitState=Initialized:string, placement=level:string, level=12:int, "
                          "mode=Challenges:string}"));
}

// Through the analytics module's own bindings, with a home window that is shown or hidden.
TEST(StoreOfferEventsOnScreensTest, APurchaseFromTheHomePageIsNotOnALevelAndOneDuringALevelIs) {
  struct Case {
    bool homeShown;
    const char* flag;
    const char* text;
    const char* wheel;
  };
  for (const Case& c : {Case{true, "isOnLevel=False", "isOnLevel=false", "placement=home"},
                        Case{false, "isOnLevel=True", "isOnLevel=true", "placement=level"}}) {
    testing::GameAnalyticsRig rig;
    // The window is opened in both cases and then shown or hidden, so the second case covers a
    // home window that exists but is hidden, not one that is absent.
    rig.OpenHomeWindow();
    rig.SetHomeWindowShown(c.homeShown);
    rig.Fire(ProductPurchased{"no_ads", false, 4.99});
    rig.Fire(ProductPurchaseFailed{"no_ads", "UserCancelled", 4.99});
    rig.Fire(CloseRouletteWindow{1});
    EXPECT_THAT(rig.Last("ProductPurchased"), Contains(c.flag));
    EXPECT_THAT(rig.Last("ProductPurchaseFailed"), Contains(c.text));
    EXPECT_THAT(rig.Last("CloseWheel"), Contains(c.wheel)) << "the roulette asks the same home window";
  }
}

TEST(PriceDecimalTest, KeepsTheDigitsAStorePriceWasWrittenWith) {
  struct Case {
    double price;
    std::string text;
  };
  // The sum 0.1 + 0.2 is slightly above 0.3 as a double and must still read "0.3". Whole prices
  // carry no decimal point, the sign is kept, and 1e-7 is small enough to become "0".
  for (const Case& c : {Case{2.99, "2.99"}, Case{0.1 + 0.2, "0.3"}, Case{19.0, "19"}, Case{0, "0"}, Case{-1.5, "-1.5"},
                        Case{1e-7, "0"}}) {
    EXPECT_EQ(PriceDecimal(c.price).ToString(), c.text) << c.price;
  }
}

}  // namespace
}  // namespace Game
