// The layout check that window templates are tested with (framework/Shared/Ui/testing/LayoutCheck.h).
#include "framework/Shared/Ui/testing/LayoutCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiTestScene.h"

namespace Corvath::Ui::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Each test places elements on one canvas and compares the complete list of faults, so an
// unexpected extra fault fails it too.
class LayoutCheckTest : public ::testing::Test {
 protected:
  // The rectangle reads x, y, width, height; x and width are what make A end at 400 below.
  engine::Button& AddButton(const std::string& name, engine::Rect rect) {
    engine::RectTransform& button = scene.Add(name, rect);
    button.GetGameObject().AddComponent<engine::Image>();
    return button.GetGameObject().AddComponent<engine::Button>();
  }
  // The font size is fixed at 40, so whether a text fits depends on its content and rectangle
  // alone.
  engine::Text& AddText(const std::string& name, engine::Rect rect, std::string content) {
    auto& text = scene.AddWith<engine::Text>(name, rect);
    text.SetText(std::move(content));
    text.SetFontSize(40);
    return text;
  }
  std::vector<std::string> Faults() { return CheckLayout(scene.Root()); }

  engine::testing::UiTestScene scene;
};

TEST_F(LayoutCheckTest, OverlappingInteractableSiblingsAreFaultsButTouchingOnesAreNot) {
  AddButton("A", {100, 100, 300, 200});
  // A spans x from 100 to 400 and B starts at 400: a shared edge is no overlap.
  AddButton("B", {400, 100, 300, 200});
  EXPECT_THAT(Faults(), IsEmpty());
  // C covers x 350 to 650 and y 250 to 450, so it cuts into the lower corner of A and the lower
  // part of B, and is reported once for each.
  AddButton("C", {350, 250, 300, 200});
  EXPECT_THAT(Faults(), ElementsAre(HasSubstr("Canvas/A overlaps C"), HasSubstr("Canvas/B overlaps C")));
}

TEST_F(LayoutCheckTest, ATextThatDoesNotFitItsRectangleIsAFaultUnlessItMayOverflowOrFit) {
  AddText("Short", {0, 0, 600, 60}, "Play");
  AddText("Wrapped", {0, 100, 300, 200}, "three short words");
  EXPECT_THAT(Faults(), IsEmpty());
  // At 300 wide this text needs several lines, but 40 units of height cannot hold them.
  engine::Text& tall = AddText("Tall", {0, 400, 300, 40}, "far too many words for one line");
  EXPECT_THAT(Faults(), ElementsAre(HasSubstr("Canvas/Tall: the text \"far too many words")));
  tall.SetVerticalOverflow(engine::Text::VerticalOverflow::Overflow);
  engine::Text& wide = AddText("Wide", {0, 500, 50, 60}, "Unbreakable");
  // The word is far wider than 50 units, but best fit may shrink it, so it raises no fault.
  wide.SetResizeTextForBestFit(true);
  EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(LayoutCheckTest, AnInteractableOnTheScreenMustLieInsideTheSafeArea) {
  engine::Screen::SetSafeArea({0, 60, 1080, 1920 - 90 - 60});
  AddButton("Top", {100, 50, 200, 100});
  AddButton("Bottom", {100, 1790, 200, 90});  // inside: of the 60 pixels inset 40 count
  // Starts at x 1200, beyond the 1080 wide screen, so the safe area does not apply to it although
  // its y equals that of Top.
  AddButton("OffScreen", {1200, 50, 200, 100});
  EXPECT_THAT(Faults(), ElementsAre(HasSubstr("Canvas/Top: interactable")));
}

}  // namespace
}  // namespace Corvath::Ui::testing
