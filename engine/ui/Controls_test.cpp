/*
 * Drives a slider, an input field and a dropdown with simulated taps, drags and keys, and checks
 * the values, texts and events that come out. Each test builds its controls in a fresh scene. Raw
 * key and text input goes straight to the sink, so the tests run a frame themselves before they
 * look at its result. Positions are screen pixels from the top left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiInput.h"

namespace engine {
namespace {

class ControlsTest : public ::testing::Test {
 protected:
  // Declared before the input that refers to it, so it is built first and destroyed last.
  testing::UiTestScene scene;
  testing::UiInput input{scene};
};

TEST_F(ControlsTest, SliderFollowsThePressAndTheDrag) {
  RectTransform& area = scene.Add("slider", {0, 0, 200, 50});
  area.GetGameObject().AddComponent<Image>();
  Slider& slider = area.GetGameObject().AddComponent<Slider>();
  RectTransform& fill = scene.Add("fill", {0, 0, 10, 50}, &area);
  slider.SetFillRect(&fill);
  slider.SetRange(0, 100);
  slider.SetWholeNumbers(true);
  std::vector<float> values;
  slider.OnValueChanged().AddListener([&](float value) { values.push_back(value); });

  // 150 of 200 pixels is 0.75 of the range 0 to 100.
  input.Tap({150, 25});
  EXPECT_FLOAT_EQ(slider.Value(), 75);
  input.Drag({150, 25}, {50, 25}, 2);  // no drag threshold for a slider
  // The drag's press at 150 repeats 75 and so reports nothing; its two steps reach x 100 and x 50,
  // which give 50 and 25.
  EXPECT_EQ(values, (std::vector<float>{75, 50, 25}));
  EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.25f);

  slider.SetDirection(Slider::Direction::RightToLeft);
  // Measured from the right edge, 180 is 20 of 200 pixels, a tenth of the range.
  input.Tap({180, 25});
  EXPECT_FLOAT_EQ(slider.Value(), 10);
}

TEST_F(ControlsTest, InputFieldEditsAtTheCaretWithinItsLimit) {
  RectTransform& box = scene.Add("field", {0, 0, 400, 80});
  box.GetGameObject().AddComponent<Image>();
  InputField& field = box.GetGameObject().AddComponent<InputField>();
  Text& label = scene.AddWith<Text>("text", {0, 0, 400, 80}, &box);
  Text& placeholder = scene.AddWith<Text>("placeholder", {0, 0, 400, 80}, &box);
  field.SetTextComponent(&label);
  field.SetPlaceholder(&placeholder);
  field.SetCharacterLimit(4);
  // Shared: the field still ends its edit when the scene goes down after the test body.
  auto endedEdits = std::make_shared<std::vector<std::string>>();
  const std::vector<std::string>& ended = *endedEdits;
  field.OnEndEdit().AddListener([endedEdits](const std::string& text) { endedEdits->push_back(text); });

  auto press = [this](const char* key) {
    input.Sink().KeyDown(key);
    input.Sink().KeyUp(key);
  };
  input.Tap({100, 40});
  ASSERT_TRUE(field.IsFocused());
  input.Sink().TextInput("héllo\n");
  scene.Engine().Frame();
  // The limit counts characters, not bytes: é takes two bytes in UTF-8, yet four letters fit and
  // only the fifth is dropped.
  EXPECT_EQ(field.GetText(), "héll");
  EXPECT_FALSE(placeholder.Enabled());
  press("backspace");
  // Backspace has left "hél"; moving left puts the caret before the l, where the X then goes in.
  press("left");
  input.Sink().TextInput("X");
  scene.Engine().Frame();
  EXPECT_EQ(label.GetText(), "héXl");
  press("return");
  scene.Engine().Frame();
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"héXl"}));

  input.Tap({100, 40});
  // Puts the caret last wherever the tap placed it, so that backspace removes the l.
  press("end");
  press("backspace");
  scene.Engine().Frame();
  EXPECT_EQ(field.GetText(), "héX");
  press("escape");  // puts back what the edit started with
  scene.Engine().Frame();
  EXPECT_EQ(field.GetText(), "héXl");

  input.Tap({100, 40});
  input.Tap({900, 900});  // pressing elsewhere ends the edit
  EXPECT_FALSE(field.IsFocused());
  // Return, escape and the press elsewhere have each ended one edit.
  EXPECT_EQ(ended.size(), 3u);
}

TEST_F(ControlsTest, DropdownOpensAListAndTakesThePickedOption) {
  RectTransform& box = scene.Add("dropdown", {100, 100, 300, 60});
  box.GetGameObject().AddComponent<Image>();
  Dropdown& dropdown = box.GetGameObject().AddComponent<Dropdown>();
  Text& caption = scene.AddWith<Text>("caption", {0, 0, 300, 60}, &box);
  caption.SetRaycastTarget(false);
  dropdown.SetCaptionText(&caption);
  dropdown.AddOptions({"low", "medium", "high"});
  std::vector<int> values;
  dropdown.OnValueChanged().AddListener([&](int value) { values.push_back(value); });
  EXPECT_EQ(caption.GetText(), "low");

  input.Tap({200, 130});
  ASSERT_TRUE(dropdown.IsExpanded());
  ASSERT_EQ(dropdown.Items().size(), 3u);
  // The list starts at the dropdown's bottom edge, 100 + 60 = 160, and two items of 60 lie above
  // the third: 160 + 120 = 280.
  EXPECT_EQ(RectTransform::Of(*dropdown.Items()[2])->ScreenRect(), (Rect{100, 280, 300, 60}));

  input.Tap({200, 290});
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(values, (std::vector<int>{2}));
  EXPECT_EQ(caption.GetText(), "high");

  input.Tap({200, 130});
  input.Tap({900, 1500});  // the blocker closes it
  EXPECT_FALSE(dropdown.IsExpanded());
  // Closing through the blocker keeps the option picked before.
  EXPECT_EQ(dropdown.Value(), 2);
}

}  // namespace
}  // namespace engine
