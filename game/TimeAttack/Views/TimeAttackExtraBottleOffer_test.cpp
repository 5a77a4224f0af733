// The extra-bottle offer as the time attack opens it: the window, its rewarded-ad button and the debug
// switches of the offer's two flags.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/Advertiser/AdSignals.h"
#include "ads/testing/TestAdDoubles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TimeAttackSignals.h"
#include "game/Shared/Views/testing/LayoutTypes.h"
#include "game/Shared/Views/testing/WindowTestApp.h"
#include "game/TimeAttack/Views/GetExtraBottleForRewardButton.h"
#include "game/TimeAttack/Views/TimeAttackExtraBottleDebugSettings.h"
#include "game/TimeAttack/Views/TimeAttackExtraBottleOfferWindow.h"
#include "game/TimeAttack/Views/TimeAttackTemplateTypes.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// The claim button's path inside the window template; the ad label is found below it.
constexpr const char* kClaim = "Panel/ClaimButton";

// Runs the window, its button and the saver in a test application, with an advertiser whose
// results the tests choose. Signals are written to app_.trace as short strings, so one comparison
// checks both their order and their content.
class TimeAttackExtraBottleOfferTest : public ::testing::Test {
 protected:
  TimeAttackExtraBottleOfferTest() {
    RegisterTimeAttackTemplates(app_.Components());
    saver_->PrepareInitial();
    engine::DiContainer& c = app_.Container();
    c.Bind<TimeAttackSaver>().FromInstance(saver_);
    c.Bind<Corvath::Ads::IAdvertiser>().FromInstance(ads_);
    // The signals differ in type, so the loop runs over pointers to the instantiated Declare
    // members. They are declared before the tracing and subscriptions below.
    for (auto declare : {&testing::WindowTestApp::Declare<UsedTimeAttackExtraBottleOffer>,
                         &testing::WindowTestApp::Declare<TimeAttackExtraBottleOfferWindowOpened>,
                         &testing::WindowTestApp::Declare<TimeAttackExtraBottleOfferWindowClosed>,
                         &testing::WindowTestApp::Declare<Corvath::Ads::RewardedAdAvailabilityChanged>}) {
      (app_.*declare)();
    }
    app_.Trace<BlockInput>("BlockInput");
    app_.Trace<ResumeInput>("ResumeInput");
    app_.Trace<UsedTimeAttackExtraBottleOffer>("Used");
    // Opened and Closed carry data, so they are subscribed by hand to put it into the trace, as in
    // "Opened 1" or "Closed 1 used"; the others are traced by a fixed name.
    app_.Subscribe<TimeAttackExtraBottleOfferWindowOpened>([this](const TimeAttackExtraBottleOfferWindowOpened& opened) {
      app_.trace.push_back("Opened " + std::to_string(opened.WindowNumber));
    });
    app_.Subscribe<TimeAttackExtraBottleOfferWindowClosed>([this](const TimeAttackExtraBottleOfferWindowClosed& closed) {
      app_.trace.push_back("Closed " + std::to_string(closed.WindowNumber) + (closed.IsExtraBottleUsed ? " used" : ""));
    });
  }
  // Returns after half a second, which is short of the one-second default claim delay, so a test
  // that needs the claim button has to let more time pass.
  TimeAttackExtraBottleOfferWindow& OpenOffer() {
    auto& window = app_.Open<TimeAttackExtraBottleOfferWindow>();
    app_.Engine().Seconds(0.5);
    return window;
  }
  // Null once the window is gone, which is how the tests check that it closed.
  TimeAttackExtraBottleOfferWindow* Offer() { return app_.Windows().FindWindow<TimeAttackExtraBottleOfferWindow>(); }
  // The path must name an existing part of the template, because the result of Find is used
  // directly.
  engine::GameObject& Part(TimeAttackExtraBottleOfferWindow& window, const std::string& path) {
    return window.GetTransform().Find(path)->GetGameObject();
  }
  std::string AdsText(TimeAttackExtraBottleOfferWindow& window) {
    return Part(window, std::string(kClaim) + "/AdMark/Label").GetComponent<engine::Text>()->GetText();
  }
  bool ClaimInteractable(TimeAttackExtraBottleOfferWindow& window) {
    return Part(window, kClaim).GetComponent<engine::Button>()->Interactable();
  }

  testing::WindowTestApp app_{"UI/TimeAttackExtraBottleOfferWindow"};
  // Counts save requests, so a test can tell that a save was asked for without touching storage.
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> scheduler_ =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  // Shared with the saver, so a flag changed here during a test is what the saver reads next. It
  // and scheduler_ must be declared before saver_, which is built from both.
  std::shared_ptr<TimeAttackConfigs> configs_ = std::make_shared<TimeAttackConfigs>();
  std::shared_ptr<TimeAttackSaver> saver_ =
      std::make_shared<TimeAttackSaver>(Corvath::Saves::testing::DetachedServices(scheduler_), configs_);
  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser> ads_ = std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
};

// Each opening is numbered and saved, blocks input, shows the claim button after its delay and the warning
// unless the bottle is for one try; closing reports the number and whether the offer was taken.
TEST_F(TimeAttackExtraBottleOfferTest, OpeningsAreNumberedAndClosingReportsTheChoice) {
  struct Row {
    bool oneTry;
    bool taken;
    bool warning;
    std::vector<std::string> closing;
  };
  // Both rows run on one save, so the second window gets number 2. The first keeps the bottle for
  // the level and takes the offer; the second has the bottle for one try, hides the warning and
  // declines.
  const std::vector<Row> rows = {{false, true, true, {"Used", "Closed 1 used", "ResumeInput"}},
                                 {true, false, false, {"Closed 2", "ResumeInput"}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.taken);
    configs_->TimeAttackLevelConfig.IsExtraBottleForOneTry = row.oneTry;
    // Taken before opening, because Start raises the count: 0 in the save means that 1 is
    // expected.
    const int number = saver_->CurrentSave().ExtraBottleOfferWindowNumber + 1;
    const int saves = scheduler_->requests;
    app_.trace.clear();
    auto& window = app_.Open<TimeAttackExtraBottleOfferWindow>();
    EXPECT_FALSE(Part(window, kClaim).ActiveSelf()) << "the claim button waits for its delay";
    app_.Engine().Seconds(0.5);
    EXPECT_THAT(app_.trace, ElementsAre("Opened " + std::to_string(number), "BlockInput"));
    EXPECT_EQ(saver_->CurrentSave().ExtraBottleOfferWindowNumber, number);
    // Compared with the count before the opening, so further save requests do not break the test.
    EXPECT_GT(scheduler_->requests, saves);
    EXPECT_EQ(Part(window, "Panel/Warning").ActiveSelf(), row.warning);
    // 0.5 s and 0.6 s make 1.1 s since the opening, just past the default delay of 1 s.
    app_.Engine().Seconds(0.6);
    EXPECT_TRUE(Part(window, kClaim).ActiveSelf());

    app_.trace.clear();
    if (row.taken) {
      window.CloseWithParam(true);
      // CloseWithParam returns early here, so "Used" and "Closed 1 used" are each expected once.
      window.CloseWithParam(true);  // a second press while it fades
    } else {
      // Declining goes through the template's own button, which also checks that its click is
      // wired to the window.
      app_.Press(window, "Panel/NoThanksButton");
    }
    app_.Engine().Seconds(1);
    EXPECT_EQ(app_.trace, row.closing);
    EXPECT_EQ(Offer(), nullptr);
  }
}

// The button is usable exactly while an ad is ready and says so; a watched ad takes the offer and closes the
// window, a skipped one leaves it open, and without an ad a tap shows nothing.
TEST_F(TimeAttackExtraBottleOfferTest, TheButtonFollowsTheAdAndTakesTheOfferOnlyForAWatchedOne) {
  // Set before the window opens, so the button's first state is already the one without an ad.
  ads_->rewardedReady = false;
  auto& window = OpenOffer();
  app_.Engine().Seconds(1);
  EXPECT_EQ(AdsText(window), "NO AD");
  EXPECT_FALSE(ClaimInteractable(window));
  // Called directly rather than by a press, to show that the handler itself refuses without a
  // ready ad, not just the disabled button.
  Part(window, kClaim).GetComponent<GetExtraBottleForRewardButton>()->TryGetTimeAttackExtraBottle();
  EXPECT_TRUE(ads_->shownRewarded.empty());

  ads_->rewardedReady = true;
  // The field alone tells the open button nothing; the signal makes it update its label and state.
  app_.Signals().Fire(Corvath::Ads::RewardedAdAvailabilityChanged{true});
  EXPECT_EQ(AdsText(window), "AD");
  EXPECT_TRUE(ClaimInteractable(window));

  // A failed display stands for the ads that earn nothing: the ad is requested under its placement
  // name, yet no signal follows and the window stays.
  ads_->rewardedResult = Corvath::Ads::AdResult::DisplayFailed;
  app_.trace.clear();
  app_.Press(window, kClaim);
  app_.Engine().Seconds(1);
  EXPECT_THAT(ads_->shownRewarded, ElementsAre("TimeAttackExtraBottle"));
  EXPECT_TRUE(app_.trace.empty());
  // An assertion that stops the test, since the next press uses the window.
  ASSERT_NE(Offer(), nullptr);

  ads_->rewardedResult = Corvath::Ads::AdResult::Watched;
  app_.Press(window, kClaim);
  app_.Engine().Seconds(1);
  // The failed attempt did not use up the opening, so the number is still 1.
  EXPECT_THAT(app_.trace, ElementsAre("Used", "Closed 1 used", "ResumeInput"));
  EXPECT_EQ(Offer(), nullptr);
}

// The debug switches: shown with the effective flags and usable only with the custom switch on; on, they
// store the toggles; off, the configuration's values come back into the save and onto the toggles.
TEST_F(TimeAttackExtraBottleOfferTest, TheDebugSwitchesOverrideTheTwoFlags) {
  configs_->TimeAttackLevelConfig.IsExtraBottleEnabled = true;
  configs_->TimeAttackLevelConfig.IsExtraBottleForOneTry = false;
  engine::GameObject& element = engine::GameObject::Create("ExtraBottleDebug");
  // Kept inactive while it is put together: OnEnable needs the saver and the toggles, and runs
  // when the element is activated below.
  element.SetActive(false);
  const auto toggle = [&element](const char* name) -> engine::Toggle& {
    engine::GameObject& object = engine::GameObject::Create(name, &element.GetTransform());
    return object.AddComponent<engine::Toggle>();
  };
  engine::Toggle& custom = toggle("Custom");
  engine::Toggle& enabled = toggle("Enabled");
  engine::Toggle& oneTry = toggle("OneTry");
  auto& debug = element.AddComponent<TimeAttackExtraBottleDebugSettings>();
  debug.Inject(saver_);
  debug.SetToggles(&custom, &enabled, &oneTry);
  element.SetActive(true);
  app_.Engine().Frame();
  // A reference into the saver's current save, so the later checks see each change without
  // fetching it again.
  const TimeAttackSave& save = saver_->CurrentSave();
  EXPECT_FALSE(custom.IsOn());
  EXPECT_TRUE(enabled.IsOn()) << "the configuration's flag";
  EXPECT_FALSE(enabled.Interactable());
  EXPECT_FALSE(oneTry.Interactable());

  // SetIsOn notifies, as a user's tap would, and so drives UpdateData. The custom switch goes
  // first, because with it off a change of the other two is replaced by the configuration's
  // values.
  custom.SetIsOn(true);
  EXPECT_TRUE(enabled.Interactable());
  enabled.SetIsOn(false);
  oneTry.SetIsOn(true);
  EXPECT_TRUE(save.UseCustomExtraBottleOneRoundConfigValueDebug);
  EXPECT_FALSE(save.IsExtraBottleEnabledDebug);
  EXPECT_TRUE(save.IsExtraBottleForOneTryDebug);
  // The configuration still says enabled and not one-try, so these two answers can come only from
  // the debug fields.
  EXPECT_FALSE(saver_->IsExtraBottleEnabled()) << "the debug flag stands in";
  EXPECT_TRUE(saver_->IsExtraBottleForOneTry());

  const int saves = scheduler_->requests;
  // Enabled was false and one-try true; switching custom off must turn them back to true and
  // false, as configured, in the save and on the toggles alike.
  custom.SetIsOn(false);
  EXPECT_GT(scheduler_->requests, saves);
  EXPECT_FALSE(save.UseCustomExtraBottleOneRoundConfigValueDebug);
  EXPECT_TRUE(save.IsExtraBottleEnabledDebug);
  EXPECT_FALSE(save.IsExtraBottleForOneTryDebug);
  EXPECT_TRUE(enabled.IsOn());
  EXPECT_FALSE(oneTry.IsOn());
  EXPECT_FALSE(enabled.Interactable());

  // Hidden, the element no longer hears its toggles.
  element.SetActive(false);
  // The toggle itself still changes, but its listener was removed in OnDisable, so the save keeps
  // its old value.
  custom.SetIsOn(true);
  EXPECT_FALSE(save.UseCustomExtraBottleOneRoundConfigValueDebug);
}

TEST(TimeAttackExtraBottleOfferLayoutTest, LaysOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  testing::RegisterShellLayoutTypes(registry);
  testing::RegisterWindowStandIns(registry, {"TimeAttackExtraBottleOfferWindow"});
  testing::RegisterPartStandIns(registry, {"GetExtraBottleForRewardButton"});
  testing::ExpectCleanLayouts(registry, {"UI/TimeAttackExtraBottleOfferWindow"});
}

}  // namespace
}  // namespace Game
