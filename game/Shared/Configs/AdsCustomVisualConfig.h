/*
 * Plain settings for the panels behind two ad formats, with the same four fields for each.
 */
#pragma once

#include "framework/configs/ConfigClass.h"
#include "framework/configs/ConfigJson.h"

namespace Game::Ads {

// "ads_custom_visual": the panels under the banner and the medium rectangle; offsets in dp.
struct AdsCustomVisualConfig {
  // By default both panels and both buttons are off and the offsets are zero.
  bool UseBannerBackground = false;
  bool EnableNoAdsButtonBannerBg = false;
  float HorizontalBackOffsetBannerDp = 0;
  float VerticalBackOffsetBannerDp = 0;
  bool UseMrecBackground = false;
  bool EnableNoAdsButtonMrecBg = false;
  float HorizontalBackOffsetMrecDp = 0;
  float VerticalBackOffsetMrecDp = 0;
};
// Fields are listed by name, so a new one must be added here to belong to the record.
MORDANE_CONFIG_RECORD(AdsCustomVisualConfig, UseBannerBackground, EnableNoAdsButtonBannerBg,
                      HorizontalBackOffsetBannerDp, VerticalBackOffsetBannerDp, UseMrecBackground,
                      EnableNoAdsButtonMrecBg, HorizontalBackOffsetMrecDp, VerticalBackOffsetMrecDp)

}  // namespace Game::Ads
