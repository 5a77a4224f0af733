/*
 * Checks how debug options clamp, load and store their values, and what the panels and views do
 * when there is nothing to show. The value tests drive an option directly and compare its Value,
 * its callback and the preferences store. The registration test takes the router and lists from
 * the app's container, then lets three panels start and remove themselves. The last test builds a
 * row by hand, since no panel makes one for it.
 */
#include "framework/debugpanel/Options/DebugOptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Scripts/Context/ContextInstallersHolder.h"
#include "framework/Scripts/Context/LoadedScenes.h"
#include "framework/debugpanel/Options/DebugOptionViews.h"
#include "framework/debugpanel/testing/DebugPanelTestApp.h"

namespace Corvath::DebugPanel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DebugOptionsTest : public ::testing::Test {
 protected:
  // Fetched on each call, so a test reads the store that is current at that moment.
  static engine::PreferencesStore& Store() { return engine::Preferences::Current(); }

  testing::DebugPanelTestApp app_;
};

TEST_F(DebugOptionsTest, ARuntimeOptionClampsPassesAndStoresTheClampedValue) {
  RuntimeOption option;
  option.SetName("Speed");
  option.Min = 0;
  option.Max = 3;
  std::vector<float> passed;
  option.OnValueChanged = [&](float value) { passed.push_back(value); };

  // 5 lies above Max, so the value, the callback and the store must all see 3.
  option.UpdateWith(5);
  EXPECT_EQ(option.Value, 3);
  EXPECT_THAT(passed, ElementsAre(3.0f));
  EXPECT_EQ(Store().GetFloat("Speed", -1), 3);

  // A stored value outside the range is clamped at start and written back clamped.
  Store().SetFloat("Speed", -4);
  option.Init();
  EXPECT_EQ(option.Value, 0);
  EXPECT_EQ(Store().GetFloat("Speed", -1), 0);
}

TEST_F(DebugOptionsTest, AToggleIsOnOnlyForAStored1AndWritesItsDefaultWithoutAKey) {
  ToggleOption toggle;
  toggle.SetName("Saves");
  toggle.Default = true;
  // Neither 0 nor 1, and set against a Default of true: the toggle must come out off, which shows
  // that an existing key outweighs the default even when its number is not 1.
  Store().SetInt("Saves", 2);
  toggle.Init();
  EXPECT_FALSE(toggle.Value);
  EXPECT_EQ(Store().GetInt("Saves", -1), 0);

  for (const bool byDefault : {true, false}) {
    // The Init before this wrote the key, so it has to go, or the default would not be used.
    Store().DeleteKey("Saves");
    toggle.Default = byDefault;
    toggle.Init();
    EXPECT_EQ(toggle.Value, byDefault);
    EXPECT_EQ(Store().GetInt("Saves", -1), byDefault ? 1 : 0);
  }
}

TEST_F(DebugOptionsTest, RegisteredOptionsAreKeptNowhereAndTheirPanelsRemoveThemselves) {
  // The module's own three options: registered at its start step, none of them changes anything.
  engine::Time::SetTimeScale(1);
  for (const auto& initializer : app_.Container().Resolve<Core::ContextInstallersHolder>()->ModuleInitializers()) {
    // Members are injected before Prepare, the step in which modules declare their options.
    initializer->InjectMembers(app_.Container());
    initializer->Prepare();
  }
  auto& router = *app_.Container().Resolve<DebugOptionsRouter>();
  router.AddOption(std::make_shared<InvokableOption>());
  router.AddOption(std::make_shared<ToggleOption>());
  EXPECT_THAT(app_.Container().Resolve<RuntimeOptions>()->Options(), IsEmpty());
  EXPECT_THAT(app_.Container().Resolve<ToggleOptions>()->Options(), IsEmpty());
  EXPECT_THAT(app_.Container().Resolve<InvokableOptions>()->Options(), IsEmpty());
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  // Init writes a key even when the value is just the default, so a missing key shows that the
  // option was not initialised.
  EXPECT_FALSE(Store().HasKey("Time Scale"));
  EXPECT_FALSE(Store().HasKey("Visible debug button"));

  auto& holder = engine::RectTransform::CreateObject("Panels");
  auto& runtime =
      engine::RectTransform::CreateObject("Runtime", &holder.GetTransform()).AddComponent<RuntimeOptionsPanel>();
  auto& toggles =
      engine::RectTransform::CreateObject("Toggles", &holder.GetTransform()).AddComponent<ToggleOptionsPanel>();
  auto& invokables =
      engine::RectTransform::CreateObject("Invokables", &holder.GetTransform()).AddComponent<InvokableOptionsPanel>();
  // A panel without a list would remove itself too. Injecting the container's lists makes sure
  // that it is their emptiness that is tested.
  app_.Container().Inject(runtime);
  app_.Container().Inject(toggles);
  app_.Container().Inject(invokables);
  // Gives the panels time to run Start and the destroyed objects time to leave the holder, which
  // is then empty.
  app_.Frames(2);
  EXPECT_THAT(holder.GetTransform().Children(), IsEmpty());
}

TEST_F(DebugOptionsTest, AnInvokableOptionWithoutInvocationsShowsOnlyItsName) {
  engine::GameObject& row = engine::RectTransform::CreateObject("Row");
  auto& label = engine::RectTransform::CreateObject("Name", &row.GetTransform()).AddComponent<engine::Text>();
  engine::GameObject& buttons = engine::RectTransform::CreateObject("Buttons", &row.GetTransform());
  auto& view = row.AddComponent<InvokableOptionView>();
  // Supplies the template store. Without it Init would return before its loop, and the missing
  // buttons would say nothing about the empty invocation list.
  app_.Container().Inject(view);
  view.optionNameText = engine::MakeWeak(&label);
  // Both references have to be set before Init, which reads them once to write the name and to
  // place the buttons.
  view.buttonsParent = engine::MakeWeak(&buttons.GetTransform());
  auto option = std::make_shared<InvokableOption>();
  option->SetName("Mediation");
  view.Init(option);
  EXPECT_EQ(label.GetText(), "Mediation");
  // namedButtonTemplate is left unset: with no invocations the loop doesn't run, so no template is
  // asked for.
  EXPECT_THAT(buttons.GetTransform().Children(), IsEmpty());
}

}  // namespace
}  // namespace Corvath::DebugPanel
