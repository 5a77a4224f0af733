/*
 * Tests the two dropdown-based debug views on real objects. NewView prepares an inactive object
 * with a dropdown and the view; each test finishes the set-up, activates the object, and then
 * checks the options offered and the lines logged after a choice.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/testing/LogCapture.h"
#include "engine/io/testing/TempDir.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "framework/Shared/Debug/QualitySettingsDropdownSelector.h"
#include "framework/Shared/Debug/VibrationsTesterComponent.h"
#include "framework/sound/testing/SoundRun.h"
#include "platform/graphics/QualityLevels.h"

namespace Corvath::Tools {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::vector<std::string> OptionTexts(const engine::Dropdown& dropdown) {
  std::vector<std::string> texts;
  for (const auto& option : dropdown.Options()) texts.push_back(option.text);
  return texts;
}

class FrameworkDebugViewsTest : public ::testing::Test {
 protected:
  // A view of type T over a dropdown of its own object.
  template <class T>
  T& NewView() {
    engine::GameObject& object = engine::RectTransform::CreateObject("View");
    // Kept inactive while the view is assembled, so its dropdown, and in the haptics test the
    // injected facade, are in place before SetActive(true) wakes it.
    object.SetActive(false);
    dropdown_ = &object.AddComponent<engine::Dropdown>();
    T& view = object.AddComponent<T>();
    view.dropdownList = engine::MakeWeak(dropdown_);
    return view;
  }

  engine::testing::TempDir folder_;
  Sound::testing::SoundRun<> run_{folder_ / "preferences.json", Sound::SoundSettings{}};
  engine::Dropdown* dropdown_ = nullptr;
};

TEST_F(FrameworkDebugViewsTest, TheQualitySelectorListsTheLevelsAndLogsAChangeFromTheOldLevelToTheNew) {
  // The level is shared by the whole process, so the test sets its own starting point and puts the
  // same level back at the end.
  platform::QualityLevels::Set(2, false);
  auto& selector = NewView<QualitySettingsDropdownSelector>();
  selector.GetGameObject().SetActive(true);
  EXPECT_THAT(OptionTexts(*dropdown_), ElementsAre("Low", "Medium", "High"));
  EXPECT_EQ(dropdown_->Value(), 2);

  engine::testing::LogCapture log(engine::LogLevel::Info);
  // SetValue notifies the listeners, and that is what drives the selector; the log capture starts
  // just before it, so activation isn't part of the captured lines.
  dropdown_->SetValue(0);
  EXPECT_THAT(
      log.Lines(),
      Contains(HasSubstr("<color=green>Changing quality settings: </color>from: \"High\" (2) to: \"Low\" (0)")));
  EXPECT_EQ(platform::QualityLevels::Current(), 0);
  EXPECT_EQ(selector.CurrentIndex(), 0);
  platform::QualityLevels::Set(2, false);
}

TEST_F(FrameworkDebugViewsTest, TheHapticsTesterOffersEveryPresetWithNoneLastAndPlaysTheChosenOne) {
  auto& tester = NewView<VibrationsTesterComponent>();
  tester.Inject(run_.facade_);
  tester.GetGameObject().SetActive(true);
  const std::vector<std::string> texts = OptionTexts(*dropdown_);
  // Ten options give indexes 0 to 9, so the starting value of 9 checked below is the last one,
  // "None".
  ASSERT_EQ(texts.size(), 10u);
  EXPECT_EQ(texts.front(), "Selection");
  EXPECT_EQ(texts.back(), "None");
  EXPECT_EQ(dropdown_->Value(), 9);

  engine::testing::LogCapture log(engine::LogLevel::Info);
  // Picks index 5, MediumImpact, without notifying, so the haptic is requested by the explicit
  // call that follows. The first expected line announces the choice, the second shows that the
  // preset reached the haptics.
  dropdown_->SetValueWithoutNotify(5);
  tester.InvokeSelectedHaptic();
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("<color=green>Debug:</color> Invoking HapticType: MediumImpact")));
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("[Haptics] preset MediumImpact")));
}

}  // namespace
}  // namespace Corvath::Tools
