// The ad layer in a headless run of the game, in process: the first simulated network's full-screen
// placeholders over a game button, a rewarded reward closed early and watched, the banner and the medium
// rectangle; screenshots are decoded and the UI dump read.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "ads/Advertiser/MrecPositionAdjuster.h"
#include "app/GameHost.h"
#include "app/UiDump.h"
#include "app/testing/GameRunSteps.h"
#include "engine/io/Files.h"
#include "engine/io/testing/TempDir.h"
#include "engine/render/ImageCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/testing/UiTestScene.h"
#include "framework/Scripts/Context/AppContext.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/Shared/Wallet/Transaction.h"
#include "game/Shared/Currencies/CoinsReward.h"
#include "game/Shared/Views/Windows/HomeWindow.h"

namespace app {
namespace {

using engine::Rgba8;
using engine::testing::PlaceFromTopLeft;
using ::testing::ElementsAre;

// Drives a headless game through simulated ads on two screen sizes, judging the result by decoded
// screenshots, the UI dump and counted taps. The fixture writes the ad settings, starts the host,
// waits until the home window is up and both full-screen formats are loaded, and only then adds
// its own button and marker and starts recording payments. Ad calls return results that finish
// later, so the tests run frames until they are done.
struct ScreenSize {
  int width;
  int height;
};

// Counted by exact match in the screenshots, so one visible pixel of the button is enough to show
// that an ad does not cover the game.
const Rgba8 GameButtonColour{255, 0, 255, 255};
const Rgba8 AdBackdrop{0x10, 0x10, 0x18, 255};
const Rgba8 AdViewColour{0xE8, 0xC5, 0x47, 255};

// Short ads; the density keeps the screen 411 dp wide, as phones of both sizes are.
std::string NetworkSettings(float density) {
  // The rewarded ad earns its reward at 5 s and ends at 6 s, which leaves time to close it early.
  // The interstitial's 60 s keeps it up until its close control is tapped.
  return R"({"initializationDelaySeconds": 0.1, "density": )" + std::to_string(density) + R"(,
    "formats": {"Interstitial": {"loadDelaySeconds": 0.1, "lengthSeconds": 60},
                "Rewarded": {"loadDelaySeconds": 0.1, "lengthSeconds": 6, "rewardSeconds": 5},
                "Banner": {"loadDelaySeconds": 0.1}, "Mrec": {"loadDelaySeconds": 0.1}}})";
}

// The result points into `dump`, so the dump must outlive it; null means that no entry has exactly
// this path.
const nlohmann::json* Entry(const nlohmann::json& dump, const std::string& path) {
  for (const auto& entry : dump) {
    if (entry["path"] == path) return &entry;
  }
  return nullptr;
}

// Tinted sprites may round a channel by one.
bool Near(Rgba8 a, Rgba8 b) {
  // Each colour channel may differ by up to 2, so 0xE8 matches 0xE6 to 0xEA, while alpha must be
  // equal. The channels are taken as int so that a difference can go below zero.
  const auto close = [](int x, int y) { return x - y <= 2 && y - x <= 2; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && a.a == b.a;
}

int CountOf(const engine::FrameBuffer& frame, Rgba8 colour) {
  int count = 0;
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) count += frame.At(x, y) == colour ? 1 : 0;
  }
  return count;
}

class AdsRun : public ::testing::TestWithParam<ScreenSize> {
 protected:
  void SetUp() override {
    // Written before the host is made, so the settings are in place when it starts. The density is
    // 1080 / 411.43 = 2.625 on the wide screen and 720 / 411.43 = 1.75 on the narrow one.
    overlay_.Write("Settings/PrimaryAdNetworkSettings.json",
                   NetworkSettings(static_cast<float>(GetParam().width) / 411.43f));
    Options options = testing::RunOptions(data_.Path(), overlay_.Path());
    options.screenWidth = GetParam().width;
    options.screenHeight = GetParam().height;
    host_ = std::make_unique<GameHost>(options);
    host_->Engine().Scenes().LoadScene("Splash");
    // Waiting for both formats here lets the tests show an ad at once. The home check comes first
    // because the ad service can only be resolved once an app context exists.
    testing::RunUntil(*host_,
                      [this] { return HomeShown() && Ads().IsInterstitialAdReady() && Ads().IsRewardedAdReady(); });
    AddGameScreen();
    payments_ = Signals().Subscribe<Corvath::Wallet::TransactionCompleted>(
        [this](const Corvath::Wallet::TransactionCompleted& done) { payments_made_.push_back(done.Transaction.Info); });
  }
  void TearDown() override {
    // The subscription is dropped while the host still exists, and the host is gone before the
    // members its handlers write to.
    payments_ = {};
    host_.reset();
  }

  engine::DiContainer& Container() { return Corvath::Core::AppContext::Current()->Container(); }
  engine::SignalBus& Signals() { return *Container().Resolve<engine::SignalBus>(); }
  Corvath::Ads::IAdvertiser& Ads() { return *Container().Resolve<Corvath::Ads::IAdvertiser>(); }
  bool HomeShown() {
    // This is polled from the first frames after the scene load, when there may be no context yet.
    if (Corvath::Core::AppContext::Current() == nullptr) return false;
    const auto* home = Container().Resolve<Corvath::Ui::UiBuilder>()->FindWindow<Game::HomeWindow>();
    return home != nullptr && home->GetGameObject().ActiveSelf();
  }

  // A magenta game button in the middle of the screen, and a medium-rectangle marker centred at y 1500 of
  // the 1080 x 1920 reference screen.
  void AddGameScreen() {
    engine::GameObject& root = engine::RectTransform::CreateObject("TestGame");
    root.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
    root.AddComponent<engine::Canvas>().SetSortingOrder(500);
    // The centre is (340 + 200, 860 + 100) = (540, 960), the middle of the reference screen, which
    // is where TapGameButton taps at either size.
    auto& button = PlaceFromTopLeft("GameButton", root.GetTransform(), {340, 860, 400, 200}).GetGameObject();
    auto& face = button.AddComponent<engine::Image>();
    face.SetSprite("white");
    face.SetColor(engine::Color::FromRgba8(GameButtonColour.r, GameButtonColour.g, GameButtonColour.b));
    button.AddComponent<engine::Button>().OnClick().AddListener([this] { ++gameTaps_; });
    PlaceFromTopLeft("MrecMarker", root.GetTransform(), {0, 1400, 1080, 200})
        .GetGameObject()
        .AddComponent<Corvath::Ads::MrecPositionAdjuster>();
  }
  void Tap(engine::Vector2 at) {
    // Press and release are sent with no frame between them; the frames run afterwards let the
    // game handle the tap before the caller checks its effect.
    host_->Input().Sink().PointerDown(at);
    host_->Input().Sink().PointerUp(at);
    testing::RunFrames(*host_, 3);
  }
  void TapGameButton() { Tap({GetParam().width * 0.5f, GetParam().height * 0.5f}); }
  // The close control the dump names, tapped at its centre.
  void TapClose() {
    // Kept in a local because `close` points into it.
    const nlohmann::json dump = DumpUi();
    const nlohmann::json* close = Entry(dump, "AdPlaceholder/Close");
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_NE(close, nullptr);
    const auto rect = (*close)["rect"].get<std::vector<float>>();
    Tap({rect[0] + rect[2] / 2, rect[1] + rect[3] / 2});
  }
  engine::FrameBuffer Screenshot(const std::string& name) {
    const std::string file =
        name + "-" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png";
    host_->Renderer().Screenshot(host_->Engine().GetWorld(), shots_ / file);
    return engine::ImageCodec::Decode(engine::files::ReadAllBytes(shots_ / file), file);
  }
  // The placeholder hides the whole game: no pixel of the button, its backdrop in every corner.
  void ExpectCovered(const engine::FrameBuffer& frame) {
    EXPECT_EQ(CountOf(frame, GameButtonColour), 0);
    const int right = frame.Width() - 1;
    const int bottom = frame.Height() - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}}) {
      EXPECT_EQ(frame.At(x, y), AdBackdrop) << x << ", " << y;
    }
  }

  // The folders are declared before the host, so they are removed after it even if TearDown does
  // not run.
  engine::testing::TempDir data_;
  engine::testing::TempDir overlay_;
  engine::testing::TempDir shots_;
  std::unique_ptr<GameHost> host_;
  engine::Subscription payments_;
  std::vector<std::string> payments_made_;
  int gameTaps_ = 0;
};

TEST_P(AdsRun, AnInterstitialCoversTheGameAndTakesItsTapsUntilItsCloseControl) {
  // A tap and a screenshot without an ad prove that the button works and is visible, so the later
  // checks cannot pass merely because it is missing.
  TapGameButton();
  ASSERT_EQ(gameTaps_, 1);
  EXPECT_GT(CountOf(Screenshot("game"), GameButtonColour), 0);

  auto shown = Ads().ShowInterstitialAd("LevelComplete", 10, "Mordane", 5);
  testing::RunFrames(*host_, 3);
  ASSERT_FALSE(shown.IsDone());
  ExpectCovered(Screenshot("interstitial"));
  const nlohmann::json dump = DumpUi();
  const nlohmann::json* close = Entry(dump, "AdPlaceholder/Close");
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE((*close)["interactable"].get<bool>());
  EXPECT_EQ((*Entry(dump, "AdPlaceholder/Close/Text"))["text"], "X");
  EXPECT_EQ((*Entry(dump, "AdPlaceholder/Format"))["text"], "Interstitial ad");

  TapGameButton();  // lands on the ad
  EXPECT_EQ(gameTaps_, 1);
  auto second = Ads().ShowRewardedAd("Revive");  // refused at once; the shown ad goes on
  ASSERT_TRUE(second.IsDone());
  EXPECT_EQ(second.Result().AdResult, Corvath::Ads::AdResult::NULL_);
  EXPECT_FALSE(shown.IsDone());
  TapClose();
  testing::RunUntil(*host_, [&] { return shown.IsDone(); });
  EXPECT_EQ(shown.Result().AdResult, Corvath::Ads::AdResult::Watched);
  // Closing removes the control from the dump, and the next tap reaches the game again.
  EXPECT_EQ(Entry(DumpUi(), "AdPlaceholder/Close"), nullptr);
  TapGameButton();
  EXPECT_EQ(gameTaps_, 2);
}

TEST_P(AdsRun, ARewardedAdClosedBeforeItsRewardPaysNothingAndOneWatchedToTheEndPays) {
  const auto reward = Container().Resolve<Game::IShopAdCoinsReward>();
  // The reward is calculated anew before each ad is watched, here and in the second round.
  reward->Calculate();
  auto skipped = reward->WatchAdToApply();
  testing::RunFrames(*host_, 3);
  ExpectCovered(Screenshot("rewarded"));
  TapGameButton();
  EXPECT_EQ(gameTaps_, 0);
  // Only a few frames have run, far short of the 5 s at which the reward is earned.
  TapClose();
  testing::RunUntil(*host_, [&] { return skipped.IsDone(); });
  EXPECT_FALSE(skipped.Result());
  EXPECT_TRUE(payments_made_.empty());
  TapGameButton();
  EXPECT_EQ(gameTaps_, 1);

  // The next rewarded ad has to load before it can be shown.
  testing::RunUntil(*host_, [this] { return Ads().IsRewardedAdReady(); });
  reward->Calculate();
  auto watched = reward->WatchAdToApply();
  // Nothing is tapped this time: the ad runs its 6 s and ends by itself, within the 10 s limit.
  testing::RunUntil(
      *host_, [&] { return watched.IsDone(); }, std::chrono::seconds(10));
  EXPECT_TRUE(watched.Result());
  // The list covers both rounds, so the single entry also shows that the skipped ad was not paid
  // later.
  EXPECT_THAT(payments_made_, ElementsAre("ShopAdCoins"));
}

TEST_P(AdsRun, TheBannerSitsAtTheBottomAndTheMrecAboveItsMarker) {
  Ads().ShowBanner("Home", 5);
  Ads().ShowMrec("LevelComplete", 5);
  // SetUp does not wait for these two formats, so frames run until both views are in the dump.
  testing::RunUntil(*host_, [] {
    const nlohmann::json dump = DumpUi();
    return Entry(dump, "BannerPlaceholder/AdView") != nullptr && Entry(dump, "MrecPlaceholder/AdView") != nullptr;
  });
  const engine::FrameBuffer frame = Screenshot("banner-and-mrec");
  const float density = static_cast<float>(GetParam().width) / 411.43f;
  // Turns reference units into pixels: the marker's centre at 1500 lies at pixel 1500 on the wide
  // screen and 1000 on the narrow one.
  const float scale = static_cast<float>(GetParam().width) / 1080;
  const int middle = GetParam().width / 2;
  const auto at = [&](float x, float y) { return frame.At(static_cast<int>(x), static_cast<int>(y)); };
  // The banner's 320 x 50 dp at the bottom centre (sampled beside its label).
  const float bannerTop = static_cast<float>(GetParam().height) - 50 * density;
  // Half of 320 dp is 160, so samples 150 dp from the middle are inside and 170 dp is outside. On
  // the wide screen the top edge is 1920 - 50 * 2.625 = 1788.75.
  EXPECT_TRUE(Near(at(middle - 150 * density, bannerTop + 5), AdViewColour));
  EXPECT_TRUE(Near(at(middle + 150 * density, bannerTop + 45 * density), AdViewColour));
  EXPECT_FALSE(Near(at(middle - 170 * density, bannerTop + 25 * density), AdViewColour));
  EXPECT_FALSE(Near(at(middle, bannerTop - 5), AdViewColour));
  // The MREC's 300 x 250 dp, centred, ending at the marker's centre.
  const float mrecBottom = 1500 * scale;
  // Half of 300 dp is 150, so 140 dp is inside and 160 dp outside; likewise 245 dp above the
  // bottom edge is inside the 250 dp height and 255 dp is beyond it.
  EXPECT_TRUE(Near(at(middle - 140 * density, mrecBottom - 5), AdViewColour));
  EXPECT_TRUE(Near(at(middle + 140 * density, mrecBottom - 245 * density), AdViewColour));
  EXPECT_FALSE(Near(at(middle - 140 * density, mrecBottom + 5), AdViewColour));
  EXPECT_FALSE(Near(at(middle - 140 * density, mrecBottom - 255 * density), AdViewColour));
  EXPECT_FALSE(Near(at(middle - 160 * density, mrecBottom - 125 * density), AdViewColour));
}

// Both sizes have the same shape, so one set of reference positions fits both while the pixel
// density differs.
INSTANTIATE_TEST_SUITE_P(PhoneScreens, AdsRun, ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{720, 1280}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace app
