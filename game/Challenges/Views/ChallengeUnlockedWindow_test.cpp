/*
 * Drives the window through the command that shows it and compares the signals it fires with an
 * expected order. The fixture joins a challenges rig, which holds levels and saves, with an app
 * that builds the real template and records signals in a trace. Tests win a level, press buttons
 * by path and let time pass before they look at the trace.
 */
#include "game/Challenges/Views/ChallengeUnlockedWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/Challenges/Views/ChallengeTemplates.h"
#include "game/Challenges/Views/TryShowChallengeUnlockedWindowCommand.h"
#include "game/Challenges/testing/ChallengesRig.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/TutorialsSystem/TutorialSignals.h"
#include "game/Shared/TutorialsSystem/testing/HomeTutorialsApp.h"
#include "game/Shared/Views/testing/WindowTestApp.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class ChallengeUnlockedWindowTest : public ::testing::Test {
 protected:
  ChallengeUnlockedWindowTest() {
    // The real configure functions are registered, so pressing a button in the template reaches
    // the window's own methods.
    RegisterChallengeTemplates(app_.Components());
    app_.Container().Bind<ChallengeConfigs>().FromInstance(rig_.configs);
    app_.Container().Bind<MordaneConfigs>().FromInstance(mordaneConfigs_);
    app_.Declare<ChallengeUnlocked>();
    app_.Declare<ShowHomePageTutorial>();
    app_.Declare<SwitchToChallengesCarouselWindow>();
    app_.Trace<BlockInput>("BlockInput");
    app_.Trace<ResumeInput>("ResumeInput");
    app_.Trace<FadeIn>("FadeIn");
    app_.Trace<ShowHomePageTutorial>("ShowHomePageTutorial");
    app_.Trace<SwitchToChallengesCarouselWindow>("SwitchToChallengesCarouselWindow");
    // Traced by hand because the name alone is not enough: the flag in the signal tells an opened
    // challenge from a skipped one.
    app_.Subscribe<ChallengeUnlocked>([this](const ChallengeUnlocked& unlocked) {
      app_.trace.push_back(unlocked.SwitchedToChallenges ? "ChallengeUnlocked(open)" : "ChallengeUnlocked(skip)");
    });
    rig_.Configure(3);
    rig_.configs->ChallengeUnlockedWindowConfig.LevelsCountInterval = 3;
    rig_.loader->Load();  // targets 5, 10, 15
    // Level 6 is past the first target, 5, and short of the second, 10, so one challenge is there
    // to announce.
    rig_.levels->CurrentSortLevelNumber().SetTo(6);
    status_->UpdateStatusTo(GameStatus{GameState::LevelStarted});
    command_.Inject(rig_.availability, rig_.configs, rig_.saver, rig_.provider, rig_.levels, status_,
                    app_.Container().Resolve<Corvath::Ui::UiBuilder>());
  }
  // A level won, the next one started, and the level start's notice asked for.
  ChallengeUnlockedWindow* WinALevelAndStartTheNext() {
    // The counter goes up before the command runs, so the level just won already counts towards
    // the interval. The frame gives the window time to appear; the result is null when none was
    // shown.
    rig_.levels->MoveToNext();
    rig_.configs->ChallengeUnlockedWindowConfig.IncreaseShowCounter();
    command_.Execute();
    app_.Engine().Frame();
    return app_.Windows().FindWindow<ChallengeUnlockedWindow>();
  }

  // Declared before app_, so the rig is destroyed after it.
  testing::ChallengesRig rig_;
  testing::WindowTestApp app_{"UI/ChallengeUnlockedWindow"};
  std::shared_ptr<MordaneConfigs> mordaneConfigs_ = std::make_shared<MordaneConfigs>();
  std::shared_ptr<testing::TestGameStatus> status_ = std::make_shared<testing::TestGameStatus>();
  TryShowChallengeUnlockedWindowCommand command_;
};

// The first run comes with no level won and must stay silent. After that, one win is enough for
// the first notice.
TEST_F(ChallengeUnlockedWindowTest, ShowsOncePerChallengeAfterAWonLevel) {
  command_.Execute();
  app_.Engine().Frame();
  EXPECT_EQ(app_.Windows().FindWindow<ChallengeUnlockedWindow>(), nullptr) << "no level finished since the start";

  ChallengeUnlockedWindow* window = WinALevelAndStartTheNext();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(rig_.saver->LastSave().LastNotifiedChallenge, "c1");
  EXPECT_GE(rig_.scheduler->requests, 1);
  app_.Press(*window, "Panel/LaterButton");
  app_.Engine().Seconds(1);
  EXPECT_THAT(app_.trace, ElementsAre("BlockInput", "ResumeInput", "ChallengeUnlocked(skip)"));

  // Skip reset the show counter and the interval is 3, so the next two wins bring it to 1 and 2
  // and show nothing, while the third reaches 3 and the window returns.
  EXPECT_EQ(WinALevelAndStartTheNext(), nullptr) << "announced within the interval";
  EXPECT_EQ(WinALevelAndStartTheNext(), nullptr);
  EXPECT_NE(WinALevelAndStartTheNext(), nullptr) << "again after three finished levels, still not bought";
}

// Runs the command twice, first in the wrong game state and then at a level start inside a
// challenge. The single check at the end covers both, since a window from either run would be
// found.
TEST_F(ChallengeUnlockedWindowTest, NeitherInAChallengeNorOutsideALevelStart) {
  rig_.levels->MoveToNext();
  status_->UpdateStatusTo(GameStatus{GameState::LevelCompleting});
  command_.Execute();
  rig_.signals->Fire<SwitchToChallenges>();
  rig_.scenes->sort = true;
  rig_.signals->Fire(ChallengeStarting{rig_.loader->ChallengesData()[0].Config});
  status_->UpdateStatusTo(GameStatus{GameState::LevelStarted});
  command_.Execute();
  app_.Engine().Frame();
  EXPECT_EQ(app_.Windows().FindWindow<ChallengeUnlockedWindow>(), nullptr);
}

TEST_F(ChallengeUnlockedWindowTest, OpenLeadsToTheChallengesPage) {
  ChallengeUnlockedWindow* window = WinALevelAndStartTheNext();
  ASSERT_NE(window, nullptr);
  app_.Press(*window, "Panel/PlayButton");
  // The second press must change nothing; without the answered_ guard the trace would hold a
  // second "ChallengeUnlocked(open)" and "FadeIn".
  app_.Press(*window, "Panel/PlayButton");
  // Two seconds outlast the window's one-second fade, so the steps after the delay have run too.
  app_.Engine().Seconds(2);
  EXPECT_THAT(app_.trace, ElementsAre("BlockInput", "ChallengeUnlocked(open)", "FadeIn", "ResumeInput",
                                      "SwitchToChallengesCarouselWindow"));
  EXPECT_EQ(app_.Windows().FindWindow<ChallengeUnlockedWindow>(), nullptr);
}

TEST_F(ChallengeUnlockedWindowTest, TheHomePageTutorialFirstGivesTheInputBack) {
  mordaneConfigs_->TutorialsConfig.homePageTutorialConfig.isHomePageTutorialEnabled = true;
  ChallengeUnlockedWindow* window = WinALevelAndStartTheNext();
  ASSERT_NE(window, nullptr);
  app_.Press(*window, "Panel/PlayButton");
  app_.Engine().Seconds(2);
  // No "ChallengeUnlocked" or "FadeIn" appears, because the tutorial branch returns before
  // GoToChallenges.
  EXPECT_THAT(app_.trace, ElementsAre("BlockInput", "ResumeInput", "ShowHomePageTutorial"));
}

}  // namespace
}  // namespace Game
