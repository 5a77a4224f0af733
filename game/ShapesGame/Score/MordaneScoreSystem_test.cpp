/*
 * Drives the score and step counters through mode switches, piece placements and level signals on
 * one shared signal bus, then checks what each of them reports. The level has twelve cubes and the
 * configuration gives ten points a cube, so a win is worth 120. Scores arrive as ScoreUpdated
 * signals and gather in seen_, which lets a test tell one report from a repeated one. Each test
 * fires SwitchToMordane before StartLevel, because the step system listens to placements only
 * while the shapes mode is being played.
 */
#include "game/ShapesGame/Score/MordaneScoreSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/prefs/Preferences.h"
#include "game/ShapesGame/Score/MordaneStepCountSystem.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"
#include "game/ShapesGame/testing/ShapesPlayFixture.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/testing/TestLevelParts.h"

namespace Game::Shapes {
namespace {

using ::testing::ElementsAre;

// Rows, top first: 1 1 1 1 / 2 2 2 3 / 3 3 3 3: pieces of 4, 3 and 5 cubes.
const GatheredFigureConfig kTwelveCubes{"Twelve", {{1, 1, 1, 1}, {2, 2, 2, 3}, {3, 3, 3, 3}}};

// The score and the step count of a shapes level, over a real level and the preferences.
class MordaneLevelCountersTest : public ::testing::Test {
 protected:
  // The signals are declared and the score settings filled in before either system is initialised,
  // and the recorder subscribes last. Ten points a cube keeps the expected totals easy to read: 4
  // + 3 + 5 cubes give 120.
  MordaneLevelCountersTest() {
    fixture.configs->ScoreSystemConfig.IsEnabled = true;
    fixture.configs->ScoreSystemConfig.MordanePointsPerBlock = 10;
    fixture.signals->DeclareSignal<ScoreUpdated>();
    fixture.signals->DeclareSignal<LevelCompleted>();
    fixture.signals->DeclareSignal<DebugMoveToLevel>();
    fixture.signals->DeclareSignal<Flow::SwitchToMordane>();
    fixture.signals->DeclareSignal<Flow::SwitchToSort>();
    fixture.signals->DeclareSignal<Flow::SwitchToJigsawGallery>();
    fixture.signals->DeclareSignal<SwitchingToHome>();
    rank_->PrepareInitial();
    score_.Initialize();
    steps_.Initialize();
    scores_ = fixture.signals->Subscribe<ScoreUpdated>([this](const ScoreUpdated& s) { seen_.push_back(s.Score); });
  }
  // Plays one finished drop: the piece is moved to its place, marked as PutInHole and only then
  // announced. The state has to be set before the signal goes out, so that a listener asking the
  // level about its placed pieces already sees this one.
  void Place(Figure& piece) {
    fixture.DropInPlace(piece);
    piece.SetFigureState(FigureState::PutInHole);
    fixture.signals->Fire(FigurePartIsPutInHole{&piece});
  }

  // Members are initialised in the order they are declared. The fixture must stay first and
  // challenges_ and rank_ must stay above score_, since the initialisers further down use them.
  testing::ShapesPlayFixture fixture{{kTwelveCubes}};
  std::shared_ptr<Game::testing::TestChallenges> challenges_ = std::make_shared<Game::testing::TestChallenges>();
  std::shared_ptr<RankSaver> rank_ = std::make_shared<RankSaver>(
      Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()),
      fixture.configs);
  MordaneScoreSystem score_{fixture.signals, fixture.Resolve<ILevelViewProvider<MordaneLevel>>(), fixture.configs,
                            challenges_, rank_};
  MordaneStepCountSystem steps_{fixture.signals, fixture.Resolve<ILevelViewProvider<MordaneLevel>>()};
  std::vector<int> seen_;
  // Declared after seen_, so it is destroyed before the vector that its callback writes to.
  engine::Subscription scores_;
};

// The mode is entered twice on purpose: if the second switch added a second set of subscriptions,
// seen_ would hold 120 twice. Nothing is reported after the first two pieces; the third completes
// the level and brings the whole score at once, with a single change notice.
TEST_F(MordaneLevelCountersTest, AWinScoresEveryCubeOfTheLevelOnceInTheShapesMode) {
  fixture.signals->Fire<Flow::SwitchToMordane>();
  fixture.signals->Fire<Flow::SwitchToMordane>();
  fixture.StartLevel("Twelve");
  int changed = 0;
  score_.OnScoreChanged().AddListener([&changed] { ++changed; });
  Place(fixture.Piece(1));
  Place(fixture.Piece(2));
  EXPECT_TRUE(seen_.empty());
  Place(fixture.Piece(3));
  EXPECT_THAT(seen_, ElementsAre(120));
  EXPECT_EQ(score_.Score(), 120);
  EXPECT_EQ(changed, 1);

  // Once the mode has been left, another LevelCompleting must add no score, so seen_ still holds
  // the one entry.
  fixture.signals->Fire<SwitchingToHome>();
  fixture.signals->Fire<LevelCompleting>();
  EXPECT_THAT(seen_, ElementsAre(120));
}

// LevelCompleting is fired by hand and no piece is placed, yet the score is 120: it comes from the
// cubes of the level, not from the placements. The debug flags are set between two firings without
// entering the mode again, so they have to be read when the level completes.
TEST_F(MordaneLevelCountersTest, TheRankDebugSwitchOverridesTheConfigurationAndChallengesScoreNothing) {
  fixture.configs->ScoreSystemConfig.IsEnabled = false;
  fixture.signals->Fire<Flow::SwitchToMordane>();
  fixture.StartLevel("Twelve");
  fixture.signals->Fire<LevelCompleting>();
  EXPECT_TRUE(seen_.empty());
  rank_->CurrentSave().UseDebugScoreSystemSettings = true;
  rank_->CurrentSave().IsScoreSystemEnabledDebug = true;
  fixture.signals->Fire<LevelCompleting>();
  EXPECT_THAT(seen_, ElementsAre(120));

  // The mode is entered again after the challenge starts, and the next completion leaves seen_
  // with the single earlier 120.
  challenges_->Start({1, 3, false});
  fixture.signals->Fire<Flow::SwitchToMordane>();
  fixture.signals->Fire<LevelCompleting>();
  EXPECT_THAT(seen_, ElementsAre(120));
}

TEST_F(MordaneLevelCountersTest, StepsCountPlacementsUntilAWinARestartOrADebugJump) {
  fixture.signals->Fire<Flow::SwitchToMordane>();
  fixture.StartLevel("Twelve");
  Place(fixture.Piece(1));
  Place(fixture.Piece(2));
  EXPECT_EQ(steps_.StepCount(), 2);
  // The stored count is checked as well as the one in memory: it is kept as text, under the
  // system's key with a "local:" prefix.
  EXPECT_EQ(engine::Preferences::Current().GetString("local:StoredMordaneStepCount"), "2");
  // The unary plus turns each lambda into a plain function pointer. Without it the three would
  // have different types and could not share one braced list.
  for (auto reset : {+[](engine::SignalBus& bus) { bus.Fire<LevelCompleted>(); },
                     +[](engine::SignalBus& bus) { bus.Fire<LevelRestarted>(); },
                     +[](engine::SignalBus& bus) { bus.Fire<DebugMoveToLevel>(); }}) {
    // Starting from 4 each time makes the 0 below prove that this very signal did the reset, not
    // the one before it.
    steps_.SetStepCount(4);
    reset(*fixture.signals);
    EXPECT_EQ(steps_.StepCount(), 0);
  }
  // Outside the shapes mode nothing counts.
  fixture.signals->Fire<Flow::SwitchToSort>();
  fixture.signals->Fire(FigurePartIsPutInHole{&fixture.Piece(3)});
  EXPECT_EQ(steps_.StepCount(), 0);
}

TEST_F(MordaneLevelCountersTest, TheCountCarriesOverOnlyIntoALevelResumedWithPiecesOnTheBoard) {
  fixture.signals->Fire<Flow::SwitchToMordane>();
  fixture.StartLevel("Twelve");
  Place(fixture.Piece(1));
  EXPECT_EQ(steps_.StepCount(), 1);
  // Laid out again with its piece restored on the board: the same level resumed.
  fixture.signals->Fire<LevelCreated>();
  EXPECT_EQ(steps_.StepCount(), 1);
  // A level laid out with every piece in the tray starts the count over.
  fixture.Piece(1).SetFigureState(FigureState::Unselected);
  fixture.signals->Fire<LevelCreated>();
  EXPECT_EQ(steps_.StepCount(), 0);
}

}  // namespace
}  // namespace Game::Shapes
