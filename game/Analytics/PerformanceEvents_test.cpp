// Frame-time sampling in the game scenes and its "FPS" event.
#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "framework/Scripts/Context/testing/TestApp.h"
#include "framework/analytics/testing/RecordingAnalytics.h"
#include "game/Analytics/FPSCounter.h"
#include "game/Analytics/PerformanceEventsRouter.h"
#include "game/Analytics/PerformanceSceneComponents.h"

namespace Game {
namespace {

using Corvath::Analytics::ParameterValue;

// Lists the statistics in the order of the expected values below, so that they can be compared by
// index.
std::vector<float> StatisticsOf(const FPSAnalyzed& a) {
  return {a.AvgFrameLenght, a.MaxFrameLenght, a.MedianFrameLenght, a.PercentileFrameLenght80,
          a.PercentileFrameLenght95};
}

TEST(FrameTimeSampleTest, AFullSampleGivesItsMeanMaximumMedianAndPercentilesInMillisecondsOnTheNextFrame) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, float>> runs;  // frames and their seconds, in recording order
    std::vector<float> expected;              // mean, max, median, 80th, 95th
  };
  // In the slow tail the mean is (60 × 50 + 1140 × 10) / 1200 = 12. Counted from zero, rank 1140
  // is the first of the 50 ms frames, so the 95th percentile is 50 while the 80th is still 10. The
  // single spike lifts the mean to 20.4 and sets the maximum, but leaves the percentiles at 20.
  const std::vector<Case> cases{
      {"even frames", {{1200, 0.016f}}, {16, 16, 16, 16, 16}},
      // The ranks are 600, 960 and 1140 of the sorted sample, whatever order the frames came in.
      {"slow tail", {{60, 0.050f}, {1140, 0.010f}}, {12, 50, 10, 10, 50}},
      {"one spike", {{1199, 0.020f}, {1, 0.500f}}, {20.4f, 500, 20, 20, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrameTimeSample sample;
    for (const auto& [frames, seconds] : c.runs) {
      // Each case has 1200 frames in all, and not even the last of them may give a result.
      for (int i = 0; i < frames; ++i) ASSERT_FALSE(sample.Record(seconds).has_value());
    }
    // Frame 1201 brings the result but is not part of it. Counted in, its 1 ms would pull the mean
    // of the even case down to about 15.988, outside the tolerance.
    const std::optional<FPSAnalyzed> analyzed = sample.Record(0.001f);
    ASSERT_TRUE(analyzed.has_value());
    const std::vector<float> statistics = StatisticsOf(*analyzed);
    for (std::size_t i = 0; i < statistics.size(); ++i) EXPECT_NEAR(statistics[i], c.expected[i], 1e-3) << i;
    // The frame that closed the sample opens the next one.
    EXPECT_EQ(sample.RecordedFrames(), 1);
  }
}

TEST(FrameTimeSampleTest, TheNextSampleStartsEmptyAndIsReportedAfterAnotherFullSample) {
  FrameTimeSample sample;
  // Fills the first sample exactly, so its report is still to come when the loop below starts.
  for (int i = 0; i < 1200; ++i) (void)sample.Record(0.100f);
  int reports = 0;
  std::optional<FPSAnalyzed> second;
  // The first fast frame closes the slow sample and the 1201st closes the fast one, which makes
  // two reports. The remaining frames fill a third sample, but no further frame comes to report
  // it.
  for (int i = 0; i < 2400; ++i) {
    if (auto analyzed = sample.Record(0.010f)) {
      ++reports;
      second = analyzed;
    }
  }
  EXPECT_EQ(reports, 2);
  ASSERT_TRUE(second.has_value());
  EXPECT_NEAR(second->MaxFrameLenght, 10, 1e-3);  // nothing of the slow first sample is left
}

// Runs the counter in a started test app, so that frames come from the engine loop and reports
// arrive through the signal bus.
class FPSCounterTest : public ::testing::Test {
 protected:
  FPSCounterTest() {
    app_.Start();
    signals_ = app_.Container().Resolve<engine::SignalBus>();
    // Declared by hand before the subscription on the next line.
    signals_->DeclareSignal<FPSAnalyzed>();
    analyzed_ = signals_->Subscribe<FPSAnalyzed>([this](const FPSAnalyzed& a) { reports_.push_back(a); });
    app_.Engine().Frame();  // the engine's first frame has no duration
  }
  void Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) {
      // The clock moves before the step, so the step sees a frame of that length.
      app_.Engine().Clock().Advance(seconds);
      app_.Engine().Get().Step();
    }
  }

  Corvath::Core::testing::TestApp app_;
  std::shared_ptr<engine::SignalBus> signals_;
  engine::Subscription analyzed_;
  std::vector<FPSAnalyzed> reports_;
};

TEST_F(FPSCounterTest, TheGameScenesCounterSamplesRealFrameTimeAndReportsOnTheFrameAfterTheSample) {
  engine::GameObject& scene = engine::GameObject::Create("GameVantrel");
  PerformanceSceneComponents().AddTo(scene);
  // With scaled time a 16 ms frame would count as 4 ms, and the check for 16 below would fail.
  engine::Time::SetTimeScale(0.25f);  // a slowed game does not slow the frames
  Frames(1200, 0.016);
  EXPECT_TRUE(reports_.empty());
  Frames(1, 0.016);
  ASSERT_EQ(reports_.size(), 1u);
  for (float value : StatisticsOf(reports_[0])) EXPECT_NEAR(value, 16, 1e-3);
  // The scale is set through a static call, not on this test's app, so it is put back for the
  // tests that follow.
  engine::Time::SetTimeScale(1);
}

TEST_F(FPSCounterTest, ACounterGoneBeforeItsSampleIsFullReportsNothing) {
  engine::GameObject& scene = engine::GameObject::Create("GameMordane");
  PerformanceSceneComponents().AddTo(scene);
  Frames(1000, 0.016);
  // 1000 frames before this and 400 after make 1400, enough for a report if the counter had
  // outlived its scene.
  engine::Destroy(scene);
  Frames(400, 0.016);
  EXPECT_TRUE(reports_.empty());
}

TEST(PerformanceEventsRouterTest, ASampleIsReportedAsFPSWithItsFiveRealsUnderTheirKeys) {
  auto signals = std::make_shared<engine::SignalBus>();
  signals->DeclareSignal<FPSAnalyzed>();
  auto analytics = std::make_shared<Corvath::Analytics::testing::RecordingAnalytics>();
  PerformanceEventsRouter router(analytics, signals);
  router.Initialize();
  // Five different numbers, so two fields swapped under each other's keys would be noticed.
  signals->Fire(FPSAnalyzed{12, 50, 10, 11, 49});
  ASSERT_EQ(analytics->Events().size(), 1u);
  const auto& event = analytics->Events()[0];
  EXPECT_EQ(event.Tag, "firebase");
  EXPECT_EQ(event.Name, "FPS");
  std::vector<std::pair<std::string, ParameterValue>> parameters(event.Parameters.begin(), event.Parameters.end());
  const std::vector<std::pair<std::string, ParameterValue>> expected{{"avgFrameLength", 12.0f},
                                                                     {"maxFrameLenght", 50.0f},
                                                                     {"medFrameLenght", 10.0f},
                                                                     {"percentile_80", 11.0f},
                                                                     {"percentile_95", 49.0f}};
  EXPECT_EQ(parameters, expected);
}

}  // namespace
}  // namespace Game
