#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/templates/JsonMath.h"
#include "framework/configs/ConfigJson.h"
#include "game/Shared/LevelFlow/CornerPlacement.h"

namespace Game::InAppPurchases {

// The look of one offer bundle: its pictures, the colour of its counters and its notification texts.
struct IapBundleProductSettings {
  std::string Id;
  engine::Color BundleCounterTextColor{1, 1, 1, 1};
  std::string BundleButtonSprite;
  std::string BundleButtonSpriteShine;
  std::string BundleBackgroundSprite;
  std::string BundleHeaderSprite;
  std::string BundleBoxImage;
  std::string BundleShineSprite;
  std::string DescriptionBgImage;
  std::string BundleWindowCloseSprite;
  std::string BundleShopProductBackgroundSprite;
  std::string NotificationTitle;
  std::string NotificationText;
};

// The designer's settings of the offer bundles ("Settings/Iap").
struct IapBundleProductsSettings {
  std::vector<IapBundleProductSettings> Bundles;

  // The first entry whose id equals the argument ignoring case, or none.
  const IapBundleProductSettings* GetSettings(std::string_view id) const;
};

using Game::Corner;
using Game::GameViewElementPlacement;

// Where the in-level bundle button may sit ("Settings/Iap").
struct OpenBundleButtonPlacementSettings {
  engine::Vector2 ButtonSize{};
  // Added to the width and the height for the overlap test, half on each side.
  float ButtonOutline = 0;
  float OffsetFromMordaneCubeCenter = 0;
  float OffsetFromSortBottleTop = 0;
  std::vector<GameViewElementPlacement> SortPlacements;
  std::vector<GameViewElementPlacement> MordanePlacements;
};

MORDANE_CONFIG_RECORD(IapBundleProductSettings, Id, BundleCounterTextColor, BundleButtonSprite, BundleButtonSpriteShine,
                      BundleBackgroundSprite, BundleHeaderSprite, BundleBoxImage, BundleShineSprite, DescriptionBgImage,
                      BundleWindowCloseSprite, BundleShopProductBackgroundSprite, NotificationTitle, NotificationText)
MORDANE_CONFIG_RECORD(IapBundleProductsSettings, Bundles)
MORDANE_CONFIG_RECORD(OpenBundleButtonPlacementSettings, ButtonSize, ButtonOutline, OffsetFromMordaneCubeCenter,
                      OffsetFromSortBottleTop, SortPlacements, MordanePlacements)

}  // namespace Game::InAppPurchases

