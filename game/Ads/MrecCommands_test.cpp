// Where a level-end window may carry the medium-rectangle ad.

#include "game/Ads/MrecCommands.h"

#include <gtest/gtest.h>

#include <optional>

#include "ads/Advertiser/MrecPositionAdjuster.h"
#include "ads/testing/TestAdDoubles.h"
#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/Shared/Ui/BumpCrossFader.h"
#include "game/Ads/testing/MrecTestConfig.h"

namespace Game::Ads {
namespace {

using Corvath::Ads::GeneralAdsConfig;
using Corvath::Ads::MrecRuleType;
// Takes the rule type, whether the rectangle may stand beside the bar, and the first window number
// that may show it. The cases below also rely on its level threshold of 4 and on RateUsWindow
// being excluded.
const auto Config = Ads::testing::MrecTestConfig;

// Joins the two rule stages in the order CanShowMrec uses, without the command, its advertiser or
// its logging. The bar rule is asked only when nothing was refused.
bool Allows(const GeneralAdsConfig& config, bool adsDisabled, int level, const std::string& window, bool bar,
            int number) {
  return !MrecRule::Refusal(config, adsDisabled, level, window) &&
         MrecRule::AllowsBeside(config, bar, number);
}

TEST(MrecRuleTest, TheSwitchesComeFirstThenTheBarDecidesByTheRuleType) {
  const GeneralAdsConfig byNumber = Config(MrecRuleType::MrecWindowNumberBased, false, 3);
  const GeneralAdsConfig byBar = Config(MrecRuleType::ChampionshipBarAvailabilityBased, true, 0);
  GeneralAdsConfig off = byNumber;
  off.ShowMRec = false;
  // Window number 1 is far below the 99 set here and the flag is false, so either known rule would
  // refuse it. Passing shows that the unknown type took the default branch.
  GeneralAdsConfig unknownType = Config(static_cast<MrecRuleType>(7), false, 99);
  GeneralAdsConfig noExtras = byNumber;
  noExtras.AdditionalMrecConfigs.reset();
  struct Case {
    const char* name;
    // A reference, so the configs above must outlive the table. The one built inside a row does
    // too, since brace initialisation of the row extends the temporary's life to that of the
    // table.
    const GeneralAdsConfig& config;
    bool adsDisabled;
    int level;
    std::string window;
    bool bar;
    int number;
    bool allowed;
  };
  // The early refusals use window number 9 and no bar, so nothing but the switch under test can
  // refuse them. The 999 rows show that a high number does not help when the flag decides, and is
  // not needed when there are no extra rules.
  const Case cases[] = {
      {"switched off", off, false, 10, "LevelCompletedWindow", false, 9, false},
      {"ads removed", byNumber, true, 10, "LevelCompletedWindow", false, 9, false},
      {"level at the threshold", byNumber, false, 4, "LevelCompletedWindow", false, 9, false},
      {"level above the threshold", byNumber, false, 5, "LevelCompletedWindow", false, 1, true},
      {"excluded window", byNumber, false, 10, "RateUsWindow", false, 9, false},
      {"bar, window number below", byNumber, false, 10, "LevelCompletedWindow", true, 2, false},
      {"bar, window number reached", byNumber, false, 10, "LevelCompletedWindow", true, 3, true},
      {"bar, shown beside it", byBar, false, 10, "GiftBoxWindow", true, 1, true},
      {"bar, not beside it", Config(MrecRuleType::ChampionshipBarAvailabilityBased, false, 0), false, 10,
       "GiftBoxWindow", true, 999, false},
      {"bar, unknown rule type", unknownType, false, 10, "GiftBoxWindow", true, 1, true},
      {"no extra rules, no bar", noExtras, false, 10, "GiftBoxWindow", false, 1, true},
      {"no extra rules, bar", noExtras, false, 10, "GiftBoxWindow", true, 999, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Allows(c.config, c.adsDisabled, c.level, c.window, c.bar, c.number), c.allowed) << c.name;
  }
}

// A full-screen window that scales in from half its size, with the rectangle's bottom marker 40 units above
// its bottom edge, on a 1080 x 1920 screen; the frames step a manual clock.
class MrecReadPointTest : public ::testing::Test {
 protected:
  MrecReadPointTest() {
    // The screen size is global state, which the destructor resets so that it does not leak into
    // other tests.
    engine::Screen::SetSize(1080, 1920);
    configs_->General = Config(MrecRuleType::MrecWindowNumberBased, false, 0);
    // No disabler, player or level state is given. RunOnceOpened consults none of the rules, so
    // the rectangle is simply asked for with level 0.
    showMrec_->Inject({configs_}, {}, {advertiser_}, {});
    engine::GameObject& canvas = engine::RectTransform::CreateObject("Canvas");
    canvas.AddComponent<engine::CanvasScaler>();
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& root = engine::RectTransform::CreateObject("Window", &canvas.GetTransform());
    // Anchors at both corners with no size delta stretch the window over the whole canvas.
    engine::RectTransform::Of(root)->SetAnchors({0, 0}, {1, 1});
    engine::RectTransform::Of(root)->SetSizeDelta({0, 0});
    auto& fader = root.AddComponent<Corvath::Ui::BumpCrossFader>();
    fader.SetScale(0.5f);
    fader.SetTime(0.5f);
    window_ = &root.AddComponent<Corvath::Ui::Window>();
    engine::GameObject& marker = engine::RectTransform::CreateObject("MrecBottom", &root.GetTransform());
    engine::RectTransform* rect = engine::RectTransform::Of(marker);
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetAnchoredPosition({0, 40});
    marker.AddComponent<Corvath::Ads::MrecPositionAdjuster>();
    engine_.Frame();
  }
  ~MrecReadPointTest() override { engine::Screen::Reset(); }

  // The marker's screen y at the frame the rectangle is first asked for, if it is within `frames`.
  std::optional<float> MarkerWhenShown(int frames) {
    // The marker is read in the very frame the request appears, before another frame can move it.
    for (int i = 0; i < frames; ++i) {
      engine_.Frame();
      if (advertiser_->mrecVisible) return Corvath::Ads::MrecPositionAdjuster::ActiveMarkerScreenY();
    }
    return std::nullopt;
  }

  // Screen y counts down from the top, so 40 units above the bottom edge is 1920 - 40 = 1880.
  static constexpr float RestingMarkerY = 1920 - 40;
  engine::testing::TestEngine engine_{0.02};
  std::shared_ptr<Corvath::Ads::AdsConfigs> configs_ = std::make_shared<Corvath::Ads::AdsConfigs>();
  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser> advertiser_ =
      std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  std::shared_ptr<ShowMRecCommand> showMrec_ = std::make_shared<ShowMRecCommand>();
  Corvath::Ui::Window* window_ = nullptr;
};

TEST_F(MrecReadPointTest, TheRectangleIsAskedForOnceTheWindowRestsNotWhileItScalesIn) {
  window_->Show();
  showMrec_->RunOnceOpened(*window_);
  // One frame of 0.02 into a fade set to 0.5, the window is still scaling, and the marker has to
  // be above 1780, which is 100 short of its resting place.
  engine_.Frame();
  EXPECT_FALSE(advertiser_->mrecVisible);
  // Read now, the rectangle would sit far above the place the window gives it.
  EXPECT_LT(*Corvath::Ads::MrecPositionAdjuster::ActiveMarkerScreenY(), RestingMarkerY - 100);
  // Sixty frames come to 1.2 seconds, well over the time set on the fader.
  const std::optional<float> marker = MarkerWhenShown(60);
  ASSERT_TRUE(marker.has_value());
  EXPECT_NEAR(*marker, RestingMarkerY, 0.5f);

  // Shown again (the window came back), it is not asked for a second time.
  advertiser_->mrecVisible = false;
  // The listener from the first call is still attached and hears this second opening; its spent
  // flag keeps the rectangle away.
  window_->Show();
  engine_.Seconds(1);
  EXPECT_FALSE(advertiser_->mrecVisible);
  // A window at rest gives it at once.
  showMrec_->RunOnceOpened(*window_);
  // No frame passes between the call and this check, so the request must have been made inside the
  // call itself.
  EXPECT_TRUE(advertiser_->mrecVisible);
}

TEST_F(MrecReadPointTest, AWindowClosedBeforeItOpenedGetsNone) {
  window_->Show();
  showMrec_->RunOnceOpened(*window_);
  // Three frames are 0.06 seconds, so the window closes in the middle of its opening.
  engine_.Frames(3);
  window_->Close();
  // Long enough for a late opening event to show itself if closing had not prevented it.
  engine_.Seconds(1);
  EXPECT_FALSE(advertiser_->mrecVisible);
}

}  // namespace
}  // namespace Game::Ads
