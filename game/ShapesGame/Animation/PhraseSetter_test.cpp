/*
 * Builds a praise object from a JSON tree through the registered template types and checks the
 * text on both labels. The component picks its phrase while the tree is being instantiated, so the
 * test makes no call of its own to SetPhrase.
 */
#include "game/ShapesGame/Animation/PhraseSetter.h"

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/templates/TemplateInstantiator.h"
#include "engine/ui/UiTemplateTypes.h"
#include "game/ShapesGame/Install/ShapesTemplateTypes.h"

namespace Game::Shapes {
namespace {

TEST(PhraseSetterTest, ASinglePhraseIsAlwaysShownWithItsMarkOnBothLabels) {
  engine::testing::TestEngine engine;
  engine::ComponentRegistry registry;
  engine::UiTemplateTypes::Register(registry);
  ShapesTemplateTypes::Register(registry);
  const auto tree = nlohmann::json::parse(R"({"name": "Praise", "transform": {"type": "RectTransform"},
      "components": [{"type": "PhraseSetter", "phrases": ["Great"], "phrase": "Label", "phraseShadow": "Shadow"}],
      "children": [{"name": "Label", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]},
                   {"name": "Shadow", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]}]})");
  // The pick is random, so it is repeated; with one phrase the range is 0 to 0 and each run must
  // give "Great!".
  for (int run = 0; run < 5; ++run) {
    engine::GameObject& praise = engine::TemplateInstantiator(registry).Instantiate(tree, nullptr, "Praise");
    for (const char* label : {"Label", "Shadow"}) {
      EXPECT_EQ(praise.GetTransform().Find(label)->GetGameObject().GetComponent<engine::Text>()->GetText(), "Great!");
    }
  }
  // The loop leaves its five parentless trees behind, so they are cleared here while the registry
  // is still alive.
  engine.GetWorld().Clear();
}

}  // namespace
}  // namespace Game::Shapes
