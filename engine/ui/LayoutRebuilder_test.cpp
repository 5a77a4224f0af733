/*
 * Checks which layouts a change rebuilds as well as where they put things. The fixture builds a
 * scene and runs one frame, so each test starts from a finished layout. One test checks that idle
 * frames rebuild nothing, one applies a chain of changes and compares the recorded names after
 * each, and one forces a rebuild without running a frame. The rebuild count is shared by the whole
 * program, so tests compare it with a value read just before.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/objects/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/testing/UiTestScene.h"

namespace engine {
namespace {

// Two separate layouts: a list that sizes itself to its rows and a label, where the first row holds a
// panel with a layout of its own; and a bar of two cells. Every rebuild is recorded by the name of the
// layout's top.
class LayoutRebuilderTest : public ::testing::Test {
 protected:
  LayoutRebuilderTest() {
    list = &scene.Add("list", {0, 0, 400, 10});
    list->GetGameObject().AddComponent<VerticalLayoutGroup>().SetChildForceExpandHeight(false);
    list->GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) rows.push_back(&AddRow("row" + std::to_string(i)));
    label = &scene.AddWith<Text>("label", {0, 0, 10, 10}, list);
    label->SetText("one");
    panel = &scene.Add("panel", {0, 0, 10, 10}, rows[0]);
    // Anchored to the row's corners with no extra size, the panel takes the row's size, so a
    // resized row marks the panel's layout too.
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({0, 0});
    panel->GetGameObject().AddComponent<HorizontalLayoutGroup>();
    cell = &scene.Add("cell", {0, 0, 10, 10}, panel);
    bar = &scene.Add("bar", {0, 1000, 600, 100});
    bar->GetGameObject().AddComponent<HorizontalLayoutGroup>().SetSpacing(10);
    for (const char* name : {"left", "right"}) scene.Add(name, {0, 0, 10, 10}, bar);

    // Set before the first frame, so that frame's rebuilds are recorded too and must be cleared
    // before a test looks at its own.
    LayoutRebuilder::SetRebuildListener(
        [this](const RectTransform& root) { rebuilt.push_back(root.GetGameObject().Name()); });
    scene.Engine().Frame();
  }
  // The listener is static and captures this fixture, so it has to go before the members do:
  // rebuilt is destroyed ahead of scene.
  ~LayoutRebuilderTest() override { LayoutRebuilder::SetRebuildListener(nullptr); }

  RectTransform& AddRow(const std::string& name) {
    RectTransform& row = scene.Add(name, {0, 0, 10, 10}, list);
    row.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(40);
    return row;
  }

  // The layouts rebuilt over two frames (a destroyed object goes at the end of the first), sorted.
  std::vector<std::string> RebuiltOverTwoFrames() {
    rebuilt.clear();
    scene.Engine().Frames(2);
    std::sort(rebuilt.begin(), rebuilt.end());
    return rebuilt;
  }

  testing::UiTestScene scene;
  RectTransform* list;
  std::vector<RectTransform*> rows;
  Text* label;
  RectTransform* panel;
  RectTransform* cell;
  RectTransform* bar;
  std::vector<std::string> rebuilt;
};

TEST_F(LayoutRebuilderTest, TheFirstFrameLaysOutAndFramesWithoutChangesDoNoLayoutWork) {
  EXPECT_EQ(rows[2]->ScreenRect(), (Rect{0, 80, 400, 40}));
  EXPECT_FLOAT_EQ(list->Size().y, 3 * 40 + label->PreferredHeight());
  // The cells share 600 - 10 = 590, which is 295 each, so the second starts at 295 + 10 = 305.
  EXPECT_FLOAT_EQ(dynamic_cast<RectTransform*>(bar->GetChild(1))->ScreenRect().x, 305);

  const auto before = LayoutRebuilder::RebuildCount();
  scene.Engine().Frames(3);
  EXPECT_EQ(LayoutRebuilder::RebuildCount(), before);
}

TEST_F(LayoutRebuilderTest, EachChangeRebuildsExactlyTheLayoutsThatDependOnIt) {
  using Names = std::vector<std::string>;
  struct Case {
    const char* change;
    std::function<void()> apply;
    Names rebuilt;
  };
  // The cases run in this order on one scene and build on each other: row3 must be added before it
  // is moved, and the repeated text is a repeat only after the case before it. Once rows[2] is
  // destroyed, no later case may use it.
  const Case cases[] = {
      {"nothing", [] {}, {}},
      {"the list widened: its rows and the panel in one",
       [&] {
         list->SetSizeDelta({500, list->SizeDelta().y});
       },
       {"list", "panel"}},
      {"the list scrolled",
       [&] {
         // Only the position changes; the rectangle in local space stays equal, so Refresh marks
         // nothing.
         list->SetAnchoredPosition(list->AnchoredPosition() + Vector2{0, 50});
       },
       {}},
      {"the bar's anchors",
       [&] {
         // The two anchors are one point, so the bar keeps its size; the mark comes from
         // SetAnchors, which compares the anchors themselves.
         bar->SetAnchors({0.5f, 1}, {0.5f, 1});
       },
       {"bar"}},
      {"a row added", [&] { rows.push_back(&AddRow("row3")); }, {"list"}},
      {"a row moved first", [&] { rows[3]->SetAsFirstSibling(); }, {"list"}},
      {"a row hidden", [&] { rows[1]->GetGameObject().SetActive(false); }, {"list"}},
      {"the row shown again", [&] { rows[1]->GetGameObject().SetActive(true); }, {"list"}},
      {"a row destroyed", [&] { Destroy(rows[2]->GetGameObject()); }, {"list"}},
      {"a row moved from the list to the bar", [&] { rows[1]->SetParent(bar, false); }, {"bar", "list"}},
      {"the label's text", [&] { label->SetText("one\ntwo"); }, {"list"}},
      {"the same text again", [&] { label->SetText("one\ntwo"); }, {}},
      {"the label's font size", [&] { label->SetFontSize(label->FontSize() + 4); }, {"list"}},
      {"a row's layout element: the row and the panel in it grow",
       [&] { rows[0]->GetGameObject().GetComponent<LayoutElement>()->SetPreferredHeight(80); },
       {"list", "panel"}},
      {"a cell of the panel resized",
       [&] {
         cell->SetSizeDelta({30, 30});
       },
       {"panel"}},
      {"the bar's spacing",
       [&] { bar->GetGameObject().GetComponent<HorizontalLayoutGroup>()->SetSpacing(20); },
       {"bar"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    c.apply();
    EXPECT_EQ(RebuiltOverTwoFrames(), c.rebuilt);
  }

  // What the rebuilds left: the rows that remain (row0 at its new height, row3), then the two-line label.
  EXPECT_FLOAT_EQ(label->PreferredHeight(), 2 * TextMeasurer::Get().LineHeight(40));
  EXPECT_FLOAT_EQ(list->Size().y, 80 + 40 + label->PreferredHeight());
  // The 500 comes from the widened list and the 80 from row0's new height, passed on through the
  // stretched panel.
  EXPECT_EQ(cell->Size(), (Vector2{500, 80})) << "the panel's layout followed its row";
}

TEST_F(LayoutRebuilderTest, AForcedRebuildLaysOutAtOnce) {
  rows[0]->GetGameObject().GetComponent<LayoutElement>()->SetPreferredHeight(100);
  const auto before = LayoutRebuilder::RebuildCount();
  LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
  // No frame has run, so the call alone accounts for this one rebuild; row1 then starts right
  // below row0's 100.
  EXPECT_EQ(LayoutRebuilder::RebuildCount(), before + 1);
  EXPECT_EQ(rows[1]->ScreenRect().y, 100);
}

}  // namespace
}  // namespace engine
