/*
 * Walks the home-page tutorial through its three steps on two screen widths, then covers the wrong
 * mode, quitting and each missing target. The view only fires requests, so the helpers play the
 * rest of the application: they open the pause window, announce it and bring up home at the right
 * moment. They must be called in step order, each moving the clock past the view's delays. The
 * results are read from the signal trace, the saved record and the view's objects.
 */
#include "game/Shared/TutorialsSystem/HomePageTutorialView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/async/testing/LogCapture.h"
#include "engine/core/testing/TestNames.h"
#include "engine/ui/Screen.h"
#include "game/Shared/TutorialsSystem/HomeTutorials.h"
#include "game/Shared/TutorialsSystem/testing/HomeTutorialsApp.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class HomePageTutorialViewTest : public ::testing::Test {
 protected:
  explicit HomePageTutorialViewTest(int screenWidth = 1080) : app_(screenWidth) {}

  // The sort mode is up with its pause button when the tutorial is asked for.
  HomePageTutorialView* Open() {
    // Home is opened hidden, because the sort mode is what the player sees first; ShowHome() turns
    // it on later.
    home_ = &app_.OpenHome(false);
    pauseButton_ = &app_.ShowPauseButton();
    app_.Container().Resolve<IHomePageTutorial>()->Activate();
    app_.Seconds(1);
    return app_.Windows().FindWindow<HomePageTutorialView>();
  }
  // Step 2: the pause window opens and says so.
  void OpenSettings(HomePageTutorialView& view) {
    view.OpenSettings();
    // The window has to be open before the signal: 0.05 s after it the view looks for the window's
    // home button.
    pauseWindow_ = &app_.OpenPauseWindow();
    app_.Signals().Fire<SettingsWindowOpened>();
    app_.Seconds(1);
  }
  // Step 3: home comes up behind the tutorial. The home button is tapped twice during the wait.
  void GoToHome(HomePageTutorialView& view) {
    view.GoToHome();
    app_.Seconds(0.5);
    // step_ is already 3 here, so this tap must do nothing; the trace in the three-step test would
    // otherwise hold a second ended signal.
    view.GoToHome();
    app_.Seconds(0.55);
    // At 1.05 s the one-second switch delay has just passed. Home must be up before LastStepDelay
    // runs out at about 2 s, and the 1.5 s below go beyond that.
    ShowHome();
    app_.Seconds(1.5);
  }
  void ShowHome() {
    home_->GetGameObject().SetActive(true);
    pauseButton_->Parent()->GetGameObject().SetActive(false);
  }
  // Moves the clock by a second to let the closing finish, so call it last in a test.
  bool Closed() {
    app_.Seconds(1);
    return app_.Windows().FindWindow<HomePageTutorialView>() == nullptr;
  }
  static engine::GameObject& Child(HomePageTutorialView& view, const char* path) {
    return view.GetTransform().Find(path)->GetGameObject();
  }

  testing::HomeTutorialsApp app_;
  engine::RectTransform* pauseButton_ = nullptr;
  Corvath::Ui::Window* pauseWindow_ = nullptr;
  Corvath::Ui::Window* home_ = nullptr;
};

class HomePageTutorialOnScreen : public HomePageTutorialViewTest, public ::testing::WithParamInterface<int> {
 protected:
  // The width goes to the base constructor because app_ takes it when it is built.
  HomePageTutorialOnScreen() : HomePageTutorialViewTest(GetParam()) {}
};

TEST_P(HomePageTutorialOnScreen, ThreeStepsFromThePauseButtonThroughTheHomeButtonToTheChallengesTab) {
  HomePageTutorialView* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(app_.saver->Record().IsHomePageTutorialPassed);
  EXPECT_EQ(app_.saves->requests, 1);
  EXPECT_FALSE(app_.advertiser->bannerVisible);
  // The view reports its step before it blocks the input, and the comparison is strict about that
  // order.
  EXPECT_THAT(app_.Trace(), ElementsAre("HomePageTutorialStarted{1}", "BlockInput"));
  const engine::Vector3 pause = TutorialTargets::CentreOf(*pauseButton_);
  EXPECT_NEAR(Child(*view, "Spot").GetTransform().Position().x, pause.x, 0.01);
  EXPECT_NEAR(Child(*view, "Spot").GetTransform().Position().y, pause.y, 0.01);
  EXPECT_TRUE(Child(*view, "SettingsButton").ActiveSelf());
  EXPECT_TRUE(Child(*view, "Hand").ActiveSelf());
  app_.ShotIfAsked("home_page_step1");

  app_.ClearTrace();
  OpenSettings(*view);
  // The BlockInput here is not the view's own, which it fires only once, in Start().
  EXPECT_THAT(app_.Trace(),
              ElementsAre("OpenPauseWindow", "BlockInput", "HomePageTutorialEnded{1,Completed}",
                          "HomePageTutorialStarted{2}"));
  const engine::Vector3 home = TutorialTargets::CentreOf(*dynamic_cast<ISortPauseWindow*>(pauseWindow_)->HomeButton());
  // Expected at 540 for the width of 1080 and at 360 for 720, whatever the button's own x is.
  EXPECT_NEAR(view->Target().x, engine::Screen::Width() / 2.0, 0.01);
  EXPECT_NEAR(view->Target().y, home.y, 0.01);
  EXPECT_TRUE(Child(*view, "HomeButton").ActiveSelf());
  // An index of count - 1 means that the view is the last child of its parent, moved there when
  // step 2 began.
  EXPECT_EQ(view->GetTransform().GetSiblingIndex() + 1, view->GetTransform().Parent()->ChildCount());
  app_.ShotIfAsked("home_page_step2");

  app_.ClearTrace();
  GoToHome(*view);
  EXPECT_THAT(app_.Trace(), ElementsAre("HomePageTutorialEnded{2,Completed}", "FadeIn", "SwitchingToHomeInitial",
                                        "HomePageTutorialStarted{3}"));
  EXPECT_EQ(app_.Windows().FindWindow<PauseWindow>(), nullptr);
  EXPECT_FALSE(Child(*view, "Spot").ActiveSelf());
  EXPECT_TRUE(Child(*view, "Hand/Copy").ActiveSelf());
  EXPECT_FALSE(Child(*view, "Hand/Original").ActiveSelf());
  // Matches the default of challengeButtonTutorialScale.
  EXPECT_NEAR(Child(*view, "Hand").GetTransform().LocalScale().x, 0.6, 0.001);
  app_.ShotIfAsked("home_page_step3");

  app_.ClearTrace();
  // The point is far from any computed target on purpose: step 3 accepts a press anywhere.
  app_.input->OnPointerDown().Invoke(engine::Vector2{10, 10});
  EXPECT_THAT(app_.Trace(), ElementsAre("HomePageTutorialEnded{3,Completed}"));
  EXPECT_TRUE(Closed());
}

INSTANTIATE_TEST_SUITE_P(Screens, HomePageTutorialOnScreen, ::testing::Values(1080, 720),
                         engine::testing::PortraitScreenName());

TEST_F(HomePageTutorialViewTest, InTheShapesModeItClosesAtOnceAndStaysDue) {
  // The mode has to change before Open(), as the view reads it once, in Start().
  app_.levels.signals->Fire<Flow::SwitchToMordane>();
  Open();
  EXPECT_TRUE(app_.Trace().empty());
  EXPECT_FALSE(app_.saver->Record().IsHomePageTutorialPassed);
  EXPECT_TRUE(Closed());
}

TEST_F(HomePageTutorialViewTest, QuittingInStepTwoEndsThatStepUncompleted) {
  HomePageTutorialView* view = Open();
  ASSERT_NE(view, nullptr);
  OpenSettings(*view);
  app_.ClearTrace();
  app_.applicationEvents->Quit();
  EXPECT_THAT(app_.Trace(), ElementsAre("HomePageTutorialEnded{2,Uncompleted}"));
}

// Each step's target gone: the tutorial ends there and releases the input it blocked.
enum class Missing { PauseButton, PauseWindow, Carousel, ChallengesTab };

// Indexed by the enumerator's value, so the names must keep the order of Missing.
std::string MissingName(const ::testing::TestParamInfo<Missing>& info) {
  static const char* const names[] = {"PauseButton", "PauseWindow", "Carousel", "ChallengesTab"};
  return names[static_cast<int>(info.param)];
}

class HomePageTutorialMissingTarget : public HomePageTutorialViewTest, public ::testing::WithParamInterface<Missing> {};

TEST_P(HomePageTutorialMissingTarget, EndsTheTutorialUncompletedWithTheInputBack) {
  const Missing missing = GetParam();
  // Created before the tutorial opens, so that it also catches a warning logged during Start().
  engine::testing::LogCapture log(engine::LogLevel::Warning);
  HomePageTutorialView* view = nullptr;
  if (missing == Missing::PauseButton) {
    // Open() is bypassed because it would show the pause button.
    app_.Container().Resolve<IHomePageTutorial>()->Activate();
    app_.Seconds(0.1);
  } else {
    view = Open();
    ASSERT_NE(view, nullptr);
    if (missing == Missing::PauseWindow) {
      view->OpenSettings();
      // The signal is sent with no pause window open, so the view's search for the window finds
      // nothing.
      app_.Signals().Fire<SettingsWindowOpened>();
      app_.Seconds(0.1);
    } else {
      OpenSettings(*view);
      view->GoToHome();
      // Passes the switch delay but not the last step's, leaving time to switch the target off
      // before the view looks for it. The object is only deactivated, and the test expects that to
      // count as missing.
      app_.Seconds(1.05);
      ShowHome();
      home_->GetTransform().Find(missing == Missing::Carousel ? "Carousel" : "Safe/Tabs/Challenges")
          ->GetGameObject()
          .SetActive(false);
      app_.Seconds(1.05);
    }
  }
  // PauseButton (0) gives step 1 and PauseWindow (1) step 2; Carousel (2) and ChallengesTab (3)
  // both belong to step 3. Reordering Missing would break this.
  const int step = static_cast<int>(missing) < 2 ? static_cast<int>(missing) + 1 : 3;
  const std::vector<std::string>& trace = app_.Trace();
  // Stops the test on a short trace, where size() - 2 would wrap around and index out of bounds.
  ASSERT_GE(trace.size(), 2u);
  EXPECT_EQ(trace[trace.size() - 2], "HomePageTutorialEnded{" + std::to_string(step) + ",Uncompleted}");
  // The input comes back after the step's end is reported, so these two are the last entries, in
  // this order.
  EXPECT_EQ(trace.back(), "ResumeInput");
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("ends the tutorial")));
  EXPECT_TRUE(Closed());
}

INSTANTIATE_TEST_SUITE_P(Steps, HomePageTutorialMissingTarget,
                         ::testing::Values(Missing::PauseButton, Missing::PauseWindow, Missing::Carousel,
                                           Missing::ChallengesTab),
                         MissingName);

}  // namespace
}  // namespace Game
