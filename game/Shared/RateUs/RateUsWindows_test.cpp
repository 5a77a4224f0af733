/*
 * Drives the rate-us and thank-you windows inside a test app and checks the order of what they do.
 * The signals and the review and feedback doubles write to one trace, so a single list shows how
 * they interleave. The tests advance the engine's time by hand, which lets them look at the state
 * between two steps. The last two tests call the heart functions directly, without a window.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/testing/TestAdDoubles.h"
#include "engine/objects/GameObject.h"
#include "framework/Shared/PlatformSpecific/SessionShowingProvider.h"
#include "game/Shared/RateUs/MordaneRateUsWindow.h"
#include "game/Shared/RateUs/RateUsTemplates.h"
#include "game/Shared/RateUs/ThankYouWindow.h"
#include "game/Shared/Views/testing/WindowTestApp.h"
#include "game/Shared/testing/ShellDoubles.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using Corvath::Ui::UiRootType;

class TracingReviewOpener final : public VelloricGames::PlatformSpecific::IReviewOpener {
 public:
  explicit TracingReviewOpener(std::vector<std::string>& trace) : trace_(trace) {}
  void RequestReview() override { trace_.push_back("RequestReview"); }
  void PreloadReview() override { trace_.push_back("PreloadReview"); }

 private:
  std::vector<std::string>& trace_;
};

// The level goes into the entry, so the trace shows which level the form was asked for.
class TracingFeedbackOpener final : public IRateUsFeedbackOpener {
 public:
  explicit TracingFeedbackOpener(std::vector<std::string>& trace) : trace_(trace) {}
  void OpenFeedbackWindow(std::int32_t level) override { trace_.push_back("Feedback " + std::to_string(level)); }

 private:
  std::vector<std::string>& trace_;
};

// No feedback opener is bound here, so a low rating takes the cancelled path unless a test binds
// one.
class RateUsWindowsTest : public ::testing::Test {
 protected:
  RateUsWindowsTest() {
    RegisterRateUsTemplates(app_.Components());
    levels_->levelNumber = 7;
    app_.Container().Bind<ILevelProvider>().FromInstance(levels_);
    app_.Container().Bind<VelloricGames::PlatformSpecific::IReviewOpener>().FromInstance(
        std::make_shared<TracingReviewOpener>(app_.trace));
    app_.Container().Bind<Corvath::Ads::IAdvertiser>().FromInstance(advertiser_);
    app_.Declare<VelloricGames::PlatformSpecific::GameRated>();
    app_.Declare<RateUsWindowOpened>();
    app_.Declare<RateUsWindowClosed>();
    app_.Declare<RateUsWindowHighRatingPressed>();
    app_.Declare<RateUsWindowLowRatingPressed>();
    app_.Declare<RateUsFeedbackCancelled>();
    app_.Declare<RateUsThankYouEnded>();
    app_.Trace<VelloricGames::PlatformSpecific::GameRated>("GameRated");
    app_.Trace<RateUsWindowOpened>("RateUsWindowOpened");
    app_.Trace<RateUsWindowClosed>("RateUsWindowClosed");
    app_.Trace<RateUsWindowHighRatingPressed>("RateUsWindowHighRatingPressed");
    app_.Trace<RateUsWindowLowRatingPressed>("RateUsWindowLowRatingPressed");
    app_.Trace<RateUsFeedbackCancelled>("RateUsFeedbackCancelled");
    app_.Trace<RateUsThankYouEnded>("RateUsThankYouEnded");
    // Starts visible, so that the opening test sees a change when the ad is hidden.
    advertiser_->mrecVisible = true;
  }

  MordaneRateUsWindow& OpenRateUs() {
    auto& window = app_.Open<MordaneRateUsWindow>(UiRootType::Local);
    // Covers the half-second delay, the frame's animation and the growth of the stars, so presses
    // meet a settled window.
    app_.Engine().Seconds(2);
    return window;
  }
  bool IsOpen(const char* name) {
    for (Corvath::Ui::Window* window : app_.Windows().CurrentWindows()) {
      // Compares a prefix, so a name with something added after the window's own still matches.
      if (window->GetGameObject().Name().starts_with(name)) return true;
    }
    return false;
  }

  // The doubles write into this app's trace by reference, so they must not be used after it is
  // gone.
  testing::WindowTestApp app_{{"UI/MordaneRateUsWindow", "UI/ThankYouWindow", "UI/ThankYouHeart"}};
  std::shared_ptr<testing::TestLevelProvider> levels_ = std::make_shared<testing::TestLevelProvider>();
  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser> advertiser_ =
      std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
};

TEST_F(RateUsWindowsTest, OpeningHidesTheMrecAndGrowsTheStarsAfterTheFrame) {
  auto& window = app_.Open<MordaneRateUsWindow>(UiRootType::Local);
  // No time has passed yet: the ad has to go before the window's first wait.
  EXPECT_FALSE(advertiser_->mrecVisible);
  engine::Transform* star = window.GetTransform().Find("Panel/Stars/Star3");
  ASSERT_NE(star, nullptr);
  EXPECT_FLOAT_EQ(star->LocalScale().x, 0);
  app_.Engine().Seconds(0.4);
  EXPECT_TRUE(app_.trace.empty());  // the opening waits half a second
  app_.Engine().Seconds(0.2);
  EXPECT_THAT(app_.trace, ElementsAre("RateUsWindowOpened"));
  EXPECT_FLOAT_EQ(star->LocalScale().x, 0);  // the frame opens first
  // At 2.1 s in total, both the frame's animation and the growth of the stars must be over.
  app_.Engine().Seconds(1.5);
  EXPECT_FLOAT_EQ(star->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(star->LocalScale().z, 1);
}

// Stars four and five rate high; one to three lead to the feedback form; "Not now" declines.
TEST_F(RateUsWindowsTest, EachControlGivesItsOutcomeOnceAndCloses) {
  struct Case {
    const char* control;
    std::vector<std::string> trace;
  };
  const std::vector<Case> cases = {
      {"Panel/Stars/Star5", {"PreloadReview", "RateUsWindowHighRatingPressed"}},
      {"Panel/Stars/Star4", {"PreloadReview", "RateUsWindowHighRatingPressed"}},
      {"Panel/Stars/Star3", {"RateUsWindowLowRatingPressed", "RateUsFeedbackCancelled"}},
      {"Panel/Stars/Star1", {"RateUsWindowLowRatingPressed", "RateUsFeedbackCancelled"}},
      {"Panel/NotNowButton", {"RateUsWindowClosed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    auto& window = OpenRateUs();
    // Drops the RateUsWindowOpened entry that the opening left.
    app_.trace.clear();
    app_.Press(window, c.control);
    // The second press must be swallowed by answered_; otherwise the trace would hold extra
    // entries.
    app_.Press(window, c.control);
    EXPECT_EQ(app_.trace, c.trace);
    app_.Engine().Seconds(1);
    EXPECT_FALSE(IsOpen("MordaneRateUsWindow"));
    // The entries that follow the thanks also land in this time, before the next case clears the
    // trace.
    app_.Engine().Seconds(10);  // any thank-you window runs out
  }
}

TEST_F(RateUsWindowsTest, AHighRatingThanksThePlayerAndAsksForTheReviewOnlyOnceTheThanksHaveGone) {
  auto& window = OpenRateUs();
  app_.trace.clear();
  app_.Press(window, "Panel/Stars/Star5");
  app_.Engine().Frames(2);
  ASSERT_TRUE(IsOpen("ThankYouWindow"));
  app_.Engine().Seconds(1);
  // After a second the thanks are still up, so neither GameRated nor RequestReview may be there
  // yet.
  EXPECT_THAT(app_.trace, ElementsAre("PreloadReview", "RateUsWindowHighRatingPressed"));
  app_.Engine().Seconds(8);
  EXPECT_FALSE(IsOpen("ThankYouWindow"));
  EXPECT_FALSE(IsOpen("MordaneRateUsWindow"));
  EXPECT_THAT(app_.trace, ElementsAre("PreloadReview", "RateUsWindowHighRatingPressed", "RateUsThankYouEnded",
                                      "GameRated", "RequestReview"));
}

TEST_F(RateUsWindowsTest, ALowRatingOpensTheFeedbackFormForTheCurrentLevelWithoutRatingTheGame) {
  // Bound before the window opens, because the window takes its opener at injection.
  app_.Container().Bind<IRateUsFeedbackOpener>().FromInstance(std::make_shared<TracingFeedbackOpener>(app_.trace));
  auto& window = OpenRateUs();
  app_.trace.clear();
  app_.Press(window, "Panel/Stars/Star2");
  app_.Engine().Seconds(5);
  // The match is exact: neither GameRated nor RateUsFeedbackCancelled may appear, as the outcome
  // is now left to the form.
  EXPECT_THAT(app_.trace, ElementsAre("RateUsWindowLowRatingPressed", "Feedback 7"));
  EXPECT_FALSE(IsOpen("ThankYouWindow"));
}

TEST_F(RateUsWindowsTest, TheThankYouPopupPlaysAfterTheFrameAndItsHeartsFlyOutAndGo) {
  auto& window = app_.Open<ThankYouWindow>(UiRootType::Local);
  engine::Transform* popup = window.GetTransform().Find("Frame/Popup");
  engine::Transform* hearts = window.GetTransform().Find("Frame/Popup/Hearts");
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
  app_.Engine().Seconds(0.3);
  EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
  // Children present before the burst. A higher count means hearts in flight, and the same count
  // again means that they have gone.
  const int points = hearts->ChildCount();
  app_.Engine().Seconds(0.4);
  EXPECT_GT(hearts->ChildCount(), points);  // the burst has begun
  app_.Engine().Seconds(1.3);
  ASSERT_NE(app_.Windows().FindWindow<ThankYouWindow>(), nullptr);
  EXPECT_EQ(hearts->ChildCount(), points);  // each heart went after its flight
  EXPECT_TRUE(app_.trace.empty());
  app_.Engine().Seconds(3);
  EXPECT_THAT(app_.trace, ElementsAre("RateUsThankYouEnded"));
  EXPECT_FALSE(IsOpen("ThankYouWindow"));
}

TEST(HeartEndPointTest, AHeartFliesOutAlongItsSpawnPointAndOneAtTheCentreStays) {
  // The vector (3, 4, 0) has length 5, so its direction is (0.6, 0.8) and a distance of 100 ends
  // at (60, 80).
  const engine::Vector3 out = HeartEndPoint({3, 4, 0}, 100);
  EXPECT_FLOAT_EQ(out.x, 60);
  EXPECT_FLOAT_EQ(out.y, 80);
  // This close to the centre the point counts as having no direction: scaled as above it would
  // land 100 away, but the result must be 0.
  const engine::Vector3 centre = HeartEndPoint({0.000005f, 0, 0}, 100);
  EXPECT_FLOAT_EQ(centre.Magnitude(), 0);
}

TEST(HeartRotationTest, TheTiltComesFromEitherRange) {
  // The fixed seed makes the draws the same in each run.
  engine::Random random(11);
  int first = 0;
  for (int i = 0; i < 200; ++i) {
    const float angle = HeartRotation({-40, -10}, {10, 40}, random);
    ASSERT_TRUE((angle >= -40 && angle <= -10) || (angle >= 10 && angle <= 40)) << angle;
    if (angle < 0) ++first;
  }
  // Of 200 draws about 100 should fall in the negative range. The wide bounds of 50 and 150 catch
  // a choice that strongly favours one side without relying on the exact sequence.
  EXPECT_GT(first, 50);
  EXPECT_LT(first, 150);
}

}  // namespace
}  // namespace Game
