/*
 * Checks where world labels land on screen and which texts are left out, by counting red pixels in
 * a software-drawn frame. The fixture sets up a screen and a camera, AddLabel places red labels of
 * a known size, and RedIn rebuilds and rasterises the list on each call, so a test can change a
 * label between two counts.
 */
#include "engine/render/WorldLabels.h"

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SoftwareRasteriser.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"

namespace engine {
namespace {

// 200 x 400 pixels showing 5 x 10 world units: 40 pixels a unit, the origin at the centre.
class WorldLabelsTest : public ::testing::Test {
 protected:
  WorldLabelsTest() : fonts(FontFiles::Locate()), text(fonts), labels(text) {
    Screen::SetSize(200, 400);
    GameObject& eye = GameObject::Create("Camera");
    eye.GetTransform().SetPosition({0, 0, -10});
    eye.AddComponent<Camera>().SetOrthographicSize(5);
    engine.Frame();
  }
  // The screen size is set through a static call and would outlast the fixture, so it is put back
  // for the tests that follow.
  ~WorldLabelsTest() override { Screen::Reset(); }

  Text& AddLabel(const char* name, Vector3 position, Transform* parent = nullptr) {
    GameObject& object = GameObject::CreateWith<RectTransform>(name, parent);
    // Set after parenting, so the position given is the world one even for a label under a canvas.
    object.GetTransform().SetPosition(position);
    auto& rect = static_cast<RectTransform&>(object.GetTransform());
    rect.SetSizeDelta({2, 1});
    Text& label = object.AddComponent<Text>();
    label.SetText("+40");
    label.SetFontSize(1);
    label.SetColor(Color{1, 0, 0, 1});
    label.SetAlignment(TextAnchor::MiddleCenter);
    return label;
  }

  // Red pixels in the rows and columns given.
  int RedIn(int left, int top, int width, int height) {
    list.Clear(200, 400);
    labels.Build(list, engine.GetWorld());
    SoftwareRasteriser::Execute(list, frame);
    int red = 0;
    for (int y = top; y < top + height; ++y) {
      // The threshold lets partly covered glyph edges count as well as fully red pixels.
      for (int x = left; x < left + width; ++x) red += frame.At(x, y).r > 150 ? 1 : 0;
    }
    return red;
  }

  // Declaration order matters: text is built from fonts and labels from text, and the engine must
  // exist before the constructor's body creates objects.
  testing::TestEngine engine;
  FontLibrary fonts;
  TextRenderer text;
  WorldLabels labels;
  DrawList list;
  FrameBuffer frame;
};

// World (0, 2) is 80 px above the centre (100, 200): the label's 80 x 40 px box is centred there.
TEST_F(WorldLabelsTest, ALabelFacesTheScreenAtItsWorldPointInWorldUnits) {
  AddLabel("Score", {0, 2, 0});
  EXPECT_GT(RedIn(60, 100, 80, 40), 60);
  // The two areas are the full-width rows above 100 and from 140 down, so glyphs spilling over the
  // box's top or bottom would be counted.
  EXPECT_EQ(RedIn(0, 0, 200, 100) + RedIn(0, 140, 200, 260), 0);
}

TEST_F(WorldLabelsTest, TransparentLabelsAndLabelsOnACanvasAreNotTheWorldsToDraw) {
  Text& faded = AddLabel("Faded", {0, 2, 0});
  faded.SetColor(Color{1, 0, 0, 0});
  GameObject& canvas = GameObject::CreateWith<RectTransform>("Canvas");
  canvas.AddComponent<Canvas>();
  AddLabel("OnCanvas", {0, -2, 0}, &canvas.GetTransform());
  // The whole frame is counted, so either label showing would fail this. Restoring the alpha below
  // then shows that the first label was hidden by its colour alone.
  EXPECT_EQ(RedIn(0, 0, 200, 400), 0);
  faded.SetColor(Color{1, 0, 0, 1});
  EXPECT_GT(RedIn(60, 100, 80, 40), 60);
}

}  // namespace
}  // namespace engine
