// Every label of the packaged UI templates can be drawn in its face: a character the face lacks would
// show as the missing-glyph box.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/FontLibrary.h"
#include "engine/resources/ResourceStore.h"

namespace engine {
namespace {

// Each code point becomes a space, "U+" and uppercase hex without padding, so an empty string
// gives an empty result. The cast is needed because C++20 streams refuse to print a char32_t.
std::string CodePoints(const std::u32string& codes) {
  std::ostringstream text;
  for (char32_t code : codes) text << " U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(code);
  return text.str();
}

// "template: node path: "text" lacks U+...", for each Text component whose face lacks a character.
void CheckLabels(FontLibrary& fonts, const nlohmann::json& node, const std::string& path,
                 std::vector<std::string>& problems) {
  // Built before the components are read, so a problem names the whole chain of nodes. A node
  // without a name adds just a slash.
  const std::string here = path + "/" + node.value("name", std::string());
  for (const nlohmann::json& component : node.value("components", nlohmann::json::array())) {
    if (component.value("type", std::string()) != "Text" || !component.contains("text")) continue;
    const std::string style = component.value("fontStyle", std::string("Normal"));
    const std::string text = component["text"].get<std::string>();
    // Both bold styles ask for the bold face; any other style, italic included, is checked against
    // the regular one.
    const std::u32string missing = fonts.MissingGlyphs(text, style == "Bold" || style == "BoldAndItalic");
    if (!missing.empty()) problems.push_back(here + ": \"" + text + "\" lacks" + CodePoints(missing));
  }
  for (const nlohmann::json& child : node.value("children", nlohmann::json::array())) {
    CheckLabels(fonts, child, here, problems);
  }
}

TEST(LabelGlyphsTest, TheFacesReportACharacterTheyLack) {
  FontLibrary fonts(FontFiles::Locate());
  EXPECT_EQ(CodePoints(fonts.MissingGlyphs("Level 3 ✓", false)), "");
  // \U takes exactly eight hex digits, so the final B is a letter of its own. Only the character
  // between A and B is reported.
  EXPECT_EQ(CodePoints(fonts.MissingGlyphs("A\U0001F9EAB", true)), " U+1F9EA");
}

TEST(LabelGlyphsTest, EveryPackagedTemplateLabelHasAGlyphForEachCharacterInItsFace) {
  FontLibrary fonts(FontFiles::Locate());
  const std::filesystem::path root = ResourceStore::PackagedRoot();
  std::vector<std::string> problems;
  int templates = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "UI")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream file(entry.path());
    CheckLabels(fonts, nlohmann::json::parse(file), std::filesystem::relative(entry.path(), root).string(), problems);
    ++templates;
  }
  // A wrong or empty folder would also leave the problem list empty, so the count keeps the test
  // from passing without having checked anything.
  EXPECT_GT(templates, 10);
  EXPECT_THAT(problems, ::testing::IsEmpty());
}

}  // namespace
}  // namespace engine
