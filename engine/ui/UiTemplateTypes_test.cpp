#include "engine/ui/UiTemplateTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/templates/TemplateInstantiator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

class UiTemplateTypesTest : public ::testing::Test {
 protected:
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

TEST_F(UiTemplateTypesTest, AnUnknownEnumerationNameIsATemplateError) {
  const json tree = json::parse(R"({"name": "R", "components": [{"type": "Text", "alignment": "Sideways"}]})");
  try {
    instantiator.Instantiate(tree, nullptr, "UI/T");
    ADD_FAILURE() << "an unknown alignment was accepted";
  } catch (const std::exception& error) {
    EXPECT_THAT(error.what(), HasSubstr("bad properties of Text"));
  }
}

// Found by fuzzing the templates: a number past int was converted with an undefined result.
TEST_F(UiTemplateTypesTest, AWholeNumberOutsideIntIsATemplateError) {
  for (const char* component : {R"({"type": "Canvas", "sortingOrder": 1.7e59})", R"({"type": "Text", "fontSize": -3e9})",
                                R"({"type": "Canvas", "sortingOrder": "4"})"}) {
    const json tree = json::parse(std::string(R"({"name": "R", "components": [)") + component + "]}");
    EXPECT_THROW(instantiator.Instantiate(tree, nullptr, "UI/T"), TemplateError) << component;
  }
}

}  // namespace
}  // namespace engine
