/*
 * Opens debug panels in a test app from JSON tool templates and checks which tools land on which
 * tab, in what order, and which tab is selected and stored. The fixture passes the template files
 * to the app and registers the test component type; the panel tests then open a panel, click tabs
 * or close it, and read the result back from the panel and the preferences. The
 * "DebugLastTabIndex" preference links one panel to the next, so tests write it before opening or
 * read it after a click. A derived fixture swaps in a panel with fewer tabs than the settings have
 * ids.
 */
#include "framework/debugpanel/DebugPanel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scripts/Context/LoadedScenes.h"
#include "framework/debugpanel/DebugComponentTypes.h"
#include "framework/debugpanel/testing/DebugPanelTestApp.h"

namespace Corvath::DebugPanel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PanelTestTool final : public DebugComponent {};

// Builds the template by joining raw text, so name and tabId must hold no quotes or backslashes.
// The "type" has to match the name that the fixture registers for PanelTestTool.
std::string ToolTemplate(const std::string& name, const std::string& tabId, int priority, bool needToShow = true) {
  return R"({"name": ")" + name + R"(", "transform": {"type": "RectTransform", "sizeDelta": [960, 100]},
             "components": [{"type": "PanelTestTool", "tabId": ")" +
         tabId + R"(", "priority": )" + std::to_string(priority) + R"(, "needToShow": )" +
         (needToShow ? "true" : "false") + "}]}";
}

// Tools on the first and last tabs, one hidden, one of a tab the settings do not name, and a file of the
// folder that is no debug component.
Core::testing::TestApp::ResourceFiles ToolFiles() {
  // The priorities run against the order of the entries (5 before 1 on "Level"), so a panel that
  // kept file order would fail the first test. The hidden tool has the lowest priority on its tab
  // and would come first if needToShow were ignored.
  return {{"DebugPanel/LevelToolsDebugComponent.json", ToolTemplate("LevelToolsDebugComponent", "Level", 5)},
          {"DebugPanel/DebugComponentA.json", ToolTemplate("DebugComponentA", "Level", 1)},
          {"DebugPanel/HiddenDebugComponent.json", ToolTemplate("HiddenDebugComponent", "Level", 0, false)},
          {"DebugPanel/StrayDebugComponent.json", ToolTemplate("StrayDebugComponent", "Elsewhere", 0, false)},
          {"DebugPanel/SystemToolDebugComponent.json", ToolTemplate("SystemToolDebugComponent", "System", 9)},
          {"DebugPanel/Notes.json", R"({"name": "Notes", "transform": {"type": "RectTransform"}})"}};
}

class DebugPanelTest : public ::testing::Test {
 protected:
  explicit DebugPanelTest(const Core::testing::TestApp::ResourceFiles& extra = ToolFiles()) : app_(extra) {
    // Done in the fixture's constructor, so the type name is known before a test body opens its
    // first panel.
    DebugComponentTypes::Register<PanelTestTool>(app_.Components(), "PanelTestTool");
  }
  // The fallback of -100 is no index used by these tests, so a missing key can't pass for a stored
  // 0 or -1.
  static int StoredTab() { return engine::Preferences::Current().GetInt("DebugLastTabIndex", -100); }
  // Keeps the order of tab.components, so ElementsAre on the result checks the sorting as well as
  // the content.
  static std::vector<std::string> Names(const DebugTab& tab) {
    std::vector<std::string> names;
    for (const DebugComponentTemplate& component : tab.components) names.push_back(component.name);
    return names;
  }

  testing::DebugPanelTestApp app_;
};

TEST_F(DebugPanelTest, TheFirstTabShowsItsToolsByPriorityEachBetweenItsHeaderAndALine) {
  DebugPanel& panel = app_.OpenPanel();
  EXPECT_EQ(testing::DebugPanelTestApp::TabIndex(panel), 0);
  // Lower priority comes first: 1 for DebugComponentA, then 5 for LevelToolsDebugComponent. The
  // header text is the tool's name without "DebugComponent", wherever that part stands in it.
  EXPECT_THAT(testing::DebugPanelTestApp::PageItems(panel),
              ElementsAre("header:A", "DebugComponentA", "DebugSeparationLine", "header:LevelTools",
                          "LevelToolsDebugComponent", "DebugSeparationLine"));
  EXPECT_EQ(panel.tabs[0]->TabLabel->GetText(), "Level");
  EXPECT_EQ(panel.tabs[3]->TabLabel->GetText(), "System");
  // The hidden tool is on no tab; the stray one closes the last tab, after its own tools.
  EXPECT_THAT(Names(*panel.tabs[1].Get()), IsEmpty());
  EXPECT_THAT(Names(*panel.tabs[2].Get()), IsEmpty());
  // The stray tool has priority 0 against 9 and still comes second, so tools of unknown tabs are
  // added after the tab's own sorted ones.
  EXPECT_THAT(Names(*panel.tabs[3].Get()), ElementsAre("SystemToolDebugComponent", "StrayDebugComponent"));
  // Drawn over everything under its root.
  EXPECT_EQ(&panel.GetTransform(), panel.GetTransform().Parent()->Children().back());
  // Opaque: the alpha option that would set it never runs.
  EXPECT_EQ(panel.canvasGroup->Alpha(), 1.0f);
}

TEST_F(DebugPanelTest, ATabRemembersItselfAndTheNextPanelReopensIt) {
  DebugPanel& panel = app_.OpenPanel();
  panel.tabs[2]->TabButton->OnClick().Invoke();
  EXPECT_EQ(StoredTab(), 2);
  // Selection shows in the background: the chosen tab takes its activeColor, the others their
  // disabledColor. The label of an unselected tab takes activeColor, which keeps it readable on
  // the disabled background.
  EXPECT_EQ(panel.tabs[2]->background->GetColor(), panel.tabs[2]->activeColor);
  EXPECT_EQ(panel.tabs[0]->background->GetColor(), panel.tabs[0]->disabledColor);
  EXPECT_EQ(panel.tabs[0]->TabLabel->GetColor(), panel.tabs[0]->activeColor);

  // Activating a tab again within the frame rebuilds its page without doubling it.
  panel.tabs[3]->TabButton->OnClick().Invoke();
  // No frame runs between the two clicks, so items that the first click made must already be off
  // the page when the second one fills it.
  panel.tabs[3]->TabButton->OnClick().Invoke();
  // Two tools on the last tab with three items each (header, tool, line) make 6; leftovers from
  // the earlier click would make 12.
  EXPECT_EQ(testing::DebugPanelTestApp::PageItems(panel).size(), 6u);
  // Goes back to tab 2, so that the index the next panel reads is 2 and not the 3 stored by the
  // clicks just above.
  panel.tabs[2]->TabButton->OnClick().Invoke();

  panel.Close();
  app_.Frames();
  DebugPanel& next = app_.OpenPanel();
  EXPECT_EQ(testing::DebugPanelTestApp::TabIndex(next), 2);
}

TEST_F(DebugPanelTest, ARememberedTabOutsideTheTabsOpensTheFirstAndIsStoredAs0) {
  // With four tabs the valid indexes are 0 to 3: 4 is the first one past the end, 7 lies well
  // beyond it and -1 lies below the start.
  for (const int stored : {4, 7, -1}) {
    engine::Preferences::Current().SetInt("DebugLastTabIndex", stored);
    DebugPanel& panel = app_.OpenPanel();
    EXPECT_EQ(testing::DebugPanelTestApp::TabIndex(panel), 0) << stored;
    // Opening the panel writes the corrected index back, so the bad value doesn't survive until
    // the next opening.
    EXPECT_EQ(StoredTab(), 0) << stored;
    panel.Close();
    // Lets the closed panel go before the next pass opens another one.
    app_.Frames();
  }
}

TEST_F(DebugPanelTest, TheButtonRemovesItselfWhenItWakes) {
  engine::GameObject& object = engine::RectTransform::CreateObject("DebugButton");
  object.AddComponent<DebugButton>();
  app_.Frames();
  EXPECT_THAT(Core::LoadedScenes::FindAll<DebugButton>(true), IsEmpty());
}

// A panel template with two tabs, under settings that name four.
std::string TwoTabPanel() {
  // The Image and Button sit on the tab's own object, so "TabButton" and "background" both hold
  // the path of that object, counted from the template's root. TabLabel and the colours are left
  // out, so opening this panel also exercises tabs without a label.
  auto tab = [](int i) {
    const std::string path = "Tabs/Tab" + std::to_string(i);
    return R"({"name": "Tab)" + std::to_string(i) + R"(", "transform": {"type": "RectTransform"},
               "components": [{"type": "Image"}, {"type": "Button"},
                              {"type": "DebugTab", "TabButton": ")" +
           path + R"(", "background": ")" + path + R"("}]})";
  };
  return R"({"name": "Debug Panel", "transform": {"type": "RectTransform"},
             "components": [{"type": "DebugPanel", "tabs": ["Tabs/Tab0", "Tabs/Tab1"], "debugPage": "Page"}],
             "children": [{"name": "Tabs", "transform": {"type": "RectTransform"}, "children": [)" +
         tab(0) + ", " + tab(1) + R"(]},
                          {"name": "Page", "transform": {"type": "RectTransform"},
                           "components": [{"type": "DebugPage",
                                           "headerTemplate": "UI/DebugPanel/DebugComponentHeader",
                                           "lineTemplate": "UI/DebugPanel/DebugSeparationLine", "content": "Page"}]}]})";
}

class DebugPanelWithTwoTabsTest : public DebugPanelTest {
 protected:
  DebugPanelWithTwoTabsTest() : DebugPanelTest(WithTwoTabs()) {}
  // Static because it runs to build the base constructor's argument, before the fixture exists.
  // The "Debug Panel.json" entry makes the app use the two-tab panel, while the settings keep
  // their four ids.
  static Core::testing::TestApp::ResourceFiles WithTwoTabs() {
    auto files = ToolFiles();
    files["Debug Panel.json"] = TwoTabPanel();
    return files;
  }
};

TEST_F(DebugPanelWithTwoTabsTest, SettingsWithMoreIdsFillOnlyTheTabsThereAre) {
  // Index 3 fits the four ids but not the two tabs, so the range check has to go by the tabs of
  // the panel.
  engine::Preferences::Current().SetInt("DebugLastTabIndex", 3);
  DebugPanel& panel = app_.OpenPanel();
  EXPECT_EQ(testing::DebugPanelTestApp::TabIndex(panel), 0);
  EXPECT_EQ(StoredTab(), 0);
  // The tools of the ids without a tab ("Config", "System" and the stray one) close the last tab there is.
  EXPECT_THAT(Names(*panel.tabs[1].Get()), ElementsAre("StrayDebugComponent", "SystemToolDebugComponent"));
}

}  // namespace
}  // namespace Corvath::DebugPanel
