/*
 * Runs the game-start tutorial inside a test application and checks its placement on the sort
 * button, its signals and the saved pass. The tests go through Open(), move the application's
 * clock with Seconds() and compare Trace(), which lists entries in the order they happened.
 * ClearTrace() drops the opening entries, so that a later comparison sees just what the tested
 * action caused.
 */
#include "game/Shared/TutorialsSystem/GameStartTutorialView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/Shared/TutorialsSystem/HomeTutorials.h"
#include "game/Shared/TutorialsSystem/TutorialTargets.h"
#include "game/Shared/TutorialsSystem/testing/HomeTutorialsApp.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class GameStartTutorialViewTest : public ::testing::Test {
 protected:
  // Returns null when the tutorial has closed itself within the second that passes here. It also
  // sets home_, which SortButton() dereferences, so SortButton() can be called only after Open().
  GameStartTutorialView* Open() {
    home_ = &app_.OpenHome();
    app_.Container().Resolve<IGameStartTutorial>()->Activate();
    app_.Seconds(1);
    return app_.Windows().FindWindow<GameStartTutorialView>();
  }
  engine::RectTransform& SortButton() { return *TutorialTargets::Find(*home_, "Carousel/Container/Home/SortButton"); }
  static engine::GameObject& Child(GameStartTutorialView& view, const char* path) {
    return view.GetTransform().Find(path)->GetGameObject();
  }

  testing::HomeTutorialsApp app_;
  Corvath::Ui::Window* home_ = nullptr;
};

TEST_F(GameStartTutorialViewTest, TheHoleAndTheHandSitOnTheSortButtonWithEveryButtonAndPlayInputOff) {
  GameStartTutorialView* view = Open();
  ASSERT_NE(view, nullptr);
  const engine::Vector3 centre = TutorialTargets::CentreOf(SortButton());
  EXPECT_NEAR(view->Target().x, centre.x, 0.01);
  EXPECT_NEAR(view->Target().y, centre.y, 0.01);
  EXPECT_NEAR(Child(*view, "Spot").GetTransform().Position().y, centre.y, 0.01);
  EXPECT_NEAR(Child(*view, "Spot").GetTransform().LocalScale().x, 1, 0.001);
  EXPECT_TRUE(Child(*view, "InvisibleButton").ActiveSelf());
  EXPECT_TRUE(Child(*view, "Hand").ActiveSelf());
  EXPECT_EQ(app_.input->disabled, 1);
  EXPECT_THAT(app_.Trace(), ElementsAre("DisableButtons", "DisableButtons", "GameStartTutorialStarted"));
  app_.ShotIfAsked("game_start");
}

TEST_F(GameStartTutorialViewTest, ATapDarkensGoesToSortASecondLaterAndRecordsThePass) {
  GameStartTutorialView* view = Open();
  ASSERT_NE(view, nullptr);
  app_.ClearTrace();
  view->SwitchToVantrel();
  EXPECT_THAT(app_.Trace(), ElementsAre("FadeIn"));
  // The two waits bracket the one-second delay: at 0.9 s nothing new may have happened, at 1.1 s
  // the switch and the recorded pass must be there.
  app_.Seconds(0.9);
  EXPECT_THAT(app_.Trace(), ElementsAre("FadeIn"));
  app_.Seconds(0.2);
  EXPECT_THAT(app_.Trace(), ElementsAre("FadeIn", "SwitchToSort", "GameStartTutorialEnded{Completed}"));
  EXPECT_TRUE(app_.saver->Record().IsGameStartTutorialPassed);
  EXPECT_EQ(app_.saves->requests, 1);
  EXPECT_EQ(app_.input->enabled, 1);
  app_.Seconds(1);
  EXPECT_EQ(app_.Windows().FindWindow<GameStartTutorialView>(), nullptr);
}

TEST_F(GameStartTutorialViewTest, QuittingWhileItShowsEndsItUncompleted) {
  ASSERT_NE(Open(), nullptr);
  app_.ClearTrace();
  app_.applicationEvents->Quit();
  EXPECT_THAT(app_.Trace(), ElementsAre("GameStartTutorialEnded{Uncompleted}"));
  EXPECT_FALSE(app_.saver->Record().IsGameStartTutorialPassed);
}

TEST_F(GameStartTutorialViewTest, OutsideTheInitialStatusItGivesTheButtonsBackAndCloses) {
  // The status has to change before Open(), because the tutorial is activated in there.
  app_.status->UpdateStatusTo({GameState::AtHomeScreen});
  Open();
  // GameStartTutorialStarted is absent: the tutorial gives way without reporting a start.
  EXPECT_THAT(app_.Trace(), ElementsAre("DisableButtons", "DisableButtons", "EnableButtons"));
  EXPECT_EQ(app_.input->enabled, 1);
  EXPECT_EQ(app_.Windows().FindWindow<GameStartTutorialView>(), nullptr);
}

}  // namespace
}  // namespace Game
