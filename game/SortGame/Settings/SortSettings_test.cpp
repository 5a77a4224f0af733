/*
 * Pins down how the sort mode's JSON settings are read: which spelling of a key counts, how a
 * layer number becomes a bit mask, and which cap entry a lookup by id returns.
 */
#include <gtest/gtest.h>

#include "game/SortGame/Settings/SortBottleCapsSettings.h"
#include "game/SortGame/Settings/SortBottleSelectionSettings.h"
#include "game/SortGame/Settings/SortLayersProvider.h"

namespace Game {
namespace {

using nlohmann::json;

TEST(SortSettingsTest, TheCoefficientStepIsReadUnderItsCyrillicNameOnly) {
  // The С in this key and in the member name is the Cyrillic letter; it looks like the Latin C, so
  // copy it rather than retype it.
  const auto cyrillic = json::parse(R"({"DurationСoefficientStep": 0.25, "DelayBetweenBlocksSelection": 0.1})")
                            .get<SortBottleSelectionSettings>();
  EXPECT_FLOAT_EQ(cyrillic.DurationСoefficientStep, 0.25f);
  EXPECT_FLOAT_EQ(cyrillic.DelayBetweenBlocksSelection, 0.1f);
  EXPECT_FALSE(cyrillic.TakeAllBlocks);
  const auto latin = json::parse(R"({"DurationCoefficientStep": 0.25})").get<SortBottleSelectionSettings>();
  // The Latin spelling matches no field, so the value stays 0 and no error is raised.
  EXPECT_FLOAT_EQ(latin.DurationСoefficientStep, 0.0f);
}

TEST(SortSettingsTest, TheBottleLayerIsNamedByNumberAndHeldAsAMask) {
  EXPECT_EQ(json::parse(R"({"BottleLayer": 9})").get<SortLayersProvider>().BottleLayer, 1u << 9);
  // A missing key gives an empty mask, not layer 0, whose mask would be 1.
  EXPECT_EQ(json::object().get<SortLayersProvider>().BottleLayer, 0u);
  EXPECT_THROW(json::parse(R"({"BottleLayer": 32})").get<SortLayersProvider>(), std::invalid_argument);
}

TEST(SortSettingsTest, ACapSkinIsFoundByExactIdElseTheFirstEntryServes) {
  const auto caps = json::parse(R"({"bottleCaps": [
      {"group": "Gold", "bottleCapsWithBottleSkinsSettingsList": [{"bottleSkinId": "Glass", "capScale": [2, 2, 2]}]},
      {"group": "Wood"}]})")
                        .get<SortBottleCapsSettings>();
  EXPECT_EQ(caps.GetById("Wood")->group, "Wood");
  // The lookup is case-sensitive, so "wood" misses and falls back to Gold, the first entry.
  EXPECT_EQ(caps.GetById("wood")->group, "Gold");
  EXPECT_EQ(caps.GetById("Gold")->bottleCapsWithBottleSkinsSettingsList.at(0).capScale.x, 2.0f);
  EXPECT_EQ(SortBottleCapsSettings{}.GetById("Gold"), nullptr);
}

}  // namespace
}  // namespace Game
