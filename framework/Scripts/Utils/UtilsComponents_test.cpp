/*
 * Tests the switcher against a real preferences store and the version text against the build's
 * constant. The fixture builds a store in a temporary folder, an engine and two objects;
 * NewSwitcher adds a configured switcher and runs a frame, after which the tests compare the
 * objects' active state with the text stored under Key.
 */
#include <gtest/gtest.h>

#include "engine/core/BuildInfo.h"
#include "engine/io/AsyncFileWriter.h"
#include "engine/io/testing/TempDir.h"
#include "engine/loop/testing/TestEngine.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Scripts/Utils/EnableSwitcher.h"
#include "framework/Scripts/Utils/VersionIndicator.h"

namespace Corvath::Utils {
namespace {

constexpr const char* Key = "local:SwitcherDebugPanel";

class EnableSwitcherTest : public ::testing::Test {
 protected:
  // All fields are set before the frame runs, so the state the tests read is the one the switcher
  // reaches from its settings and the stored choice.
  EnableSwitcher& NewSwitcher(bool onlyInDebug = false, bool withList = true) {
    engine::GameObject& object = engine::RectTransform::CreateObject("Switch");
    EnableSwitcher& switcher = object.AddComponent<EnableSwitcher>();
    switcher.id = "DebugPanel";
    switcher.onlyInDebug = onlyInDebug;
    if (withList) {
      for (engine::GameObject* listed : {&first_, &second_}) switcher.listToSwitch.push_back(engine::MakeWeak(listed));
    }
    engine_.Frame();
    return switcher;
  }
  // Not the opposite of Hidden: with only one object active both are false, so a list switched
  // halfway fails either expectation.
  bool Shown() const { return first_.ActiveSelf() && second_.ActiveSelf(); }
  bool Hidden() const { return !first_.ActiveSelf() && !second_.ActiveSelf(); }

  // Declaration order matters: the store is built from the folder and the writer, and the scope
  // from the store, so each must exist before the next and is destroyed after it.
  engine::testing::TempDir folder_;
  engine::AsyncFileWriter writer_;
  engine::PreferencesStore store_{folder_.Path() / "preferences.json", writer_};
  engine::Preferences::Scope scope_{store_};
  engine::testing::TestEngine engine_;
  engine::GameObject& first_ = engine::GameObject::Create("First");
  engine::GameObject& second_ = engine::GameObject::Create("Second");
};

TEST_F(EnableSwitcherTest, ClicksToggleTheListAndTheChoiceIsRemembered) {
  EnableSwitcher& switcher = NewSwitcher();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(store_.GetString(Key), "True");

  switcher.GetComponent<engine::Button>()->Press();
  EXPECT_TRUE(Hidden());
  EXPECT_EQ(store_.GetString(Key), "False");

  NewSwitcher();  // a second switcher with the same id starts from the stored choice
  EXPECT_TRUE(Hidden());
}

TEST_F(EnableSwitcherTest, AStoredFalseStartsWithTheListHidden) {
  // Stored before the switcher exists, so the hidden list can only come from the saved text.
  store_.SetString(Key, "False");
  NewSwitcher();
  EXPECT_TRUE(Hidden());
}

TEST_F(EnableSwitcherTest, AnEmptyListOrADebugOnlySwitcherStoresNothing) {
  NewSwitcher(/*onlyInDebug=*/false, /*withList=*/false);
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(store_.HasKey(Key));

  EnableSwitcher& debugOnly = NewSwitcher(/*onlyInDebug=*/true);
  EXPECT_TRUE(Hidden());
  EXPECT_FALSE(debugOnly.GetGameObject().ActiveSelf());
  EXPECT_FALSE(store_.HasKey(Key));
}

TEST(VersionIndicatorTest, ShowsThePrefixDirectlyFollowedByTheBuildsVersion) {
  engine::testing::TestEngine engine;
  engine::GameObject& object = engine::RectTransform::CreateObject("Version");
  engine::Text& text = object.AddComponent<engine::Text>();
  object.AddComponent<VersionIndicator>();
  EXPECT_EQ(text.GetText(), "v" + std::string(engine::kApplicationVersion));
}

}  // namespace
}  // namespace Corvath::Utils
