/*
 * Tests when the sign-up offer, the return checks and the offer's buttons act. The pacing rules
 * are tried alone, with a record loaded straight into a saver; the saver is then tested on its
 * stamps and save requests. The other tests run commands and buttons in a rig with an application,
 * whose config and saved state they change, and step it by frames or seconds. They judge by a
 * command's task, the windows found, the number of partner checks and the recorded trace.
 */
#include "game/SignupRewardSystem/SignupCommands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/SignupRewardSystem/testing/SignupRig.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using Corvath::Saves::UtcTime;

UtcTime Day(int day, std::chrono::hours at = 12h) {
  return UtcTime(std::chrono::sys_days(std::chrono::year(2026) / 12 / day)) + at;
}

// The after-level pacing, case by case: each row changes one thing from an offer that may open.
TEST(SignupOfferPacingTest, OpensAfterALevelOnlyByItsRules) {
  struct Case {
    const char* name;
    std::function<void(SignupRewardSystemMainConfig&, SignupRewardSystemSave&, Ads::AdLevelState&)> change;
    bool opens;
  };
  // The unchanged offer opens because level 11 is past the start of 10 and the empty record has no
  // earlier showing. A refused row leaves the other rules satisfied, so that its result hangs on
  // the rule it names.
  const std::vector<Case> cases = {
      {"may open", [](auto&, auto&, auto&) {}, true},
      {"off", [](auto& c, auto&, auto&) { c.Enabled = false; }, false},
      {"not after levels", [](auto& c, auto&, auto&) { c.ShowAfterLevel = false; }, false},
      {"gifts taken", [](auto&, auto& s, auto&) { s.Used = true; }, false},
      {"third of two", [](auto& c, auto& s, auto&) { c.ShowCount = 2; s.ShowCount = 2; }, false},
      {"second of two", [](auto& c, auto& s, auto&) { c.ShowCount = 2; s.ShowCount = 1; }, true},
      {"no count limit", [](auto& c, auto& s, auto&) { c.ShowCount = 0; s.ShowCount = 50; }, true},
      {"shapes at the start level", [](auto&, auto&, auto& l) { l.MordaneLevelNumber = 10; }, false},
      {"sort past the start level", [](auto&, auto&, auto& l) { l.MordaneLevelNumber = 10; l.SortLevelNumber = 11; },
       true},
      {"same UTC day", [](auto& c, auto& s, auto&) { c.ShowOneTimePerDay = true; s.ShowTime = Day(27, 1h); }, false},
      {"after midnight UTC", [](auto& c, auto& s, auto&) { c.ShowOneTimePerDay = true; s.ShowTime = Day(26, 23h); },
       true},
      {"shapes 24 after 20", [](auto&, auto& s, auto& l) { s.ShownOnLevelMordane = 20; l.MordaneLevelNumber = 24; },
       false},
      {"shapes 25 after 20", [](auto&, auto& s, auto& l) { s.ShownOnLevelMordane = 20; l.MordaneLevelNumber = 25; },
       true},
      {"sort by its own values", [](auto&, auto& s, auto& l) {
         // Mordane alone would refuse, as 21 is below 20 + 5. Sort was never shown, so its
         // interval passes at level 3, and Mordane's 21 meets the start level.
         s.ShownOnLevelMordane = 20; l.MordaneLevelNumber = 21; l.Mode = GameMode::Sort; l.SortLevelNumber = 3;
       }, true},
      {"sort 7 after 3", [](auto&, auto& s, auto& l) {
         // 3 + 5 is 8, so 7 is one level short.
         s.ShownOnLevelSort = 3; l.Mode = GameMode::Sort; l.SortLevelNumber = 7;
       }, false},
      {"a normal challenge", [](auto&, auto&, auto& l) {
         // The mode stays Mordane at level 11, which would open by itself; the challenge must
         // refuse before the mode is looked at.
         l.ChallengeActive = true; l.Challenge = ChallengeLevelInfo{.LevelNumber = 2};
       }, false},
      {"the time attack", [](auto&, auto& s, auto& l) {
         l.ChallengeActive = true; l.Challenge = ChallengeLevelInfo{.IsTimeAttack = true};
         // 4 + 5 is exactly 9. Level 9 is not past the start of 10, but Mordane's 11 is.
         s.ShownOnLevelTimeAttack = 4; l.TimeAttackLevelNumber = 9;
       }, true},
      {"the time attack too soon", [](auto&, auto& s, auto& l) {
         l.ChallengeActive = true; l.Challenge = ChallengeLevelInfo{.IsTimeAttack = true};
         s.ShownOnLevelTimeAttack = 4; l.TimeAttackLevelNumber = 8;
       }, false},
      {"no mode", [](auto&, auto&, auto& l) { l.Mode = GameMode::Undefined; }, false},
  };
  for (const Case& c : cases) {
    // Built anew for each row, so no change carries over into the next.
    SignupRewardSystemMainConfig config{.Enabled = true, .ShowCount = 3, .ShowAfterLevel = true, .StartFromLevel = 10,
                                        .LevelInterval = 5};
    SignupRewardSystemSave save;
    Ads::AdLevelState levels{.Mode = GameMode::Mordane, .MordaneLevelNumber = 11, .SortLevelNumber = 3,
                             .TimeAttackLevelNumber = 1};
    c.change(config, save, levels);
    auto scheduler = std::make_shared<Corvath::Saves::testing::CountingScheduler>();
    SignupRewardSystemSaver saver(Corvath::Saves::testing::DetachedServices(scheduler), nullptr, nullptr);
    saver.Deserialize(save, {});
    // Now is noon on the 27th: a showing at 01:00 that day refuses, one at 23:00 on the 26th
    // passes though only 13 hours lie between.
    EXPECT_EQ(MaySignupOfferOpenAfterLevel(config, saver, levels, Day(27)), c.opens) << c.name;
  }
}

// The saver stamps now on a sign-up and on an automatic show, takes the three levels of now, and asks for a
// save at every change; a fresh record is at the default moment, whose time out of game is "60+".
TEST(SignupRewardSystemSaverTest, ChangesAreStampedAndSaved) {
  testing::SignupRig rig;
  EXPECT_EQ(rig.saver->Time(), SignupNeverTime);
  EXPECT_EQ(rig.app.Container().Resolve<SignupAnalytics>()->TimeSpentOutOfGame(), "60+");
  rig.saver->SetShownOnLevel();
  rig.saver->IncreaseShowCount();
  rig.saver->SetShowTime();
  rig.saver->SetVisited(true);
  rig.saver->SetToken("click-1");
  rig.saver->SetUsed();
  const SignupRewardSystemSave save = rig.saver->Serialize();
  EXPECT_EQ(save.ShownOnLevelMordane, 12);
  EXPECT_EQ(save.ShownOnLevelSort, 3);
  EXPECT_EQ(save.ShownOnLevelTimeAttack, 1);
  EXPECT_EQ(save.ShowCount, 1);
  EXPECT_EQ(save.ShowTime, rig.clock->UtcNow());
  EXPECT_EQ(save.Time, rig.clock->UtcNow());
  EXPECT_TRUE(save.Visited && save.Used);
  EXPECT_EQ(save.Token, "click-1");
  // One request for each of the six changing calls above.
  EXPECT_EQ(rig.saves->requests, 6);
  // The stamps above equal the clock's now because it had not moved since. 90 seconds later the
  // time away is one and a half minutes.
  rig.clock->Advance(90s);
  EXPECT_EQ(rig.app.Container().Resolve<SignupAnalytics>()->TimeSpentOutOfGame(), "1.5");
}

class SignupCommandsTest : public ::testing::Test {
 protected:
  explicit SignupCommandsTest(int confirmFromCheck = 0) : rig_(confirmFromCheck) {}
  // Hands each command the rig's own services, so a change a test makes to the config or the saver
  // is what the command sees.
  template <class T>
  std::shared_ptr<T> Command() {
    auto command = std::make_shared<T>();
    rig_.app.Container().Inject(*command);
    return command;
  }
  testing::SignupRig rig_;
};

// The after-level command holds its sequence while the offer is open and notes the automatic opening; a
// refused check lets the sequence go on at once.
TEST_F(SignupCommandsTest, TheAfterLevelOfferHoldsItsSequenceUntilItCloses) {
  // Kept in a variable because the unlock is skipped once the command is gone.
  auto command = Command<TryOpenSignupWindowAfterLevelCommand>();
  engine::Task<void> held = command->Execute();
  rig_.app.Engine().Frame();
  SignupRewardWindow* window = rig_.Find<SignupRewardWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Trigger(), "level_reached");
  EXPECT_FALSE(held.IsDone());
  EXPECT_EQ(rig_.saver->ShowCount(), 1);
  EXPECT_EQ(rig_.saver->ShownOnLevelMordane(), 12);
  EXPECT_EQ(rig_.saver->ShowTime(), rig_.clock->UtcNow());
  // No frame is run before the next check: the unlock hangs on the start of closing, not on its
  // end.
  window->Close();
  EXPECT_TRUE(held.IsDone());
  rig_.app.Engine().Seconds(1);
  // The level is still 12 and was noted as shown on 12. An interval of 0 lets 12 >= 12 + 0 pass,
  // and a count of 0 lifts the limit.
  rig_.config->Data.ShowCount = 0;
  rig_.config->Data.LevelInterval = 0;
  // The command is a temporary whose handle is dropped with this statement, while its window stays
  // open.
  Command<TryOpenSignupWindowAfterLevelCommand>()->Execute();
  rig_.app.Engine().Frame();
  ASSERT_NE(rig_.Find<SignupRewardWindow>(), nullptr);
  rig_.Find<SignupRewardWindow>()->Close();
  rig_.app.Engine().Seconds(1);
  EXPECT_EQ(rig_.Find<SignupRewardWindow>(), nullptr) << "a window outliving its command closes all the same";
  // With the gifts taken Check refuses, so nothing is locked and the task is done at once.
  rig_.saver->SetUsed();
  EXPECT_TRUE(Command<TryOpenSignupWindowAfterLevelCommand>()->Execute().IsDone());
  rig_.app.Engine().Frame();
  EXPECT_EQ(rig_.Find<SignupRewardWindow>(), nullptr);
}

// The simulated check at a start holds its sequence until its window begins to close, then the claim opens;
// the real check never runs meanwhile.
TEST_F(SignupCommandsTest, TheFakeCheckAtAStartHoldsTheSequence) {
  rig_.config->Data.UseFakeChecking = true;
  EXPECT_TRUE(Command<TryOpenSignupFakeClaimWindowOnStartCommand>()->Execute().IsDone()) << "not visited";
  rig_.saver->SetVisited(true);
  auto fake = Command<TryOpenSignupFakeClaimWindowOnStartCommand>();
  engine::Task<void> held = fake->Execute();
  // The visited state would suit the real command too; UseFakeChecking alone keeps it from
  // starting a check.
  EXPECT_TRUE(Command<TryOpenSignupClaimWindowOnStartCommand>()->Execute().IsDone());
  // The window starts to close between 5.9 and 6.2 seconds into the run, so the two steps stand
  // just before and just after.
  rig_.app.Engine().Seconds(5.9);
  EXPECT_FALSE(held.IsDone());
  rig_.app.Engine().Seconds(0.3);
  EXPECT_TRUE(held.IsDone());
  EXPECT_NE(rig_.Find<SignupClaimWindow>(), nullptr);
  EXPECT_EQ(rig_.standIn.Checks(), 0);
  EXPECT_THAT(rig_.app.trace, ::testing::Contains("Return data_shared current fake"));
}

class SignupStartCheckTest : public SignupCommandsTest {
 protected:
  // With 2 the partner confirms on its second check, which is why the count below ends at 2.
  SignupStartCheckTest() : SignupCommandsTest(2) {}
};

// The partner check at a start does not hold its sequence; a second start while it runs adds no check; the
// confirmed sign-up opens the claim window once and the next start does nothing.
TEST_F(SignupStartCheckTest, TheStartCheckRunsOnceAtATimeAndClaimsOnce) {
  rig_.saver->SetVisited(true);
  rig_.saver->SetToken("click-5");
  EXPECT_TRUE(Command<TryOpenSignupClaimWindowOnStartCommand>()->Execute().IsDone());
  // The first check is still running, so IsChecking turns this one away before it logs; hence the
  // single log line below.
  EXPECT_TRUE(Command<TryOpenSignupClaimWindowOnStartCommand>()->Execute().IsDone());
  ASSERT_TRUE(rig_.RunUntil([this] { return rig_.Find<SignupClaimWindow>() != nullptr; }));
  rig_.app.Engine().Frame();
  EXPECT_EQ(rig_.standIn.Checks(), 2);
  EXPECT_THAT(rig_.Logged("Starting signup reward check on start"), ::testing::SizeIs(1));
  EXPECT_THAT(rig_.app.trace, ElementsAre("Return data_shared next real", "BlockInput", "Gift ShapesHint 3",
                                          "Gift SortUndo 2", "Claimed real"));
  EXPECT_EQ(rig_.wallet->balance, 500);
  rig_.app.trace.clear();
  EXPECT_TRUE(Command<TryOpenSignupClaimWindowOnStartCommand>()->Execute().IsDone());
  // Gives a check time to show itself before the count is compared.
  rig_.app.Engine().Seconds(3);
  EXPECT_EQ(rig_.standIn.Checks(), 2);
  EXPECT_TRUE(rig_.app.trace.empty());
}

// Without a click id the check stops before asking.
TEST_F(SignupStartCheckTest, NoClickIdAsksNothing) {
  rig_.saver->SetVisited(true);
  // Visited is set but no token, so Perform passes its own conditions and calls CheckAndClaim,
  // which then stops by itself.
  Command<TryOpenSignupClaimWindowOnStartCommand>()->Execute();
  rig_.app.Engine().Seconds(2);
  EXPECT_EQ(rig_.standIn.Checks(), 0);
  EXPECT_THAT(rig_.Logged("Signup reward check failed"),
              ElementsAre("Signup reward check failed: token(click_id) is null or empty."));
}

class SignupButtonsTest : public SignupCommandsTest {
 protected:
  template <class T>
  T& MakeButton() {
    engine::GameObject& object = engine::GameObject::Create("Offer");
    engine::Button& button = object.AddComponent<engine::Button>();
    T& offer = object.AddComponent<T>();
    // Injection and SetButton come before the frame because Start runs in it and reads the config,
    // the saver and the button.
    rig_.app.Container().Inject(offer);
    offer.SetButton(&button);
    rig_.app.Engine().Frame();
    return offer;
  }
};

// Each button opens the offer as "settings_button" and hides for good once the player signed up from it;
// the settings button also hides on a claim, and neither shows while the offer is off.
TEST_F(SignupButtonsTest, TheButtonsOpenTheOfferAndHideAfterASignUp) {
  SignupRewardButton& home = MakeButton<SignupRewardButton>();
  ASSERT_TRUE(home.GetGameObject().ActiveSelf());
  home.OpenWindow();
  rig_.app.Engine().Frame();
  SignupRewardWindow* window = rig_.Find<SignupRewardWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Trigger(), "settings_button");
  EXPECT_FALSE(home.GetGameObject().GetComponent<engine::Button>()->Interactable());
  window->Close();
  // The button wakes on Closed, not at the start of closing, so the window gets time to finish.
  rig_.app.Engine().Seconds(1);
  EXPECT_TRUE(home.GetGameObject().GetComponent<engine::Button>()->Interactable()) << "closed without sign-up";
  home.OpenWindow();
  rig_.app.Engine().Frame();
  rig_.app.Press(*rig_.Find<SignupRewardWindow>(), "Panel/SignInButton");
  ASSERT_TRUE(rig_.RunUntil([this] { return !rig_.urls->OpenedUrls().empty(); }));
  rig_.Find<SignupRewardWindow>()->Close();
  rig_.app.Engine().Seconds(1);
  // OnWindowClosed asked the saver again, found the sign-up and hid the object.
  EXPECT_FALSE(home.GetGameObject().ActiveSelf());
  EXPECT_EQ(rig_.Find<SignupRewardWindow>(), nullptr);
  EXPECT_THAT(rig_.app.trace, ::testing::Contains("Popup settings_button Clicked 12"));

  // Takes the sign-up back, or the settings button would hide itself in Start.
  rig_.saver->SetVisited(false);
  SignUpSettingsButton& settings = MakeButton<SignUpSettingsButton>();
  ASSERT_TRUE(settings.GetGameObject().ActiveSelf());
  // Nothing marks the gifts as taken in the saver here, so only the subscription can hide the
  // button.
  rig_.app.Signals().Fire(SignUpRewardClaimed{});
  EXPECT_FALSE(settings.GetGameObject().ActiveSelf());
  // With the offer off, Start hides the new button in the frame that MakeButton runs.
  rig_.config->Data.Enabled = false;
  EXPECT_FALSE(MakeButton<SignupRewardButton>().GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Game
