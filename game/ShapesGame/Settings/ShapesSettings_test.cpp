/*
 * Checks how the shapes settings come out of JSON: corrected counts, defaults for omitted members,
 * and layer numbers turned into masks.
 */
#include <gtest/gtest.h>

#include "game/ShapesGame/Settings/AnimationsSettingsData.h"
#include "game/ShapesGame/Settings/MordaneFigureSnapSettings.h"
#include "game/ShapesGame/Settings/MordaneLayersProvider.h"

namespace Game::Shapes {
namespace {

using nlohmann::json;

TEST(ShapesSettingsTest, AnEvenSnapCountIsRaisedByOne) {
  // Zero is even as well, so it becomes 1 and the lattice keeps at least its centre point.
  for (const auto& [count, read] : std::vector<std::pair<int, int>>{{4, 5}, {3, 3}, {0, 1}}) {
    EXPECT_EQ(json({{"SnapOffset", 0.5}, {"SnapCount", count}}).get<MordaneFigureSnapSettings>().SnapCount, read);
  }
}

// The two defaults checked are ones that differ from a plain zero or kDefaultEase, so a reader
// that cleared omitted members would be caught.
TEST(ShapesSettingsTest, MissingMembersKeepANewAssetsValuesAndEasesAreReadByName) {
  const auto settings = json::parse(R"({"moveUpTime": 0.3, "moveUpEase": "InOutSine"})").get<AnimationsSettingsData>();
  EXPECT_FLOAT_EQ(settings.moveUpTime, 0.3f);
  EXPECT_EQ(settings.moveUpEase, engine::Ease::InOutSine);
  EXPECT_FLOAT_EQ(settings.hintFigureScaleCoefficient, 1.2f);
  EXPECT_EQ(settings.levelCompletingFigureScaleEase, engine::Ease::OutBack);
  EXPECT_THROW(json::parse(R"({"scaleEase": "Wobbly"})").get<AnimationsSettingsData>(), std::invalid_argument);
}

// Layers 6 and 8 become 64 and 256, the omitted layer stays 0, and 32 is refused as out of range.
TEST(ShapesSettingsTest, LayersAreNamedByNumberAndHeldAsMasks) {
  const auto layers = json::parse(R"({"figureLayer": 6, "gridLayer": 8})").get<MordaneLayersProvider>();
  EXPECT_EQ(layers.figureLayer, 1u << 6);
  EXPECT_EQ(layers.gridLayer, 1u << 8);
  EXPECT_EQ(layers.backgroundTransparentLayer, 0u);
  EXPECT_THROW(json::parse(R"({"gridLayer": 32})").get<MordaneLayersProvider>(), std::invalid_argument);
}

}  // namespace
}  // namespace Game::Shapes
