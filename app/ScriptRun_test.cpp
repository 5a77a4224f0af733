// A scripted headless run of a small scene, in process: a tap on a button changes a label, and the
// screenshots and the UI dump show it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ScriptRunner.h"
#include "app/UiDump.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/input/Input.h"
#include "engine/io/testing/TempDir.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/testing/TestEngine.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/ScreenRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiTestScene.h"

namespace app {
namespace {

using engine::Rgba8;
using engine::testing::PlaceFromTopLeft;

// On a 540 x 960 screen (half the canvas's 1080 x 1920 units): a label, a button and a red disc.
struct TestScene {
  TestScene() {
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    engine::GameObject& root = engine::RectTransform::CreateObject("Canvas");
    root.AddComponent<engine::CanvasScaler>();
    root.AddComponent<engine::Canvas>();
    engine::Transform& canvas = root.GetTransform();

    auto& background =
        PlaceFromTopLeft("Background", canvas, {0, 0, 1080, 1920}).GetGameObject().AddComponent<engine::Image>();
    background.SetColor(engine::Color::FromRgba8(20, 30, 60));
    // Keeps the full-screen background from being a target for taps.
    background.SetRaycastTarget(false);

    label = &PlaceFromTopLeft("Label", canvas, {140, 300, 800, 200}).GetGameObject().AddComponent<engine::Text>();
    label->SetText("Tap the button");
    label->SetFontSize(60);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);

    engine::GameObject& buttonObject = PlaceFromTopLeft("Button", canvas, {340, 800, 400, 160}).GetGameObject();
    // The image gives the button an area that a tap can hit. It is added before the Button, the
    // order in which the test expects the dump to list the components.
    auto& face = buttonObject.AddComponent<engine::Image>();
    face.SetSprite("button");
    face.SetType(engine::Image::Type::Sliced);
    face.SetColor(engine::Color::FromRgba8(60, 160, 90));
    auto& button = buttonObject.AddComponent<engine::Button>();
    // The tags are markup: the displayed text and the dump are both expected to hold "Tapped!"
    // without them.
    button.OnClick().AddListener([this] { label->SetText("<b>Tapped!</b>"); });

    // The centre is at 540, 1300 in canvas units, hence pixel 270, 650 in the test.
    auto& disc = PlaceFromTopLeft("Disc", canvas, {440, 1200, 200, 200}).GetGameObject().AddComponent<engine::Image>();
    disc.SetSprite("circle");
    disc.SetColor(engine::Color{1, 0, 0, 1});
  }
  // The screen's state is static and would otherwise carry over into the next test.
  ~TestScene() { engine::Screen::Reset(); }

  engine::Text* label = nullptr;
};

// Counts the pixels that differ. The area excludes x1 and y1, and it must lie inside both images.
int Differences(const engine::FrameBuffer& a, const engine::FrameBuffer& b, engine::PixelBounds area) {
  int count = 0;
  for (int y = area.y0; y < area.y1; ++y) {
    for (int x = area.x0; x < area.x1; ++x) count += a.At(x, y) == b.At(x, y) ? 0 : 1;
  }
  return count;
}

// Returns the first entry with exactly this path, or null if there is none. The pointer leads into
// the dump, which must therefore outlive it.
const nlohmann::json* Entry(const nlohmann::json& dump, const std::string& path) {
  for (const auto& entry : dump) {
    if (entry["path"] == path) return &entry;
  }
  return nullptr;
}

TEST(ScriptRun, TapOnTheButtonChangesTheLabelInTheScreenshotsAndTheDump) {
  engine::testing::TempDir dir;
  engine::testing::TestEngine engine;
  engine::Input input(engine.Get());
  engine::HeadlessBackend backend(540, 960);
  const engine::ResourceStore resources(engine::ResourceStore::PackagedRoot());
  engine::ScreenRenderer renderer(resources, engine::FontFiles::Locate(), 540, 960);
  // Declared after the engine, so the scene is destroyed while the engine still exists.
  TestScene scene;

  const std::string d = dir.Path().string();
  // The first picture is due before the tap and the second after it, so they show the label's two
  // states. The two steps at 0.3 share a time and run in the order of their lines.
  const Script script = Script::Parse("0.1 screenshot " + d +
                                      "/before.png\n"
                                      "0.2 tap 270 440   # the button's centre\n"
                                      "0.3 screenshot " +
                                      d +
                                      "/after.png\n"
                                      "0.3 dump-ui " +
                                      d +
                                      "/ui.json\n"
                                      "0.4 quit\n");
  // The runner only knows paths; drawing and dumping are supplied here. The lambda refers to the
  // renderer and the engine, which both outlive the runner. An empty hasUi makes the runner fall
  // back on its own search of the UI dump.
  ScriptRunner runner(script, engine.Get(), input.Sink(),
                      {.screenshot = [&](const std::filesystem::path& path,
                                         int quality) { renderer.Screenshot(engine.GetWorld(), path, quality); },
                       .dumpUi = [](const std::filesystem::path& path) { WriteUiDump(path); },
                       .hasUi = {}});
  // Instead of sleeping, the wait callback sets the test clock to the requested time, so the
  // scripted seconds pass without real waiting.
  engine::FrameLoop loop(
      engine.Get(), [&](double until) { engine.Clock().Set(until); }, [&] { return runner.Pump(); });
  // The limit ends the run even if the quit step is never reached.
  loop.Run({.frames = std::nullopt, .seconds = 5});

  ASSERT_FALSE(runner.Failed()) << runner.Failure();
  // Tells a run ended by the script's quit from one that merely ran into the time limit.
  EXPECT_TRUE(engine.Get().QuitRequested());
  EXPECT_EQ(scene.label->DisplayedText(), "Tapped!");

  const auto before = engine::ImageCodec::Decode(engine::files::ReadAllBytes(dir / "before.png"), "before.png");
  const auto after = engine::ImageCodec::Decode(engine::files::ReadAllBytes(dir / "after.png"), "after.png");
  ASSERT_EQ(after.Width(), 540);
  ASSERT_EQ(after.Height(), 960);
  EXPECT_EQ(after.At(270, 650), (Rgba8{255, 0, 0, 255}));           // the disc's centre
  EXPECT_EQ(after.At(10, 10), (Rgba8{20, 30, 60, 255}));            // the background
  // The label's 140, 300, 800, 200 halves to 70, 150, 400, 100, so its corners are 70, 150 and
  // 470, 250. The threshold asks for a clear change, not for an exact count that would depend on
  // glyph shapes.
  EXPECT_GT(Differences(before, after, {70, 150, 470, 250}), 500);  // the label's area
  // The button ends at (800 + 160) / 2 = 480, so the rows from 500 down hold only the background
  // and the disc.
  EXPECT_EQ(Differences(before, after, {0, 500, 540, 960}), 0);     // nothing below the button changed
  // Compares channels rather than an exact colour, as the sprite's own shading may alter the tint.
  EXPECT_GT(after.At(270, 440).g, after.At(270, 440).r);            // the button's green face

  const nlohmann::json dump = nlohmann::json::parse(engine::files::ReadAllText(dir / "ui.json"));
  const nlohmann::json* label = Entry(dump, "Canvas/Label");
  const nlohmann::json* button = Entry(dump, "Canvas/Button");
  ASSERT_NE(label, nullptr);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ((*label)["text"], "Tapped!");
  EXPECT_FALSE((*label)["interactable"].get<bool>());
  // The dump gives screen pixels, not canvas units: 340, 800, 400, 160 halved.
  EXPECT_EQ((*button)["rect"], nlohmann::json({170, 400, 200, 80}));
  EXPECT_TRUE((*button)["interactable"].get<bool>());
  EXPECT_TRUE((*button)["text"].is_null());
  EXPECT_THAT((*button)["components"].get<std::vector<std::string>>(),
              ::testing::ElementsAre("RectTransform", "Image", "Button"));
  // The EventSystem object was created earlier, yet the dump opens with the canvas.
  EXPECT_EQ(dump[0]["path"], "Canvas");
}

}  // namespace
}  // namespace app
