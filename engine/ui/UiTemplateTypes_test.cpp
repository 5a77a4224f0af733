/*
 * Checks the UI component types through JSON templates: each test has the instantiator turn a tree
 * into live objects, then reads the getters back or expects the build to throw. The fixture
 * supplies the engine, the registry holding the toolkit's types and the instantiator. Built
 * objects are looked up with Transform::Find, whose paths start below the root, as do reference
 * paths such as "View/Cards" in the templates. The failing builds cover unknown names, paths to no
 * object, a list of the wrong length and values that don't fit an int.
 */
#include "engine/ui/UiTemplateTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/templates/TemplateInstantiator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

class UiTemplateTypesTest : public ::testing::Test {
 protected:
  // The instantiator is already constructed from the registry when this body fills it, so the
  // tests depend on it consulting that same registry when Instantiate runs.
  UiTemplateTypesTest() { UiTemplateTypes::Register(registry); }
  testing::TestEngine engine;
  ComponentRegistry registry;
  TemplateInstantiator instantiator{registry};
};

TEST_F(UiTemplateTypesTest, TemplatesNameTheToolkitTypesAndTheirProperties) {
  const json tree = json::parse(R"({
    "name": "Panel", "transform": {"type": "RectTransform"},
    "components": [{"type": "Canvas", "sortingOrder": 4}, {"type": "Image", "sprite": "UI/Frame", "imageType": "Sliced"}],
    "children": [{"name": "Label", "transform": {"type": "RectTransform", "anchorMin": [0.25, 0], "sizeDelta": [10, 20]},
                  "components": [{"type": "Text", "text": "Hi", "fontSize": 30, "alignment": "LowerRight",
                                  "fontStyle": "Bold"}]}]})");
  GameObject& root = instantiator.Instantiate(tree, nullptr, "UI/Panel");
  EXPECT_EQ(root.GetComponent<Canvas>()->SortingOrder(), 4);
  EXPECT_EQ(root.GetComponent<Image>()->Sprite(), "UI/Frame");
  EXPECT_EQ(root.GetComponent<Image>()->GetType(), Image::Type::Sliced);
  GameObject& label = root.GetTransform().Find("Label")->GetGameObject();
  // GetTransform returns the base type, so the cast proves that the "transform" entry really made
  // a RectTransform. ASSERT_NE ends the test on null, before the lines below dereference it.
  auto* rect = dynamic_cast<RectTransform*>(&label.GetTransform());
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->AnchorMin(), Vector2(0.25f, 0));
  EXPECT_EQ(rect->SizeDelta(), Vector2(10, 20));
  const Text* text = label.GetComponent<Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->FontSize(), 30);
  EXPECT_EQ(text->Alignment(), TextAnchor::LowerRight);
  EXPECT_EQ(text->GetFontStyle(), Text::FontStyle::Bold);
}

// Mixes properties that are given with ones that are left out, so it also checks that an absent
// property leaves the default alone: childControlWidth stays true and preferredWidth stays -1.
TEST_F(UiTemplateTypesTest, MasksLayoutsTogglesAndTextOverflowReadTheirProperties) {
  const json tree = json::parse(R"({
    "name": "Root", "transform": {"type": "RectTransform"},
    "components": [{"type": "Mask", "inverted": true, "showMaskGraphic": false}, {"type": "RectMask2D"},
                   {"type": "VerticalLayoutGroup", "padding": [1, 2, 3, 4], "childAlignment": "MiddleCenter",
                    "spacing": 12, "childControlHeight": false, "childForceExpandWidth": false},
                   {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"},
                   {"type": "ToggleGroup", "allowSwitchOff": true}],
    "children": [
      {"name": "Grid", "transform": {"type": "RectTransform"},
       "components": [{"type": "GridLayoutGroup", "cellSize": [200, 100], "spacing": [8, 9], "startCorner": "LowerRight",
                       "startAxis": "Vertical", "constraint": "FixedColumnCount", "constraintCount": 3},
                      {"type": "LayoutElement", "ignoreLayout": true, "preferredHeight": 80, "flexibleWidth": 2,
                       "layoutPriority": 3}]},
      {"name": "Switch", "transform": {"type": "RectTransform"},
       "components": [{"type": "Toggle", "isOn": true, "graphic": "Switch/Check", "group": ""}],
       "children": [{"name": "Check", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]}]},
      {"name": "Label", "transform": {"type": "RectTransform"},
       "components": [{"type": "Text", "horizontalOverflow": "Overflow", "verticalOverflow": "Overflow",
                       "bestFit": true, "bestFitMinSize": 24, "bestFitMaxSize": 60, "lineSpacing": 1.2}]}]})");
  GameObject& root = instantiator.Instantiate(tree, nullptr, "UI/Many");
  const Mask* mask = root.GetComponent<Mask>();
  ASSERT_NE(mask, nullptr);
  EXPECT_TRUE(mask->Inverted());
  EXPECT_FALSE(mask->ShowMaskGraphic());
  EXPECT_NE(root.GetComponent<RectMask2D>(), nullptr);
  const auto* column = root.GetComponent<VerticalLayoutGroup>();
  // Four different numbers make swapped sides visible: 1 and 2 are the horizontal pair, 3 and 4
  // the vertical one.
  EXPECT_EQ(column->Padding(), (RectOffset{1, 2, 3, 4}));
  EXPECT_EQ(column->ChildAlignment(), TextAnchor::MiddleCenter);
  EXPECT_EQ(column->Spacing(), 12);
  EXPECT_FALSE(column->ChildControlHeight());
  EXPECT_TRUE(column->ChildControlWidth());
  EXPECT_FALSE(column->ChildForceExpandWidth());
  EXPECT_EQ(root.GetComponent<ContentSizeFitter>()->VerticalFit(), ContentSizeFitter::FitMode::PreferredSize);

  GameObject& gridObject = root.GetTransform().Find("Grid")->GetGameObject();
  const auto* grid = gridObject.GetComponent<GridLayoutGroup>();
  EXPECT_EQ(grid->CellSize(), Vector2(200, 100));
  // Spacing is a pair here, while the vertical group above reads a single number under the same
  // property name.
  EXPECT_EQ(grid->Spacing(), Vector2(8, 9));
  EXPECT_EQ(grid->StartCorner(), GridLayoutGroup::Corner::LowerRight);
  EXPECT_EQ(grid->StartAxis(), GridLayoutGroup::Axis::Vertical);
  EXPECT_EQ(grid->GetConstraint(), GridLayoutGroup::Constraint::FixedColumnCount);
  EXPECT_EQ(grid->ConstraintCount(), 3);
  const auto* element = gridObject.GetComponent<LayoutElement>();
  EXPECT_TRUE(element->IgnoreLayout());
  EXPECT_EQ(element->PreferredHeight(), 80);
  EXPECT_EQ(element->PreferredWidth(), -1);
  EXPECT_EQ(element->FlexibleWidth(), 2);
  EXPECT_EQ(element->LayoutPriority(), 3);

  GameObject& switchObject = root.GetTransform().Find("Switch")->GetGameObject();
  const auto* toggle = switchObject.GetComponent<Toggle>();
  EXPECT_TRUE(toggle->IsOn());
  // The toggle sits on a child and its group on the root. Comparing pointers shows that the toggle
  // joined that very component.
  EXPECT_EQ(toggle->Group(), root.GetComponent<ToggleGroup>());
  EXPECT_TRUE(root.GetComponent<ToggleGroup>()->AllowSwitchOff());
  // "Switch/Check" is counted from the template's root, not from the toggle's own object, and
  // leads to a child of the toggle. The reference can be resolved only once that child and its
  // Image exist.
  ASSERT_NE(toggle->CheckGraphic(), nullptr);
  EXPECT_TRUE(toggle->CheckGraphic()->IsActiveAndEnabled()) << "the check mark shows while on";

  const Text* text = root.GetTransform().Find("Label")->GetGameObject().GetComponent<Text>();
  EXPECT_EQ(text->GetHorizontalOverflow(), Text::HorizontalOverflow::Overflow);
  EXPECT_EQ(text->GetVerticalOverflow(), Text::VerticalOverflow::Overflow);
  EXPECT_EQ(text->ResizeTextMinSize(), 24);
  EXPECT_EQ(text->ResizeTextMaxSize(), 60);
  // 1.2 has no exact binary form, so the comparison allows for rounding.
  EXPECT_FLOAT_EQ(text->LineSpacing(), 1.2f);
}

// Beyond the getters this checks effects on other objects: the dropdown and the input field refer
// to Text components on their children by path, and their values must show there. Wiring the parts
// and applying the values both have to be done by the time Instantiate returns.
TEST_F(UiTemplateTypesTest, DropdownsAndInputFieldsReadTheirPartsOptionsAndTexts) {
  const json tree = json::parse(R"({
    "name": "Form", "transform": {"type": "RectTransform"},
    "children": [
      {"name": "Choice", "transform": {"type": "RectTransform", "sizeDelta": [300, 80]},
       "components": [{"type": "Dropdown", "captionText": "Choice/Caption", "options": ["First", "Second"], "value": 1,
                       "itemHeight": 90}],
       "children": [{"name": "Caption", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]}]},
      {"name": "Field", "transform": {"type": "RectTransform", "sizeDelta": [300, 80]},
       "components": [{"type": "InputField", "textComponent": "Field/Text", "placeholder": "Field/Hint", "characterLimit": 4,
                       "text": "12"}],
       "children": [{"name": "Text", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]},
                    {"name": "Hint", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "text": "N"}]}]}]})");
  GameObject& root = instantiator.Instantiate(tree, nullptr, "UI/Form");
  const auto* dropdown = root.GetTransform().Find("Choice")->GetGameObject().GetComponent<Dropdown>();
  ASSERT_NE(dropdown, nullptr);
  // Stops the test when the size is wrong, because the next line indexes the second option.
  ASSERT_EQ(dropdown->Options().size(), 2u);
  EXPECT_EQ(dropdown->Options()[1].text, "Second");
  // Value counts from zero, so 1 picks "Second". The caption has no text of its own in the
  // template; what it shows must have come from the dropdown.
  EXPECT_EQ(dropdown->Value(), 1);
  EXPECT_EQ(root.GetTransform().Find("Choice/Caption")->GetGameObject().GetComponent<Text>()->GetText(), "Second");
  auto* field = root.GetTransform().Find("Field")->GetGameObject().GetComponent<InputField>();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->GetText(), "12");
  EXPECT_EQ(field->CharacterLimit(), 4);
  // The template gives this Text no content either, so the field must have passed "12" on. Two
  // characters lie within the limit of 4, so nothing is cut.
  EXPECT_EQ(root.GetTransform().Find("Field/Text")->GetGameObject().GetComponent<Text>()->GetText(), "12");
  EXPECT_FALSE(root.GetTransform().Find("Field/Hint")->GetGameObject().GetComponent<Text>()->Enabled())
      << "the hint hides over a text";
}

TEST_F(UiTemplateTypesTest, AMissingToggleReferenceOrABadNameIsATemplateError) {
  // Each entry breaks one rule: a path that leads to no object, two names outside their
  // enumerations, and a padding list with two numbers instead of four. Each gets a template of its
  // own, so one failure can't hide another.
  for (const char* component : {R"({"type": "Toggle", "graphic": "Nowhere"})", R"({"type": "Text", "horizontalOverflow": "Clip"})",
                                R"({"type": "GridLayoutGroup", "constraint": "Rows"})", R"({"type": "VerticalLayoutGroup", "padding": [1, 2]})"}) {
    // The first piece is wrapped in std::string because + can't join two character pointers.
    const json tree = json::parse(std::string(R"({"name": "R", "transform": {"type": "RectTransform"}, "components": [)") +
                                  component + "]}");
    EXPECT_THROW(instantiator.Instantiate(tree, nullptr, "UI/T"), TemplateError) << component;
  }
}

TEST_F(UiTemplateTypesTest, AnUnknownEnumerationNameIsATemplateError) {
  const json tree = json::parse(R"({"name": "R", "components": [{"type": "Text", "alignment": "Sideways"}]})");
  // EXPECT_THROW would check just the type; catching by hand gives access to the message, which
  // must name the component with the bad property.
  try {
    instantiator.Instantiate(tree, nullptr, "UI/T");
    // Reached only when Instantiate returns normally; without it an accepted name would pass the
    // test.
    ADD_FAILURE() << "an unknown alignment was accepted";
  } catch (const std::exception& error) {
    EXPECT_THAT(error.what(), HasSubstr("bad properties of Text"));
  }
}

// Found by fuzzing the templates: a number past int was converted with an undefined result.
TEST_F(UiTemplateTypesTest, AWholeNumberOutsideIntIsATemplateError) {
  // With a 32-bit int, 1.7e59 lies far above the maximum of 2147483647 and -3e9 below the minimum
  // of -2147483648. The quoted "4" shows that digits in a JSON string don't count as a number.
  for (const char* component : {R"({"type": "Canvas", "sortingOrder": 1.7e59})", R"({"type": "Text", "fontSize": -3e9})",
                                R"({"type": "Canvas", "sortingOrder": "4"})"}) {
    const json tree = json::parse(std::string(R"({"name": "R", "components": [)") + component + "]}");
    EXPECT_THROW(instantiator.Instantiate(tree, nullptr, "UI/T"), TemplateError) << component;
  }
}

TEST_F(UiTemplateTypesTest, AScrollRectFindsItsContentAndViewportByPath) {
  const json tree = json::parse(R"({
    "name": "Scroll", "transform": {"type": "RectTransform"},
    "components": [{"type": "ScrollRect", "content": "View/Cards", "viewport": "View", "horizontal": false,
                    "movementType": "Clamped", "inertia": false, "decelerationRate": 0.5}],
    "children": [{"name": "View", "transform": {"type": "RectTransform"},
                  "children": [{"name": "Cards", "transform": {"type": "RectTransform"}}]}]})");
  GameObject& root = instantiator.Instantiate(tree, nullptr, "UI/Scroll");
  const ScrollRect* scroll = root.GetComponent<ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  // Compared by address with what Find returns for the same paths, so a different object with the
  // same name would not pass.
  EXPECT_EQ(scroll->Content(), root.GetTransform().Find("View/Cards"));
  EXPECT_EQ(&scroll->Viewport(), root.GetTransform().Find("View"));
  EXPECT_FALSE(scroll->Horizontal());
  // The template leaves "vertical" out, so turning "horizontal" off must not affect it.
  EXPECT_TRUE(scroll->Vertical());
  EXPECT_EQ(scroll->GetMovementType(), ScrollRect::MovementType::Clamped);
  EXPECT_FALSE(scroll->Inertia());
  EXPECT_FLOAT_EQ(scroll->DecelerationRate(), 0.5f);

  // An unknown movement type and a content path to no object each fail the whole build. They sit
  // in separate templates so that each has to throw by itself.
  const json badType = json::parse(R"({"name": "S", "transform": {"type": "RectTransform"},
    "components": [{"type": "ScrollRect", "movementType": "Sideways"}]})");
  EXPECT_THROW(instantiator.Instantiate(badType, nullptr, "UI/Bad"), TemplateError);
  const json noContent = json::parse(R"({"name": "S", "transform": {"type": "RectTransform"},
    "components": [{"type": "ScrollRect", "content": "Missing"}]})");
  EXPECT_THROW(instantiator.Instantiate(noContent, nullptr, "UI/Bad"), TemplateError);
}

}  // namespace
}  // namespace engine
