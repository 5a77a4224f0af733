// A scripted headless run, in process: the script's tap, drag and hold reach the play input provider and
// the canvas's button alike.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/testing/UiTestScene.h"
#include "framework/Shared/Input/InputProvider.h"

namespace app {
namespace {

using ::testing::ElementsAre;
using VelloricGames::Input::DragInfo;

// The events by kind, a run of moves and drags kept as one "move,drag" pair.
class EventLog {
 public:
  // Each subscription captures this, so the log must stay where it is for as long as the provider
  // can raise events.
  explicit EventLog(VelloricGames::Input::IInputProvider& input) {
    Positions(input.OnTap(), "tap");
    Positions(input.OnPointerDown(), "down");
    Positions(input.OnPointerMove(), "move");
    Positions(input.OnPointerUp(), "up");
    Drags(input.OnDragStart(), "dragStart");
    Drags(input.OnDrag(), "drag");
    Drags(input.OnDragEnd(), "dragEnd");
    Drags(input.OnLongTap(), "longTap");
  }
  std::vector<std::string> kinds;
  std::vector<DragInfo> dragEnds;

 private:
  void Add(const std::string& kind) {
    const std::size_t n = kinds.size();
    // A long drag raises a move and a drag in frame after frame. With the tail at move, drag,
    // move, an arriving drag takes the last move away and is itself not added, so the list ends in
    // move, drag again, whatever the number of frames.
    if (kind == "drag" && n >= 3 && kinds[n - 1] == "move" && kinds[n - 2] == "drag" && kinds[n - 3] == "move") {
      kinds.pop_back();
      return;
    }
    kinds.push_back(kind);
  }
  // The kind is taken by value and copied into the callback, which runs long after the constructor
  // has returned.
  void Positions(VelloricGames::Input::PointerEvent& event, std::string kind) {
    event.Add([this, kind](engine::Vector2) { Add(kind); });
  }
  void Drags(VelloricGames::Input::DragEvent& event, std::string kind) {
    event.Add([this, kind](const DragInfo& drag) {
      Add(kind);
      if (kind == "dragEnd") dragEnds.push_back(drag);
    });
  }
};

TEST(PlayInputScript, TapDragAndHoldGiveThePlayEventSequenceWhileTheCanvasStillGetsItsClick) {
  engine::testing::UiTestScene scene(540, 960);
  engine::testing::TestEngine& engine = scene.Engine();
  engine::Input input(engine.Get());
  engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  // The centre in canvas units is 340 + 400/2 = 540 and 800 + 160/2 = 880. The screen has half the
  // canvas's size, which gives the 270 440 that the script taps.
  auto& button = scene.AddWith<engine::Button>("Button", {340, 800, 400, 160});
  button.GetGameObject().AddComponent<engine::Image>();  // what the tap hits
  int clicks = 0;
  button.OnClick().AddListener([&] { ++clicks; });

  VelloricGames::Input::InputProvider provider;
  provider.Initialize();
  EventLog log(provider);

  // The gestures do not overlap: the drag is over at about 0.7 and the hold at about 1.6, each
  // before the next step is due.
  const Script script = Script::Parse(
      "0.1 tap 270 440           # the button's centre\n"
      "0.3 drag 50 700 450 700 0.4\n"
      "1.0 hold 100 100 0.6\n"
      "2.0 quit\n");
  // The commands may stay empty because this script has no screenshot or dump-ui step that would
  // call them.
  ScriptRunner runner(script, engine.Get(), input.Sink(), {});
  engine::FrameLoop loop(
      engine.Get(), [&](double until) { engine.Clock().Set(until); }, [&] { return runner.Pump(); });
  loop.Run({.frames = std::nullopt, .seconds = 5});

  ASSERT_FALSE(runner.Failed()) << runner.Failure();
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(log.kinds, ElementsAre(
                             // tap
                             "move", "down", "dragStart", "tap", "up", "dragEnd", "longTap",
                             // drag, held past the tap time
                             "move", "down", "dragStart", "move", "drag", "up", "dragEnd",
                             // hold in place
                             "move", "down", "dragStart", "up", "dragEnd", "longTap"));
  // The tap ends with a dragEnd as well, so index 0 is the tap, 1 the drag and 2 the hold.
  ASSERT_EQ(log.dragEnds.size(), 3u);
  EXPECT_EQ(log.dragEnds[1].StartPosition(), (engine::Vector2{50, 700}));
  EXPECT_EQ(log.dragEnds[1].CurrentPosition(), (engine::Vector2{450, 700}));
  EXPECT_EQ(log.dragEnds[2].OverallDelta(), (engine::Vector2{0, 0}));
}

}  // namespace
}  // namespace app
