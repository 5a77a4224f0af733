/*
 * These tests run coroutines on a component and check in which frame each part executes. Each
 * routine appends to the shared steps list, so one ordered comparison shows both what ran and
 * when. Starting a routine executes it up to its first yield, and the engine's frames then carry
 * it on. The later tests end routines from outside, from within and by an exception, and expect
 * the runner to hold none of them afterwards.
 */
#include "engine/objects/Routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

struct Owner : Component {};

class RoutineTest : public ::testing::Test {
 protected:
  std::vector<std::string> steps;
  // The waits of 0.5 below rely on this step of 0.1 being passed to the engine. It is declared
  // before owner because members initialise in order, and the object needs the engine's world.
  testing::TestEngine engine{0.1};
  Component& owner = GameObject::Create("owner").AddComponent<Owner>();

  int Frame() { return engine.Get().GetTime().frameCount; }
};

TEST_F(RoutineTest, RunsToItsFirstYieldAtOnceThenOncePerFrame) {
  // A coroutine made from a lambda reads its captures through the closure object, not through a
  // copy, so the closure is kept in a local that outlives the routine.
  auto routine = [&]() -> Routine {
    steps.push_back("a" + std::to_string(Frame()));
    co_yield nullptr;
    steps.push_back("b" + std::to_string(Frame()));
    co_yield WaitForNextFrame{};
    steps.push_back("c" + std::to_string(Frame()));
  };
  engine.Frame();
  owner.StartRoutine(routine());
  EXPECT_THAT(steps, ElementsAre("a1"));
  engine.Frames(3);
  EXPECT_THAT(steps, ElementsAre("a1", "b2", "c3"));
  EXPECT_EQ(engine.GetWorld().Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot) {
  auto waits = [&](bool realtime) -> Routine {
    if (realtime) {
      co_yield WaitForSecondsRealtime{0.5f};
    } else {
      co_yield WaitForSeconds{0.5f};
    }
    steps.push_back(realtime ? "real" : "game");
  };
  engine.Get().SetTimeScale(0);
  owner.StartRoutine(waits(false));
  owner.StartRoutine(waits(true));
  engine.Frames(10);
  EXPECT_THAT(steps, ElementsAre("real"));
  engine.Get().SetTimeScale(1);
  // Five steps of 0.1 make up the wait of 0.5; the sixth leaves room for rounding.
  engine.Frames(6);
  EXPECT_THAT(steps, ElementsAre("real", "game"));
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndFirst) {
  auto inner = [&]() -> Routine {
    steps.push_back("inner");
    co_yield nullptr;
    steps.push_back("inner done");
  };
  auto outer = [&]() -> Routine {
    co_yield inner();
    steps.push_back("outer");
  };
  owner.StartRoutine(outer());
  engine.Frames(2);
  EXPECT_THAT(steps, ElementsAre("inner", "inner done", "outer"));
}

TEST_F(RoutineTest, StoppedByHandleByDeactivationAndByDestruction) {
  // The name is taken by value so that the coroutine keeps its own copy; a reference to the
  // temporary argument would dangle after the first yield.
  auto forever = [&](std::string name) -> Routine {
    while (true) {
      steps.push_back(name);
      co_yield nullptr;
    }
  };
  auto handle = owner.StartRoutine(forever("stopped"));
  owner.StopRoutine(handle);
  Component& second = GameObject::Create("second").AddComponent<Owner>();
  second.StartRoutine(forever("deactivated"));
  second.GetGameObject().SetActive(false);
  Component& third = GameObject::Create("third").AddComponent<Owner>();
  third.StartRoutine(forever("destroyed"));
  Destroy(third.GetGameObject());
  engine.Frames(3);
  // Destruction takes effect at the end of the frame, so the routine still steps in that frame.
  EXPECT_THAT(steps, ElementsAre("stopped", "deactivated", "destroyed", "destroyed"));
  EXPECT_EQ(engine.GetWorld().Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndAFailureEndsOnlyThatRoutine) {
  RoutineHandle self;
  auto stopsItself = [&]() -> Routine {
    // StartRoutine runs this first part before it returns, so self is assigned only once the
    // routine is suspended here.
    co_yield nullptr;
    owner.StopRoutine(self);
    steps.push_back("after stop");  // runs on to the next yield, never beyond
    co_yield nullptr;
    steps.push_back("never");
  };
  auto fails = [&]() -> Routine {
    co_yield nullptr;
    throw std::runtime_error("routine failed");
  };
  self = owner.StartRoutine(stopsItself());
  owner.StartRoutine(fails());
  engine.Frames(3);
  EXPECT_THAT(steps, ElementsAre("after stop"));
  EXPECT_EQ(engine.GetWorld().Routines().RunningCount(), 0u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(RoutineTest, WaitsMayCaptureOwningState) {
  auto flag = std::make_shared<bool>(false);
  auto waits = [&, flag]() -> Routine {
    // The predicate owns a share of the flag and lives in the suspended routine until the wait is
    // over.
    WaitUntil released{[flag] { return *flag; }};
    co_yield released;
    steps.push_back("released");
  };
  owner.StartRoutine(waits());
  engine.Frames(2);
  *flag = true;
  engine.Frames(2);
  EXPECT_THAT(steps, ElementsAre("released"));
}

}  // namespace
}  // namespace engine
