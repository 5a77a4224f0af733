/*
 * Checks that a template store reads a template once however often it is instantiated, giving a
 * new object each time, and that malformed JSON and an absent file both raise a ResourceError
 * whose text contains the requested path.
 */
#include "engine/templates/TemplateStore.h"

#include <gtest/gtest.h>

#include "engine/io/testing/TempDir.h"
#include "engine/loop/testing/TestEngine.h"

namespace engine {
namespace {

TEST(TemplateStore, ParsesATemplateOnceAndNamesBadOnes) {
  testing::TestEngine engine;
  engine::testing::TempDir root;
  root.Write("UI/Popup.json", R"({"name": "Popup"})");
  root.Write("UI/Broken.json", R"({"name": )");
  ResourceStore resources(root.Path());
  ComponentRegistry registry;
  TemplateStore templates(resources, registry);

  GameObject& first = templates.Instantiate("UI/Popup");
  GameObject& second = templates.Instantiate("UI/Popup");
  EXPECT_NE(&first, &second);
  EXPECT_EQ(templates.LoadedCount(), 1u);

  for (const char* bad : {"UI/Broken", "UI/Missing"}) {
    try {
      templates.Instantiate(bad);
      // Records the missing exception without leaving the loop, so the second path is still tried.
      ADD_FAILURE() << bad;
    } catch (const ResourceError& error) {
      EXPECT_NE(std::string(error.what()).find(bad), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace engine
