/*
 * Builds templates from inline JSON in a test engine's world and checks the resulting objects, the
 * error texts and the cleanup after a failure. The fixture registers a Label component whose
 * setter needs a text and may refer to a partner, which exercises both kinds of setter failure and
 * references across the tree. The last test reads vectors and colours directly, without an
 * instantiator.
 */
#include "engine/templates/TemplateInstantiator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/templates/JsonMath.h"

namespace engine {
namespace {

using nlohmann::json;

// Awake notes whether `text` was already filled, which shows if the setters ran first. Templates
// that check this need a non-empty text.
struct Label : Component {
  std::string text;
  Label* partner = nullptr;
  bool configuredBeforeAwake = false;
  void Awake() override { configuredBeforeAwake = !text.empty(); }
};

class TemplateTest : public ::testing::Test {
 protected:
  TemplateTest() {
    registry.Register<Label>("Label", [](Label& label, const json& properties, const TemplateContext& context) {
      // `at` throws when "text" is absent, and the instantiator turns that into its "bad
      // properties" error.
      label.text = properties.at("text").get<std::string>();
      if (properties.contains("partner")) label.partner = &context.RequireComponent<Label>(properties["partner"].get<std::string>());
    });
  }
  testing::TestEngine engine;
  ComponentRegistry registry;
  // Holds a reference to `registry`, so it must be declared after it.
  TemplateInstantiator instantiator{registry};
};

TEST_F(TemplateTest, BuildsTheTreeConfiguresItAndOnlyThenWakesIt) {
  // The root's label names a partner two levels down that is created later than the label itself.
  // It resolves only because no setter runs before the whole tree exists.
  const json tree = json::parse(R"({
    "name": "Popup", "transform": {"position": [1, 2]},
    "components": [{"type": "Label", "text": "title", "partner": "Body/Button"}],
    "children": [
      {"name": "Body", "children": [{"name": "Button", "components": [{"type": "Label", "text": "ok"}]}]},
      {"name": "Hidden", "active": false}
    ]})");
  GameObject& root = instantiator.Instantiate(tree, nullptr, "UI/Popup");
  auto* title = root.GetComponent<Label>();
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->configuredBeforeAwake);
  ASSERT_NE(title->partner, nullptr);
  EXPECT_EQ(title->partner->text, "ok");
  EXPECT_TRUE(title->partner->configuredBeforeAwake);
  // The template gives two numbers, so z takes its default of 0.
  EXPECT_EQ(root.GetTransform().LocalPosition(), Vector3(1, 2, 0));
  EXPECT_TRUE(root.ActiveInHierarchy());
  // Activating the root must leave a child's own inactive flag alone.
  EXPECT_FALSE(root.GetTransform().Find("Hidden")->GetGameObject().ActiveSelf());
}

TEST_F(TemplateTest, ErrorsNameTheTemplateAndTheNodeAndLeaveNothingBehind) {
  struct Case {
    const char* tree;
    const char* message;
  };
  // The cases fail at different stages: before the root exists, while children are being built,
  // and while setters run. An empty path in a message stands for the root.
  const Case cases[] = {
      {R"({"name": "R", "children": [{"name": "A", "components": [{"type": "Nope"}]}]})",
       "Template 'UI/T': unknown component type 'Nope' at 'A'"},
      {R"({"name": "R", "components": [{"type": "Label"}]})", "Template 'UI/T': bad properties of Label at ''"},
      {R"({"name": "R", "components": [{"type": "Label", "text": "x", "partner": "Missing"}]})",
       "Template 'UI/T': no such component at 'Missing'"},
      {R"({"name": "R", "transform": {"type": "Weird"}})", "Template 'UI/T': unknown transform type 'Weird' at ''"},
      {R"([1, 2])", "Template 'UI/T': the root must be a JSON object"},
      // Members of the wrong JSON type (the first one found by fuzzing).
      {R"({"name": [430, 220], "anction": []})", "Template 'UI/T': \"name\" has the wrong type (array) at ''"},
      {R"({"name": "R", "active": "yes"})", "Template 'UI/T': \"active\" has the wrong type (string) at ''"},
      {R"({"name": "R", "children": [{"name": "A", "active": 1}]})",
       "Template 'UI/T': \"active\" has the wrong type (number) at 'A'"},
      {R"({"name": "R", "children": [{"name": 5}]})", "Template 'UI/T': \"name\" has the wrong type (number) at '?'"},
  };
  for (const Case& c : cases) {
    try {
      instantiator.Instantiate(json::parse(c.tree), nullptr, "UI/T");
      ADD_FAILURE() << "no error for " << c.tree;
    } catch (const TemplateError& error) {
      // Only the start is compared, because the "bad properties" message ends in the JSON
      // library's own text.
      EXPECT_THAT(error.what(), ::testing::StartsWith(c.message));
    }
    // Checked after every case, so leftovers are pinned to the template that caused them.
    EXPECT_EQ(engine.GetWorld().ObjectCount(), 0u) << c.tree;
  }
}

TEST(JsonMath, ReadsVectorsAndColoursInTheirTemplateForms) {
  EXPECT_EQ(json::parse("[1, 2]").get<Vector3>(), Vector3(1, 2, 0));
  EXPECT_EQ(json::parse("[0.5, 0.25, 1]").get<Color>(), (Color{0.5f, 0.25f, 1, 1}));
  EXPECT_EQ(json::parse(R"("#FF000080")").get<Color>(), Color::FromRgba8(255, 0, 0, 128));
  // In turn: wrong length, a non-hex digit, too few components, not an array, and too many
  // components.
  for (const char* bad : {R"("red")", R"("#GG0000")", "[1]", "{}", "[1,2,3,4,5]"}) {
    EXPECT_THROW(json::parse(bad).get<Color>(), json::exception) << bad;
  }
}

}  // namespace
}  // namespace engine
