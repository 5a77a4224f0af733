/*
 * Tests the restart button inside a shapes level, with the sort mode's restart check and the time
 * attack replaced by switchable fakes. The constructor binds the fakes, starts a level, adds the
 * button through injection and runs one frame so that it subscribes. The tests then fire signals
 * or tap the button and compare its look, the attempt counters and the trace of restart requests.
 */
#include "game/Shared/Views/Buttons/RestartButton.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Scripts/Context/SceneInjection.h"
#include "game/Shared/ShellSignals.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"
#include "game/ShapesGame/testing/ShapesPlayFixture.h"
#include "game/SortGame/Boosters/SortModeRestart.h"
#include "game/SortGame/SortSignals.h"

namespace Game {
namespace {

// Answers whatever the test sets in can; SortModeRestart passes that answer on to the button.
class TestRestartSystem final : public IRestartSystem {
 public:
  void Restart() override {}
  bool CanRestart() const override { return can; }
  bool can = false;
};

class TestTimeAttack final : public ITimeAttackAttempts {
 public:
  bool IsTimeAttackRunning() const override { return running; }
  void AddAttempt() override { ++attempts; }
  bool running = false;
  int attempts = 0;
};

class RestartButtonTest : public ::testing::Test {
 protected:
  RestartButtonTest() {
    // The fixture keeps its own pointers to the bound instances, so tests can change their answers
    // after the button has started.
    fixture.app.Container().Bind<IRestartSystem>().FromInstance(sort);
    fixture.app.Container().Bind<IModeRestart>().To<SortModeRestart>().AsSingle();
    fixture.app.Container().Bind<ITimeAttackAttempts>().FromInstance(timeAttack);
    fixture.signals->DeclareSignal<SortLevelModelUpdated>();
    fixture.StartLevel("Four");
    engine::GameObject& object = engine::GameObject::Create("Restart");
    button = &object.AddComponent<engine::Button>();
    icon = &object.AddComponent<engine::Image>();
    // Injection happens while the component is added, so all bindings above must be in place by
    // now.
    restart = &Corvath::Core::AddInjectedComponent<RestartButton>(object);
    restart->SetParts(button, icon, {"on", "off"});
    fixture.app.Engine().Frame();
    // Only restart requests are traced, so the trace size equals the number of requests fired.
    fixture.Trace<LevelRestarting>("restarting");
  }

  // Both the button and its icon must agree, so a change to just one of them fails the check.
  bool Enabled() const { return button->Interactable() && icon->Sprite() == "on"; }

  Shapes::testing::ShapesPlayFixture fixture{{{"Four", {{1, 3}, {2, 3}, {4, 4}}}}};
  std::shared_ptr<TestRestartSystem> sort = std::make_shared<TestRestartSystem>();
  std::shared_ptr<TestTimeAttack> timeAttack = std::make_shared<TestTimeAttack>();
  engine::Button* button = nullptr;
  engine::Image* icon = nullptr;
  RestartButton* restart = nullptr;
};

TEST_F(RestartButtonTest, FollowsWhetherARestartWouldChangeSomething) {
  EXPECT_FALSE(Enabled());  // nothing placed yet
  fixture.signals->Fire<EnableButtons>();
  EXPECT_TRUE(Enabled());  // enabled by the flow even with nothing placed
  fixture.signals->Fire<Shapes::FigurePartDeselectionDone>();
  EXPECT_FALSE(Enabled());
  Shapes::Figure& piece = fixture.Piece(4);
  piece.SetFigureState(Shapes::FigureState::PutInHole);
  fixture.signals->Fire(Shapes::FigurePartIsPutInHole{&piece});
  EXPECT_TRUE(Enabled());
  fixture.signals->Fire<DisableButtons>();
  EXPECT_FALSE(Enabled());
  // The piece is still in its hole, so asking the mode again turns the button back on after the
  // disable signal.
  fixture.signals->Fire<LevelRestarted>();
  EXPECT_TRUE(Enabled());
  piece.SetFigureState(Shapes::FigureState::Unselected);
  fixture.signals->Fire<LevelRestarted>();
  EXPECT_FALSE(Enabled());

  // The sort mode asks its restart system after each sort move; another mode never restarts.
  fixture.levels->mode = GameMode::Sort;
  sort->can = true;
  fixture.signals->Fire<SortLevelModelUpdated>();
  EXPECT_TRUE(Enabled());
  sort->can = false;
  fixture.signals->Fire<SortLevelModelUpdated>();
  EXPECT_FALSE(Enabled());
  // No signal reports this mode change, so the update is called directly.
  fixture.levels->mode = GameMode::Undefined;
  restart->UpdateInteractability();
  EXPECT_FALSE(Enabled());
}

TEST_F(RestartButtonTest, EachTapCountsOneAttemptOfWhatIsPlayedAndAsksOnce) {
  // The numbers are running totals, because one button and one set of counters serve all cases.
  struct Case {
    GameMode mode;
    bool timeAttack;
    int mordane, sort, timeAttackAttempts;
  };
  // A challenge that is not the time attack plays in its mode and counts that mode's attempt.
  const std::vector<Case> cases = {
      {GameMode::Mordane, false, 1, 0, 0},
      {GameMode::Sort, false, 1, 1, 0},
      {GameMode::Sort, true, 1, 1, 1},
      {GameMode::Undefined, false, 1, 1, 1},
  };
  std::size_t taps = 0;
  for (const Case& c : cases) {
    fixture.levels->mode = c.mode;
    timeAttack->running = c.timeAttack;
    button->OnClick().Invoke();
    // One more request for each tap, including the tap that counts no attempt.
    EXPECT_EQ(fixture.trace.size(), ++taps);
    EXPECT_EQ(fixture.levels->mordaneAttempts, c.mordane);
    EXPECT_EQ(fixture.levels->sortAttempts, c.sort);
    EXPECT_EQ(timeAttack->attempts, c.timeAttackAttempts);
  }
}

}  // namespace
}  // namespace Game
