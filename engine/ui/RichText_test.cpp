/*
 * Checks that markup turns into styled runs, and that a label builds its colours, displayed text
 * and preferred size from such runs. The parser is fed strings directly from a table, while the
 * label tests place a Text component in a small scene and read the results back. The last test
 * installs its own measurer through a static setter, so it also has to take it out again.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/testing/UiTestScene.h"

namespace engine {
namespace {

const Color kBase = Color::White();
const Color kRed{1, 0, 0, 1};
// An alpha of 128 is the hex pair 80 at the end of #00ff0080 in the nested colour case.
const Color kHalfGreen = Color::FromRgba8(0, 255, 0, 128);

// The defaults equal the base style handed to Parse below, so a case spells out only what its tags
// change.
TextRun R(std::string text, Color color = kBase, float size = 10, bool bold = false, bool italic = false) {
  return {std::move(text), color, size, bold, italic};
}

TEST(RichTextTest, ParsesTagsIntoStyledRuns) {
  struct Case {
    std::string markup;
    std::vector<TextRun> runs;
  };
  // In the nested colour case "c" must be red again: closing the inner tag returns to the
  // enclosing colour, not to the base white.
  const std::vector<Case> cases = {
      {"", {}},
      {"plain", {R("plain")}},
      {"a<b>b</b>c", {R("a"), R("b", kBase, 10, true), R("c")}},
      {"<color=#ff0000>red</color> x", {R("red", kRed), R(" x")}},
      {"<color=\"red\">a<color=#00ff0080>b</color>c</color>", {R("a", kRed), R("b", kHalfGreen), R("c", kRed)}},
      {"<size=20><b><i>x</i></b></size>", {R("x", kBase, 20, true, true)}},
      {"<b>open to the end", {R("open to the end", kBase, 10, true)}},
      // Not tags, unknown tags, bad values and closing tags with nothing open are text.
      {"1 < 2 </b> <foo> <size=big>", {R("1 < 2 </b> <foo> <size=big>")}},
      {"<color=nonsense>x</color>", {R("<color=nonsense>x</color>")}},
      // A closing tag closes what was opened inside its tag too.
      {"<b>a<i>b</b>c", {R("a", kBase, 10, true), R("b", kBase, 10, true, true), R("c")}},
  };
  for (const Case& c : cases) {
    // Runs compare by all their fields, so a wrong flag or size fails a case even when the text is
    // right.
    EXPECT_EQ(RichText::Parse(c.markup, TextStyle{kBase, 10, false, false}), c.runs) << c.markup;
  }
  EXPECT_EQ(RichText::StripTags("<b>Level</b> <color=yellow>5</color>"), "Level 5");
}

TEST(TextTest, RunsCarryTheLabelAlphaAndTheCanvasGroupsAbove) {
  testing::UiTestScene scene;
  RectTransform& panel = scene.Add("panel", {0, 0, 500, 500});
  panel.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
  Text& label = scene.AddWith<Text>("label", {0, 0, 300, 100}, &panel);
  label.SetColor({0, 0, 1, 0.8f});
  label.SetFontSize(20);
  label.SetText("a<color=#ff0000>b</color>");

  const auto runs = label.Runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].color, (Color{0, 0, 1, 0.4f}));
  // The tag replaces the label's blue but not its fade: 1 * 0.8 from the label * 0.5 from the
  // group gives 0.4.
  EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 0.4f}));
  EXPECT_EQ(runs[1].size, 20);
  EXPECT_EQ(label.DisplayedText(), "ab");

  label.SetSupportRichText(false);
  ASSERT_EQ(label.Runs().size(), 1u);
  EXPECT_EQ(label.Runs()[0].text, "a<color=#ff0000>b</color>");
}

TEST(TextTest, PreferredSizeComesFromTheInstalledMeasurer) {
  class FixedMeasurer final : public ITextMeasurer {
   public:
    float LineWidth(std::string_view text, float fontSize, bool bold) const override {
      // Bold counts double, so the expected width comes out only if each run is measured with its
      // own weight.
      return static_cast<float>(text.size()) * fontSize * (bold ? 2.0f : 1.0f);
    }
    float LineHeight(float fontSize) const override { return fontSize + 1; }
  };
  testing::UiTestScene scene;
  Text& label = scene.AddWith<Text>("label", {0, 0, 10, 10});
  label.SetFontSize(10);
  label.SetText("ab<b>c</b>\n<size=20>d</size>");

  const float approximate = label.PreferredWidth();
  EXPECT_GT(approximate, 0);
  TextMeasurer::Set(std::make_shared<FixedMeasurer>());
  EXPECT_FLOAT_EQ(label.PreferredWidth(), 10 + 10 + 20);  // the widest line: "ab" and a bold "c"
  // Each line is as high as its own font size asks: 10 + 1 for the first and 20 + 1 for the
  // second.
  EXPECT_FLOAT_EQ(label.PreferredHeight(), 11 + 21);
  // Null brings back the measuring used before, which the width taken at the start proves, and
  // keeps the fixed measurer out of later tests.
  TextMeasurer::Set(nullptr);
  EXPECT_FLOAT_EQ(label.PreferredWidth(), approximate);
}

}  // namespace
}  // namespace engine
