/*
 * Drives JigsawInput against a rig with a real scroller and selection, and checks the picture in
 * view, the enabled flag and the signals fired. The fixture records block, resume and open signals
 * as words in one trace, so their order can be compared. Tests open the page, clear the trace,
 * swipe, and let the rig settle before they look at the result.
 */
#include "game/JigsawPuzzle/Views/JigsawInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/world/Camera.h"
#include "game/JigsawPuzzle/Views/JigsawHomeSceneComponents.h"
#include "game/JigsawPuzzle/testing/JigsawRig.h"

namespace Game {
namespace {


// The gallery's input over the rig's row, seen by a camera placed as the home scene places its own.
class JigsawInputTest : public ::testing::Test {
 protected:
  JigsawInputTest() {
    rig.setup->DistanceBetweenPuzzles = 10;
    rig.Configure({3, 3, 3, 3});
    engine::GameObject& camera = engine::GameObject::Create("Camera");
    camera.GetTransform().SetPosition({0, JigsawHomeSceneComponents::kCameraHeight, -JigsawHomeSceneComponents::kRowDepth});
    camera.GetTransform().SetLocalEulerAngles({90, 0, 0});
    camera.AddComponent<engine::Camera>().SetOrthographicSize(JigsawHomeSceneComponents::kCameraHalfHeight);
    engine::GameObject& row = engine::GameObject::Create("Input");
    // The object stays inactive until Inject has run, so the component has its services before it
    // becomes active.
    row.SetActive(false);
    input = &row.AddComponent<JigsawInput>();
    // With a null provider Start registers no drag handlers; the tests call OnDragStarted and
    // OnDragEnded themselves.
    input->Inject(rig.signals, nullptr, settings, rig.selection, rig.scroller);
    row.SetActive(true);
    subscriptions.push_back(rig.signals->Subscribe<BlockInput>([this] { trace.emplace_back("block"); }));
    subscriptions.push_back(rig.signals->Subscribe<ResumeInput>([this] { trace.emplace_back("resume"); }));
    subscriptions.push_back(rig.signals->Subscribe<OpenJigsawPuzzle>([this] { trace.emplace_back("open"); }));
  }
  void Open() {
    rig.wallet->AddChips(2);
    rig.OpenPage();
    rig.Settle();
    rig.signals->Fire<SwitchedToJigsawGallery>();
    // Drops what opening the page recorded, so a test's trace holds just what its own swipe
    // caused.
    trace.clear();
  }
  // A drag from the highlighted tile's place on screen, `dx` pixels sideways.
  void Swipe(float dx) {
    const Chip* glowing = nullptr;
    for (const Chip* chip : rig.Picture(0).Chips()) {
      if (chip->Interactive()) glowing = chip;
    }
    // Without an interactive chip the assertion returns from Swipe before a drag is sent.
    ASSERT_NE(glowing, nullptr);
    const engine::Vector3 at = engine::Camera::Main()->WorldToScreenPoint(glowing->GetTransform().Position());
    // The start lies on the chip itself, so with dx 60 the tap lands 60 units to its right,
    // because a tap is taken where the drag ends.
    input->OnDragStarted({at.x, at.y});
    input->OnDragEnded({at.x + dx, at.y});
  }
  std::int32_t InView() const { return rig.scroller->GetCurrentScrollPuzzle()->Id; }

  testing::JigsawRig rig;
  std::shared_ptr<JigsawInputSettings> settings = std::make_shared<JigsawInputSettings>();
  JigsawInput* input = nullptr;
  std::vector<std::string> trace;
  std::vector<engine::Subscription> subscriptions;
};

// One swipe with the picture Id and the signals expected after it.
struct SwipeCase {
  const char* name;
  float dx;
  std::int32_t inView;
  std::vector<std::string> trace;
};

class JigsawSwipeTest : public JigsawInputTest, public ::testing::WithParamInterface<SwipeCase> {};

// The threshold is 60 screen units: up to it a drag is a tap at its end, beyond it the row follows the finger.
TEST_P(JigsawSwipeTest, AShortDragTapsALongOneScrollsTowardsANeighbourIfThereIsOne) {
  Open();
  Swipe(GetParam().dx);
  rig.Settle();
  EXPECT_EQ(InView(), GetParam().inView);
  EXPECT_EQ(trace, GetParam().trace);
  EXPECT_TRUE(input->InputEnabled());
}

// The comparison is strict: 60 is not above 60, so it taps and opens the puzzle, while -61 scrolls
// left to picture 1 between a block and a resume. A drag of 200 asks for a picture before the
// first, so the view stays at 0 and no signal is traced.
INSTANTIATE_TEST_SUITE_P(
    Swipes, JigsawSwipeTest,
    ::testing::Values(SwipeCase{"AtTheThresholdATap", 60, 0, {"open"}},
                      SwipeCase{"BeyondItToTheLeftTheNextPicture", -61, 1, {"block", "resume"}},
                      SwipeCase{"ToTheRightOfTheFirstPictureNothing", 200, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JigsawInputTest, ASwipeDuringAScrollDoesNothing) {
  Open();
  Swipe(-200);
  // Two frames put the test in the middle of the scroll, before it can finish.
  rig.engine.Frames(2);
  ASSERT_TRUE(rig.scroller->Scrolling());
  EXPECT_FALSE(input->InputEnabled()) << "the scroll blocks the input";
  // Calling the scroller directly goes round the input flag, which shows that the scroller itself
  // also refuses a second scroll. The view therefore ends at picture 1 and not 2.
  EXPECT_FALSE(rig.scroller->TryScroll(ScrollDirection::Left).IsActive());
  rig.Settle();
  EXPECT_EQ(InView(), 1);
}

struct FirstLaunchCase {
  const char* name;
  bool passed;
  std::vector<std::string> trace;
  bool inputEnabled;
};

class JigsawFirstLaunchTest : public JigsawInputTest, public ::testing::WithParamInterface<FirstLaunchCase> {};

// Before the first-launch tutorial is done its input stays blocked by the placement of the current picture.
TEST_P(JigsawFirstLaunchTest, TheFirstPlacementHandsInputBackOnlyPastTheFirstLaunch) {
  rig.firstLaunch->IsPassed = [passed = GetParam().passed] { return passed; };
  rig.signals->Fire(BlockInput{});
  // Removes the block fired just above, leaving the signals that opening the page causes.
  trace.clear();
  rig.OpenPage();
  rig.Settle();
  EXPECT_EQ(trace, GetParam().trace);
  EXPECT_EQ(input->InputEnabled(), GetParam().inputEnabled);
}

// Both cases expect input to be on at the end; they differ in whether opening the page sends the
// block and resume pair.
INSTANTIATE_TEST_SUITE_P(
    Launches, JigsawFirstLaunchTest,
    ::testing::Values(FirstLaunchCase{"TutorialNotDone", false, {}, true},
                      FirstLaunchCase{"PastIt", true, {"block", "resume"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Game
