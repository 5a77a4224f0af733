/*
 * Works out ad and panel rectangles in two stages. An ad is first laid out in dp, taking the
 * screen size in pixels divided by the density, and PanelOf then passes that rectangle through
 * PlaceAdPanel and turns the result back into pixels. The constructor loads the density and the
 * offsets once, while the screen size and safe area are read on each call, so a later call follows
 * a changed screen.
 */
#include "game/Ads/testing/AdLayoutOnScreen.h"

#include "ads/Advertiser/MrecPositionAdjuster.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Screen.h"
#include "game/Ads/AdsBackground.h"
#include "platform/ads/PrimaryAdNetworkSettings.h"

namespace Game::Ads::testing {
namespace {

// The simulated network's view sizes (dp) on a phone.
constexpr engine::Vector2 BannerDp{320, 50};
constexpr engine::Vector2 MrecDp{300, 250};

}  // namespace

AdLayoutOnScreen::AdLayoutOnScreen() {
  const engine::ResourceStore resources(engine::ResourceStore::PackagedRoot());
  density_ = platform::ads::PrimaryAdNetworkSettings::Load(resources).ScreenDensity();
  resources.LoadJson("Configs/ads_custom_visual").get_to(visual_);
}

engine::Rect AdLayoutOnScreen::BannerPanel(float canvasScale) const {
  const engine::Vector2 screenDp = engine::Vector2{static_cast<float>(engine::Screen::Width()),
                                                   static_cast<float>(engine::Screen::Height())} /
                                   density_;
  // A 1080 by 1920 screen at density 3 is 360 by 640 dp, which puts the banner at x 20 and y 590.
  const engine::Rect bannerDp{(screenDp.x - BannerDp.x) / 2, screenDp.y - BannerDp.y, BannerDp.x, BannerDp.y};
  return PanelOf(bannerDp, {visual_.HorizontalBackOffsetBannerDp, visual_.VerticalBackOffsetBannerDp}, canvasScale);
}

AdLayoutOnScreen::Mrec AdLayoutOnScreen::MrecAt(float markerScreenY, float canvasScale) const {
  const engine::Rect safe = engine::Screen::SafeArea();
  // The edge comes back in pixels and marks the bottom of the ad, so it is divided by the density
  // before the height of 250 dp is taken off to reach the top.
  const float bottomEdge =
      Corvath::Ads::MrecBottomEdge(markerScreenY, static_cast<float>(engine::Screen::Height()), safe.height);
  const engine::Rect adDp{(safe.width / density_ - MrecDp.x) / 2, bottomEdge / density_ - MrecDp.y, MrecDp.x,
                          MrecDp.y};
  const engine::Rect ad{adDp.x * density_, adDp.y * density_, adDp.width * density_, adDp.height * density_};
  return {ad, PanelOf(adDp, {visual_.HorizontalBackOffsetMrecDp, visual_.VerticalBackOffsetMrecDp}, canvasScale)};
}

engine::Rect AdLayoutOnScreen::PanelOf(engine::Rect adDp, engine::Vector2 offsetDp, float canvasScale) const {
  const AdPanelPlacement placed = PlaceAdPanel({adDp.x, adDp.y, adDp.width, adDp.height}, density_,
                                               {canvasScale, canvasScale}, offsetDp);
  // Anchored at the canvas's top-left corner, y up, in canvas units.
  const engine::Vector2 centre{placed.anchoredPosition.x * canvasScale, -placed.anchoredPosition.y * canvasScale};
  // The placement is a centre in canvas units; both it and the size need the canvas scale before
  // half the size is taken off to give the top-left corner.
  const engine::Vector2 size = placed.size * canvasScale;
  return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

}  // namespace Game::Ads::testing
