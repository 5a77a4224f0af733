/*
 * Checks the full-screen ad placeholder in a rendered scene that has a tap-counting game button
 * underneath. The fixture draws the green button and runs one frame; the tests then open ads, send
 * input or let time pass, and compare pixels, the pause state and the callback counts.
 */
#include "platform/ads/AdPlaceholder.h"

#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/render/ScreenRenderer.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/testing/UiInput.h"
#include "engine/ui/testing/UiTestScene.h"

namespace platform::ads {
namespace {

// A game screen with one green button, rendered in software as headless screenshots are.
class AdPlaceholderTest : public ::testing::Test {
 protected:
  // The button's centre is (540, 960) in layout units, which falls on pixel (270, 480) of this
  // half-scale screen. That is the point the tests sample and tap.
  AdPlaceholderTest()
      : resources_(engine::ResourceStore::PackagedRoot()),
        renderer_(resources_, engine::FontFiles::Locate(), 540, 960) {
    auto& image = scene_.AddWith<engine::Image>("GameButton", {340, 860, 400, 200});
    image.SetSprite("white");
    image.SetColor(engine::Color{0, 1, 0, 1});
    image.GetGameObject().AddComponent<engine::Button>().OnClick().AddListener([this] { ++gameTaps_; });
    scene_.Engine().Frame();
  }
  engine::Rgba8 Pixel(int x, int y) {
    renderer_.Render(scene_.Engine().GetWorld());
    return renderer_.Frame().At(x, y);
  }
  void TapGameButton() { input_.Tap({270, 480}); }

  engine::testing::UiTestScene scene_{540, 960};
  engine::testing::UiInput input_{scene_};
  // Declared before renderer_, whose initialiser uses it, since members are built in declaration
  // order.
  engine::ResourceStore resources_;
  engine::ScreenRenderer renderer_;
  int gameTaps_ = 0;
};

TEST_F(AdPlaceholderTest, AFullScreenAdCoversTheGameAndTakesEveryTapUntilItCloses) {
  const engine::Rgba8 green{0, 255, 0, 255};
  ASSERT_EQ(Pixel(270, 480), green);
  int closes = 0;
  int clicks = 0;
  // Neither an early close nor a reward is planned, so the close tap further down is what should
  // end this ad ahead of its 3 s.
  FullScreenAdPlaceholder& ad =
      FullScreenAdPlaceholder::Open("Interstitial", "LevelComplete", {3.0, std::nullopt, std::nullopt},
                                    {[&] { ++clicks; }, nullptr, [&] { ++closes; }});
  EXPECT_TRUE(scene_.Engine().Get().IsPaused());  // the game is in the background meanwhile
  scene_.Engine().Frame();
  EXPECT_NE(Pixel(270, 480), green);
  EXPECT_EQ(Pixel(5, 955), (engine::Rgba8{0x10, 0x10, 0x18, 255}));  // the backdrop reaches every corner

  TapGameButton();  // lands on the ad body: a click, not the game's button
  EXPECT_EQ(gameTaps_, 0);
  EXPECT_EQ(clicks, 1);
  // Row 900 lies below the ad body, which ends at 1460 layout units or pixel 730, so here the
  // backdrop alone has to stop the drag.
  input_.Drag({20, 900}, {500, 900});
  EXPECT_EQ(gameTaps_, 0);

  // The close control, top right.
  const engine::Rect close =
      engine::RectTransform::Of(ad.GetGameObject().GetTransform().GetChild(4)->GetGameObject())->ScreenRect();
  input_.Tap({close.x + close.width / 2, close.y + close.height / 2});
  scene_.Engine().Frame();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(scene_.Engine().Get().IsPaused());
  EXPECT_EQ(Pixel(270, 480), green);
  TapGameButton();
  EXPECT_EQ(gameTaps_, 1);
}

TEST_F(AdPlaceholderTest, ARewardedAdRewardsOnlyWhenItRunsPastTheRewardTime) {
  // A close at 1 s precedes the reward at 2 s, so none is due. A close at 10 s lies beyond the 3 s
  // length, so the ad runs out by itself with its reward given.
  for (const double closedAt : {1.0, 10.0}) {
    int rewards = 0;
    int closes = 0;
    FullScreenAdPlaceholder::Open("Rewarded", "Revive", {3.0, closedAt, 2.0},
                                  {nullptr, [&] { ++rewards; }, [&] { ++closes; }});
    // Past the 3 s length, so either ad has closed by now and the first is over before the second
    // opens.
    scene_.Engine().Seconds(3.5);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(rewards, closedAt > 2.0 ? 1 : 0) << closedAt;
  }
}

}  // namespace
}  // namespace platform::ads
