// The main thread's share of one sort level's "LevelEnded" (17 parameters) reported through the facade to the
// three platforms over the desktop stand-ins: the routing, the conversions, the record lines and the debug
// log's line. The records reach the disk from the worker pool, outside this share.

#include <benchmark/benchmark.h>

#include "engine/async/testing/FrameDriver.h"
#include "engine/core/Log.h"
#include "engine/io/AsyncFileWriter.h"
#include "engine/io/testing/TempDir.h"
#include "engine/prefs/PreferencesStore.h"
#include "framework/analytics.attribution/AppsFlyerPlatform.h"
#include "framework/analytics.debuglog/DebugLogAnalyticsPlatform.h"
#include "framework/analytics.service/FirebaseAnalyticsPlatform.h"
#include "framework/analytics/Analytics.h"
#include "platform/analytics/AnalyticsServiceStandIn.h"
#include "platform/analytics/AttributionStandIn.h"

namespace {

using namespace Corvath::Analytics;

ParameterMap SortLevelEnded() {
  return Parameters::Value()
      .Add("level", 14)
      .Add("overallPassedLevels", 26)
      .Add("mode", EnumName{"Sort"})
      .Add("totalPlayTime", 1275.5)
      .Add("playTime", 48.25)
      .Add("result", "Win")
      .Add("undo", 2)
      .Add("additionalBottleUsed", 0.0)
      .Add("adBottleUsed", 1.0)
      .Add("attempt", 1)
      .Add("steps", 37)
      .Add("multiBlockEnabled", true)
      .Add("hasLimitedMoves", -1)
      .Add("hasLimitedTime", 90)
      .Add("hasHidden", false)
      .Add("isApplicationQuit", false)
      .Add("isSwitchToHome", false)
      .Build();
}

void BM_LevelEndedMainThreadShare(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);  // the debug log's lines would flood the console
  engine::testing::TempDir folder;
  engine::testing::FrameDriver frames;
  engine::AsyncFileWriter writer;
  engine::PreferencesStore preferences(folder / "prefs.json", writer);
  const auto log = [&](std::string_view name) {
    return std::make_shared<platform::analytics::AnalyticsCallLog>(folder / name,
                                                                   platform::analytics::AnalyticsRecordSettings{});
  };
  auto attribution = std::make_shared<platform::analytics::AttributionStandIn>(
      log("attribution.jsonl"), preferences, platform::analytics::AttributionStandInSettings{});
  auto service = std::make_shared<platform::analytics::AnalyticsServiceStandIn>(log("service.jsonl"), preferences);
  Analytics analytics({std::make_shared<AppsFlyerPlatform>(attribution),
                       std::make_shared<FirebaseAnalyticsPlatform>(service),
                       std::make_shared<DebugLogAnalyticsPlatform>()});
  const ParameterMap parameters = SortLevelEnded();
  int sinceDrain = 0;
  for (auto _ : state) {
    analytics.TrackGameEvent("LevelEnded", parameters);
    if (++sinceDrain == 1000) {
      // A level ends far less often than this: let the pool catch up outside the measured share.
      state.PauseTiming();
      frames.Runtime().Pool().WaitUntilIdle(std::chrono::seconds(30));
      sinceDrain = 0;
      state.ResumeTiming();
    }
  }
  frames.Runtime().Pool().WaitUntilIdle(std::chrono::seconds(30));
  engine::Log::SetConsoleLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_LevelEndedMainThreadShare)->Unit(benchmark::kMicrosecond);

// Parts of that share: one record line of 17 parameters, and the debug log's text of the event.
void BM_LevelEndedRecordLine(benchmark::State& state) {
  using platform::analytics::AnalyticsCallLog;
  const platform::analytics::RecordedCall call{
      "logEvent", "LevelEnded",
      std::vector<platform::analytics::RecordedParameter>(17, {"overallPassedLevels", "long", 3})};
  for (auto _ : state)
    benchmark::DoNotOptimize(AnalyticsCallLog::FormatLine(call, platform::analytics::UtcTimestamp()));
}
BENCHMARK(BM_LevelEndedRecordLine)->Unit(benchmark::kMicrosecond);

void BM_LevelEndedDebugLogText(benchmark::State& state) {
  const ParameterMap parameters = SortLevelEnded();
  for (auto _ : state) benchmark::DoNotOptimize(DebugLogAnalyticsPlatform::EventText("LevelEnded", parameters));
}
BENCHMARK(BM_LevelEndedDebugLogText)->Unit(benchmark::kMicrosecond);

}  // namespace
