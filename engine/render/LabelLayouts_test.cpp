/*
 * Checks the label cache through its layout counter, its pieces and the errors it logs. One test
 * changes a single input at a time and counts the layouts; the other deletes the font files after
 * the library has opened them, so that a new size fails.
 */
#include "engine/render/LabelLayouts.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/testing/TempDir.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/testing/UiTestScene.h"

namespace engine {
namespace {

class LabelLayoutsTest : public ::testing::Test {
 protected:
  LabelLayoutsTest() {
    label = &scene.AddWith<Text>("Label", {0, 0, 1080, 200});
    label->SetText("Hello <b>there</b>");
    label->SetFontSize(40);
  }

  // Inside this namespace, testing means engine::testing, which is why the fixture's base is
  // written with a leading ::.
  testing::UiTestScene scene{1080, 1920};
  Text* label = nullptr;
};

TEST_F(LabelLayoutsTest, ALabelIsLaidOutAgainOnlyWhenWhatShapesItChanged) {
  FontLibrary fonts(FontFiles::Locate());
  TextRenderer text(fonts);
  LabelLayouts layouts(text);
  const std::size_t pieces = layouts.Of(*label, 1, {1080, 200}, label->EffectiveColor()).size();
  EXPECT_GE(pieces, 2u);  // a regular and a bold run
  layouts.Of(*label, 1, {1080, 200}, label->EffectiveColor());
  // The label was asked for before this sweep, so its entry survives and the next request still
  // counts as one layout.
  layouts.Sweep();
  layouts.Of(*label, 1, {1080, 200}, label->EffectiveColor());
  EXPECT_EQ(layouts.LayoutCount(), 1u);

  // Colour, box width and scale change in turn, each on top of the last, so every step must add
  // exactly one layout.
  label->SetColor(Color{1, 0, 0, 1});
  layouts.Of(*label, 1, {1080, 200}, label->EffectiveColor());
  EXPECT_EQ(layouts.LayoutCount(), 2u);
  layouts.Of(*label, 1, {540, 200}, label->EffectiveColor());
  EXPECT_EQ(layouts.LayoutCount(), 3u);
  layouts.Of(*label, 0.5f, {540, 200}, label->EffectiveColor());
  EXPECT_EQ(layouts.LayoutCount(), 4u);

  // A label not drawn since the last sweep is forgotten.
  layouts.Sweep();
  // The first sweep only clears the mark left by the last request; the second finds the entry
  // unmarked and drops it. The same request then needs a fifth layout.
  layouts.Sweep();
  layouts.Of(*label, 0.5f, {540, 200}, label->EffectiveColor());
  EXPECT_EQ(layouts.LayoutCount(), 5u);
}

TEST_F(LabelLayoutsTest, AFaceThatCannotBeOpenedShowsThePlaceholderAndIsLoggedOnce) {
  const FontFiles installed = FontFiles::Locate();
  testing::TempDir dir;
  // Copies can be deleted without touching the installed fonts.
  const FontFiles copies{dir / "Regular.ttf", dir / "Bold.ttf"};
  std::filesystem::copy_file(installed.regular, copies.regular);
  std::filesystem::copy_file(installed.bold, copies.bold);
  FontLibrary fonts(copies);  // opens both faces at one size
  std::filesystem::remove(copies.regular);
  std::filesystem::remove(copies.bold);
  TextRenderer text(fonts);
  LabelLayouts layouts(text);
  std::vector<std::string> errors;
  ScopedLogListener listener([&](const LogEntry& entry) {
    if (entry.level == LogLevel::Error) errors.push_back(entry.message);
  });

  label->SetFontSize(77);  // a size not opened yet
  const std::vector<TextPiece>& pieces = layouts.Of(*label, 1, {1080, 200}, label->EffectiveColor());
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].bitmap->At(0, 0), SpriteLibrary::MakePlaceholder().texture->At(0, 0));
  // New text forces a second layout, which fails with the same message; the single error below
  // shows that it was not logged again.
  label->SetText("Still no face");
  layouts.Of(*label, 1, {1080, 200}, label->EffectiveColor());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(copies.regular.string()), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace engine
