/*
 * Plays short scripts through a ScriptRunner and a test engine whose clock is advanced by hand,
 * and checks in which frame each step takes effect. Input reaches RecordingSink and commands reach
 * the fixture's lambdas; both stamp what they get with the same frame counter. A test parses its
 * script with Start and plays it with Frames; between two Frames calls it may add UI paths or
 * write log lines to let a wait end.
 */
#include "app/ScriptRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "engine/core/Log.h"
#include "engine/loop/testing/TestEngine.h"

namespace app {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Records what the runner feeds, one string an event, prefixed by the frame it was fed before.
class RecordingSink final : public engine::InputSink {
 public:
  void PointerDown(engine::Vector2 p) override { Add("down", p); }
  void PointerMove(engine::Vector2 p) override { Add("move", p); }
  void PointerUp(engine::Vector2 p) override { Add("up", p); }
  void KeyDown(std::string_view key) override { events.push_back(Prefix() + "keydown " + std::string(key)); }
  void KeyUp(std::string_view key) override { events.push_back(Prefix() + "keyup " + std::string(key)); }
  void TextInput(std::string_view text) override { events.push_back(Prefix() + "text " + std::string(text)); }

  int frame = 0;
  std::vector<std::string> events;

 private:
  std::string Prefix() const { return std::to_string(frame) + " "; }
  void Add(const char* what, engine::Vector2 p) {
    events.push_back(Prefix() + what + " " + std::to_string(static_cast<int>(p.x)) + "," +
                     std::to_string(static_cast<int>(p.y)));
  }
};

// Frames of 0.1 s: frame n runs at real time 0.1 * n; the runner is pumped before each.
class ScriptRunnerTest : public ::testing::Test {
 protected:
  ScriptRunnerTest() : engine(0.1) {}

  // The runner gets a copy of `commands`, so a test that replaces one must do so before this call.
  // Engine and sink are held by reference and stay shared with the test.
  std::unique_ptr<ScriptRunner> Start(const std::string& text) {
    return std::make_unique<ScriptRunner>(Script::Parse(text), engine.Get(), sink, commands);
  }
  void Frames(ScriptRunner& runner, int count) {
    // Stops once quit is requested, so a test may ask for more frames than its script needs.
    // Pump's result is ignored because a failed run is expected to request quit too.
    for (int i = 0; i < count && !engine.Get().QuitRequested(); ++i) {
      // The clock moves first so that Pump sees this frame's time; the input it feeds is then
      // there for Step, whose Render phase runs the commands under the same frame number.
      engine.Clock().Advance(0.1);
      ++sink.frame;
      runner.Pump();
      engine.Get().Step();
    }
  }

  engine::testing::TestEngine engine;
  RecordingSink sink;
  std::vector<std::string> done;
  // `hasUi` reads the sets at each call, so a path inserted mid-run counts from the next pump. The
  // lookup is exact: insert the path just as the script writes it.
  ScriptRunner::Commands commands{
      .screenshot = [this](const std::filesystem::path& path, int quality) {
        done.push_back(std::to_string(sink.frame) + " screenshot " + path.string() + " " + std::to_string(quality));
      },
      .dumpUi = [this](const std::filesystem::path& path) { done.push_back(std::to_string(sink.frame) + " dump " + path.string()); },
      .hasUi = [this](const std::string& path,
                      bool tappable) { return (tappable ? tappableUi : shownUi).count(path) > 0; },
  };
  std::set<std::string> shownUi;
  std::set<std::string> tappableUi;
};

TEST_F(ScriptRunnerTest, DragMovesThePointerAcrossTheFramesOfItsDuration) {
  auto runner = Start("0.2 drag 100 500 500 100 0.4\n");
  Frames(*runner, 8);
  // In frame 3, 0.1 of the 0.4 s has passed, a quarter of the way: x = 100 + 400 / 4 = 200, y =
  // 500 - 400 / 4 = 400. The last frame moves to the end point before lifting.
  EXPECT_THAT(sink.events, ElementsAre("2 down 100,500", "3 move 200,400", "4 move 300,300", "5 move 400,200",
                                       "6 move 500,100", "6 up 500,100"));
  EXPECT_TRUE(runner->Finished());
}

TEST_F(ScriptRunnerTest, TapsHoldsAndKeysFeedTheirEventsInTheirFrames) {
  auto runner = Start("0.1 tap 5 6\n0.2 hold 7 8 0.25\n0.3 key ctrl+shift+z\n");
  Frames(*runner, 6);
  // The hold ends at 0.2 + 0.25 = 0.45, between frames 4 and 5, so frame 5 releases it. Modifiers
  // go up in the reverse of the order they went down.
  EXPECT_THAT(sink.events, ElementsAre("1 down 5,6", "1 up 5,6", "2 down 7,8", "3 keydown ctrl", "3 keydown shift",
                                       "3 keydown z", "3 keyup z", "3 keyup shift", "3 keyup ctrl", "5 move 7,8",
                                       "5 up 7,8"));
}

TEST_F(ScriptRunnerTest, TypeFeedsItsTextInItsFrame) {
  auto runner = Start("0.1 tap 5 6\n0.2 type It froze\n");
  Frames(*runner, 3);
  EXPECT_THAT(sink.events, ElementsAre("1 down 5,6", "1 up 5,6", "2 text It froze"));
}

// Sent to the background for 0.5 s as a phone sends it: focus lost, paused; then back, unpaused and focused.
TEST_F(ScriptRunnerTest, BackgroundPausesAndUnfocusesForItsSecondsThenComesBack) {
  std::vector<std::string> events;
  engine.Get().OnPause([&](bool paused) { events.push_back(std::to_string(sink.frame) + (paused ? " pause" : " resume")); });
  engine.Get().OnFocus([&](bool focused) { events.push_back(std::to_string(sink.frame) + (focused ? " focus" : " blur")); });
  auto runner = Start("0.2 background 0.5\n");
  // Stops at 0.3, inside the background time of 0.2 to 0.7, so that the paused state can be
  // checked before the run goes on.
  Frames(*runner, 3);
  EXPECT_TRUE(engine.Get().IsPaused());
  EXPECT_FALSE(runner->Finished());
  Frames(*runner, 6);
  EXPECT_THAT(events, ElementsAre("2 blur", "2 pause", "7 resume", "7 focus"));
  EXPECT_FALSE(engine.Get().IsPaused());
  EXPECT_TRUE(runner->Finished());
}

TEST_F(ScriptRunnerTest, CommandsRunInTheRenderPhaseOfTheirFrameAndQuitEndsTheRun) {
  int updatedFrames = 0;
  engine.Get().AddFrameHook(engine::FramePhase::EndOfFrame, [&] { ++updatedFrames; });
  auto runner = Start("0.3 screenshot a.jpg 70\n0.3 dump-ui ui.json\n0.5 quit\n0.9 screenshot late.png\n");
  Frames(*runner, 20);
  EXPECT_THAT(done, ElementsAre("3 screenshot a.jpg 70", "3 dump ui.json"));
  EXPECT_TRUE(engine.Get().QuitRequested());
  // Frame 5 still reaches its EndOfFrame phase after the quit. Frames then stops short of 20, so
  // the screenshot due at 0.9 is never taken.
  EXPECT_EQ(updatedFrames, 5);
  EXPECT_FALSE(runner->Failed());
}

TEST_F(ScriptRunnerTest, AFailingCommandStopsTheRunWithItsLine) {
  commands.screenshot = [](const std::filesystem::path&, int) { throw std::runtime_error("disk full"); };
  auto runner = Start("# first\n0.1 screenshot shots/a.png\n0.2 dump-ui b.json\n");
  Frames(*runner, 5);
  EXPECT_TRUE(runner->Failed());
  EXPECT_THAT(runner->Failure(), HasSubstr("line 2: screenshot shots/a.png failed: disk full"));
  EXPECT_TRUE(engine.Get().QuitRequested());
  EXPECT_FALSE(runner->Pump());
  EXPECT_TRUE(done.empty());
}

TEST_F(ScriptRunnerTest, AWaitStopsTheScriptsClockUntilItsUiPathIsShown) {
  auto runner = Start("0.1 tap 1 1\n0.2 wait-for 5 ui Home/PlayButton\n0.3 drag 2 2 4 4 0.2\n");
  Frames(*runner, 5);  // the wait begins in frame 2
  EXPECT_FALSE(runner->Finished());
  shownUi.insert("Home/PlayButton");
  Frames(*runner, 5);
  // Shown for frame 6: the clock stood still from 0.2 to 0.6, so the drag due 0.1 after the wait comes in frame 7.
  EXPECT_THAT(sink.events, ElementsAre("1 down 1,1", "1 up 1,1", "7 down 2,2", "8 move 3,3", "9 move 4,4", "9 up 4,4"));
  EXPECT_TRUE(runner->Finished());
  EXPECT_FALSE(runner->Failed());
}

// A button shown before it takes taps holds a tappable wait until it does.
TEST_F(ScriptRunnerTest, ATappableWaitHoldsUntilTheShownObjectTakesTaps) {
  auto runner = Start("0.1 wait-for 5 tappable Box/ClaimButton\n0.2 tap 1 1\n");
  shownUi.insert("Box/ClaimButton");
  Frames(*runner, 4);
  EXPECT_TRUE(sink.events.empty());
  tappableUi.insert("Box/ClaimButton");
  Frames(*runner, 3);
  EXPECT_THAT(sink.events, ElementsAre("6 down 1,1", "6 up 1,1"));  // held from frame 1 to 5, the tap 0.1 s on
}

TEST_F(ScriptRunnerTest, ALogWaitHoldsForALineWrittenSinceTheRunStartedFromAnyThread) {
  auto runner = Start("0.1 wait-for 5 log level   2 loaded\n0.2 tap 1 1\n0.3 wait-for 5 log saved\n0.4 tap 2 2\n");
  engine::Log::Info("[Levels] level 2 loaded in 3 ms");  // before the wait: it counts
  Frames(*runner, 4);
  EXPECT_THAT(sink.events, ElementsAre("2 down 1,1", "2 up 1,1"));
  // Joined first, so the line is written before frame 5 is pumped. The second wait thus lasts from
  // 0.3 to 0.5, and the tap written for 0.4 comes 0.2 s later, in frame 6.
  std::thread([] { engine::Log::Info("[Saves] saved"); }).join();
  Frames(*runner, 2);
  EXPECT_THAT(sink.events, ElementsAre("2 down 1,1", "2 up 1,1", "6 down 2,2", "6 up 2,2"));
  EXPECT_TRUE(done.empty());  // a wait is no command
}

TEST_F(ScriptRunnerTest, AWaitPastItsLimitStopsTheRunWithItsLine) {
  auto runner = Start("0.1 tap 1 1\n0.2 wait-for 0.3 ui Home/PlayButton\n0.3 tap 2 2\n");
  // The wait begins at 0.2 and its 0.3 s are used up around frame 5, well within these 10; the tap
  // after it is never fed.
  Frames(*runner, 10);
  EXPECT_TRUE(runner->Failed());
  EXPECT_THAT(runner->Failure(), HasSubstr("line 2: wait-for ui Home/PlayButton did not come within 0.3 s"));
  EXPECT_TRUE(engine.Get().QuitRequested());
  EXPECT_THAT(sink.events, ElementsAre("1 down 1,1", "1 up 1,1"));
}

}  // namespace
}  // namespace app
