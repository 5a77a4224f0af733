#include "game/SignupRewardSystem/SignupWindows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/SignupRewardSystem/testing/SignupRig.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SignupOfferWindowTest : public ::testing::Test {
 protected:
  explicit SignupOfferWindowTest(int confirmFromCheck = 0) : rig_(confirmFromCheck) {}

  // Signs up from an offer window and waits for the partner's page to open.
  SignupRewardWindow& SignedUp() {
    SignupRewardWindow& window = rig_.OpenOffer();
    rig_.app.Press(window, "Panel/SignInButton");
    EXPECT_TRUE(rig_.RunUntil([this] { return !rig_.urls->OpenedUrls().empty(); }));
    rig_.app.trace.clear();
    return window;
  }

  testing::SignupRig rig_;
};

// The gifts in their order with their icons, the count-down of 30 hours as days, hours and minutes, and the
// bouncing sign-up button; the window holds the input while it is open.
TEST_F(SignupOfferWindowTest, ShowsTheGiftsAndTheCountDown) {
  SignupRewardWindow& window = rig_.OpenOffer();
  EXPECT_THAT(rig_.app.trace, ElementsAre("BlockInput", "BlockInput"));
  const auto rows = window.GetGameObject().GetComponentsInChildren<SignUpRewardView>(true);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rig_.Text(window, "Panel/Rewards/SignUpRewardViewMain/Amount"), "x500");
  std::vector<std::string> amounts;
  for (SignUpRewardView* row : rows) {
    amounts.push_back(row->GetTransform().Find("Amount")->GetGameObject().GetComponent<engine::Text>()->GetText());
  }
  EXPECT_THAT(amounts, ElementsAre("x500", "x3", "x2"));
  EXPECT_EQ(rows[0]->GetTransform().Find("Icon")->GetGameObject().GetComponent<engine::Image>()->Sprite(), "Coin");
  EXPECT_FALSE(rows[2]->GetTransform().Find("Icon")->GetGameObject().GetComponent<engine::Image>()->Enabled())
      << "a kind without an icon shows its count alone";
  EXPECT_EQ(rig_.Text(window, "Panel/Timer"), "01:06:00");
  rig_.app.Engine().Seconds(2);
  EXPECT_EQ(rig_.Text(window, "Panel/Timer"), "01:05:59");
  rig_.app.Engine().Seconds(0.5);
  EXPECT_NE(window.GetTransform().Find("Panel/SignInButton")->LocalScale().x, 1.0f) << "the button bounces";
}

TEST_F(SignupOfferWindowTest, NoDurationHidesTheCountDown) {
  rig_.config->Data.DurationHours = 0;
  SignupRewardWindow& window = rig_.OpenOffer();
  EXPECT_FALSE(window.GetTransform().Find("Panel/Timer")->GetGameObject().ActiveSelf());
}

// Closed without sign-up: "Closed" with the trigger and the level; quitting while open: "AppClosed".
TEST_F(SignupOfferWindowTest, ReportsHowItEnded) {
  SignupRewardWindow& window = rig_.OpenOffer(SignupTrigger::SettingsButton);
  rig_.applicationEvents->Quit();
  rig_.app.Press(window, "Panel/CloseButton");
  rig_.app.Engine().Seconds(1);
  EXPECT_THAT(rig_.app.trace, ElementsAre("BlockInput", "BlockInput", "Popup settings_button AppClosed 12",
                                          "ResumeInput", "Popup settings_button Closed 12"));
  EXPECT_EQ(rig_.Find<SignupRewardWindow>(), nullptr);
  EXPECT_TRUE(rig_.applicationEvents->focus.empty()) << "unsubscribed when destroyed";
}

// Sign-up: "Clicked" once with the button's signal, the record visited at now, the partner's click id saved
// and its page opened; closing later reports nothing more. Focus before it does nothing.
TEST_F(SignupOfferWindowTest, SignUpAsksForAClickIdAndOpensThePage) {
  SignupRewardWindow& window = rig_.OpenOffer();
  rig_.applicationEvents->Focus(true);
  rig_.app.Engine().Frames(5);
  EXPECT_EQ(rig_.standIn.Checks(), 0) << "no sign-up yet";
  rig_.app.trace.clear();
  rig_.app.Press(window, "Panel/SignInButton");
  EXPECT_THAT(rig_.app.trace, ElementsAre("Popup level_reached Clicked 12", "Clicked level_reached"));
  EXPECT_TRUE(rig_.saver->Visited());
  EXPECT_EQ(rig_.saver->Time(), rig_.clock->UtcNow());
  EXPECT_FALSE(rig_.Interactable(window, "Panel/SignInButton"));
  EXPECT_FALSE(rig_.Interactable(window, "Panel/CloseButton"));
  ASSERT_TRUE(rig_.RunUntil([this] { return !rig_.urls->OpenedUrls().empty(); }));
  EXPECT_THAT(rig_.urls->OpenedUrls(), ElementsAre(rig_.standIn.SignUpUrl() + "click-1"));
  EXPECT_EQ(rig_.saver->Token(), "click-1");
  const auto requests = rig_.standIn.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].body,
            R"({"ver":1,"user_id":"0a-1b2c3d4e5f60718293a4b5c6d7e8f90","device_id":"appset-0123456789",)"
            R"("device_id_type":3,"bundle_id":"com.mordane.game","platform":0,"is_dev":false})");
  window.Close();
  rig_.app.Engine().Seconds(1);
  EXPECT_THAT(rig_.app.trace, ElementsAre("Popup level_reached Clicked 12", "Clicked level_reached", "ResumeInput"));
}

// A failed token request leaves the offer as it was: not visited, both buttons back, nothing opened.
TEST_F(SignupOfferWindowTest, AFailedTokenRequestLeavesTheOfferAsItWas) {
  rig_.settings->UserJwtDataConvertUrl = platform::testing::UnusedLocalUrl("/token");
  SignupRewardWindow& window = rig_.OpenOffer();
  rig_.app.Press(window, "Panel/SignInButton");
  ASSERT_TRUE(rig_.RunUntil([&] { return rig_.Interactable(window, "Panel/SignInButton"); }));
  EXPECT_TRUE(rig_.Interactable(window, "Panel/CloseButton"));
  EXPECT_FALSE(rig_.saver->Visited());
  EXPECT_TRUE(rig_.saver->Token().empty());
  EXPECT_THAT(rig_.urls->OpenedUrls(), IsEmpty());
  EXPECT_THAT(rig_.log.Lines(), ::testing::Contains("Failed to get userId from server response"));
}

class SignupReturnInWindowTest : public SignupOfferWindowTest {
 protected:
  SignupReturnInWindowTest() : SignupOfferWindowTest(2) {}
};

// Back in the game, the checker confirms at its second check: one claim window, the coins in the wallet
// with "SignUp", the other gifts as ClaimGift, and the offer window closes.
TEST_F(SignupReturnInWindowTest, AConfirmedReturnOpensOneClaimWindow) {
  SignedUp();
  rig_.applicationEvents->Focus(false);
  rig_.applicationEvents->Focus(true);
  rig_.applicationEvents->Focus(true);
  ASSERT_TRUE(rig_.RunUntil([this] { return rig_.Find<SignupClaimWindow>() != nullptr; }));
  rig_.app.Engine().Seconds(1);
  EXPECT_THAT(rig_.Logged("Attempt"), ElementsAre("Attempt 1. Status: 404", "Attempt 2. Status: 200"))
      << "a second focus while the check runs adds none";
  EXPECT_EQ(rig_.Find<SignupRewardWindow>(), nullptr);
  EXPECT_THAT(rig_.app.trace, ElementsAre("Return data_shared current real", "ResumeInput", "BlockInput",
                                          "Gift ShapesHint 3", "Gift SortUndo 2", "Claimed real"));
  EXPECT_EQ(rig_.wallet->balance, 500);
  EXPECT_THAT(rig_.wallet->addReasons, ElementsAre("SignUp"));
  EXPECT_FALSE(rig_.saver->Visited());
  EXPECT_TRUE(rig_.saver->Used());
  SignupClaimWindow* claim = rig_.Find<SignupClaimWindow>();
  EXPECT_EQ(claim->GetGameObject().GetComponentsInChildren<SignUpRewardView>(true).size(), 3u);
  rig_.app.Press(*claim, "Panel/ClaimButton");
  rig_.app.Engine().Seconds(1);
  EXPECT_EQ(rig_.Find<SignupClaimWindow>(), nullptr);
  EXPECT_EQ(rig_.wallet->balance, 500) << "the button only closes";
}

// A check at a level start that confirms the sign-up while the offer is open ends the offer: it closes and
// a later return asks the partner nothing more.
TEST_F(SignupReturnInWindowTest, TheOfferClosesOnceTheGiftsAreTakenElsewhere) {
  SignedUp();
  rig_.app.Container().Resolve<SignupReturnFlow>()->OpenClaimWindow();
  rig_.app.Engine().Seconds(1);
  rig_.applicationEvents->Focus(true);
  rig_.app.Engine().Seconds(3);
  EXPECT_EQ(rig_.Find<SignupRewardWindow>(), nullptr);
  EXPECT_EQ(rig_.standIn.Checks(), 0);
}

// Never confirmed: ten checks, then both buttons back, "data_not_shared" and the record still visited.
TEST_F(SignupOfferWindowTest, ANeverConfirmedReturnGivesTheButtonsBack) {
  SignupRewardWindow& window = SignedUp();
  rig_.applicationEvents->Focus(true);
  ASSERT_TRUE(rig_.RunUntil([this] { return !rig_.Logged("Max attempts reached.").empty(); }, 6000));
  EXPECT_EQ(rig_.standIn.Checks(), 10);
  EXPECT_THAT(rig_.app.trace, ElementsAre("Return data_not_shared current real"));
  EXPECT_TRUE(rig_.Interactable(window, "Panel/SignInButton"));
  EXPECT_TRUE(rig_.saver->Visited());
  EXPECT_EQ(rig_.Find<SignupClaimWindow>(), nullptr);
}

// Simulated checking asks no partner: focus goes to the progress window, which fills from 0 % to 100 % in
// six seconds and then opens the claim.
TEST_F(SignupOfferWindowTest, FakeCheckingFillsForSixSecondsThenClaims) {
  rig_.config->Data.UseFakeChecking = true;
  SignedUp();
  rig_.applicationEvents->Focus(true);
  rig_.app.Engine().Frame();
  SignupCheckFakeWindow* fake = rig_.Find<SignupCheckFakeWindow>();
  ASSERT_NE(fake, nullptr);
  EXPECT_EQ(rig_.Text(*fake, "Panel/Percent"), "0%");
  rig_.app.Engine().Seconds(3);
  EXPECT_EQ(rig_.Text(*fake, "Panel/Percent"), "50%");
  EXPECT_EQ(rig_.Find<SignupClaimWindow>(), nullptr);
  rig_.app.Engine().Seconds(3.1);
  EXPECT_NE(rig_.Find<SignupClaimWindow>(), nullptr);
  EXPECT_EQ(rig_.standIn.Checks(), 0);
  EXPECT_THAT(rig_.app.trace, ::testing::Contains("Return data_shared current fake"));
  EXPECT_THAT(rig_.app.trace, ::testing::Contains("Claimed fake"));
}

// Destroyed early, the simulated check opens no claim.
TEST_F(SignupOfferWindowTest, AFakeCheckDestroyedEarlyOpensNoClaim) {
  rig_.saver->SetVisited(true);
  SignupCheckFakeWindow& fake = rig_.app.Open<SignupCheckFakeWindow>(Corvath::Ui::UiRootType::Global);
  rig_.app.Engine().Seconds(2);
  engine::Destroy(fake.GetGameObject());
  rig_.app.Engine().Seconds(6);
  EXPECT_EQ(rig_.Find<SignupClaimWindow>(), nullptr);
  EXPECT_TRUE(rig_.saver->Visited());
}

// Once the gifts were taken, a claim window closes at once and grants nothing.
TEST_F(SignupOfferWindowTest, AClaimWindowAfterTheGiftsClosesAtOnce) {
  rig_.saver->SetUsed();
  rig_.app.Open<SignupClaimWindow>(Corvath::Ui::UiRootType::Global);
  rig_.app.Engine().Seconds(1);
  EXPECT_EQ(rig_.Find<SignupClaimWindow>(), nullptr);
  EXPECT_THAT(rig_.app.trace, IsEmpty());
  EXPECT_EQ(rig_.wallet->balance, 0);
}

}  // namespace
}  // namespace Game
