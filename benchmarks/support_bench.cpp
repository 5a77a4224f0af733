// The support reports' costs at the phone's size: the end-of-frame capture of a 1080 x 1920 frame into an
// RGB image, the main thread's share of a bug record (the read-out of a 50,000-character log), and the share
// the worker pool takes (the JPEG of the screen and the record's text with a 1 MiB save).

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/ScreenCapture.h"
#include "framework/Shared/Reporting/LogProvider.h"
#include "framework/Shared/Reporting/ReportData.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// A frame with some variety, so that the JPEG has edges to encode.
engine::FrameBuffer ScreenFrame() {
  engine::FrameBuffer frame(kWidth, kHeight, {240, 230, 220, 255});
  for (int y = 0; y < kHeight; y += 40) {
    frame.Clear(engine::Color{0.2f, 0.5f, 0.8f, 1.0f}, engine::PixelBounds{0, y, kWidth, y + 12});
  }
  return frame;
}

void BM_EndOfFrameCapture(benchmark::State& state) {
  const engine::FrameBuffer frame = ScreenFrame();
  engine::ScreenCapture capture([&]() -> const engine::FrameBuffer& { return frame; }, [](engine::Sprite) {});
  for (auto _ : state) {
    std::shared_ptr<const engine::RgbImage> image;
    capture.RequestEndOfFrame([&](std::shared_ptr<const engine::RgbImage> taken) { image = std::move(taken); });
    capture.ServeRequests();
    benchmark::DoNotOptimize(image);
  }
}
BENCHMARK(BM_EndOfFrameCapture)->Unit(benchmark::kMillisecond);

// What the main thread does for a bug record: the logs' read-out (cut, echo, ASCII) and the record's head.
void BM_BugRecordMainThreadShare(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);  // the echo would flood the console
  VelloricGames::Reporting::LogProvider logs;
  for (int i = 0; logs.Text().size() < VelloricGames::Reporting::LogProvider::MaxLogLength; ++i) {
    logs.AddLog("Loading level " + std::to_string(i) + " with id: Sort_0001, area: SortArea_Default", "",
                VelloricGames::Reporting::LogType::Log);
  }
  for (auto _ : state) {
    VelloricGames::Reporting::BugReportData data;
    data.Description = "It froze after the third pour";
    data.Logs = logs.GetLogs();
    benchmark::DoNotOptimize(data);
  }
  engine::Log::SetConsoleLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_BugRecordMainThreadShare)->Unit(benchmark::kMillisecond);

// The pool's share: the JPEG at 75, then the record's JSON text with a 1 MiB save and 50,000 bytes of logs.
void BM_BugRecordPoolShare(benchmark::State& state) {
  const auto image = std::make_shared<const engine::RgbImage>(engine::RgbImage::From(ScreenFrame()));
  VelloricGames::Reporting::BugReportData data;
  data.Description = "It froze after the third pour";
  data.Save = engine::Bytes(1024 * 1024, 0x5a);
  data.Logs = engine::Bytes(50000, 'L');
  for (auto _ : state) {
    data.Screenshot = engine::ImageCodec::EncodeJpeg(image->ToFrameBuffer(), 75);
    std::string json = VelloricGames::Reporting::ToJson(data);
    benchmark::DoNotOptimize(json);
  }
}
BENCHMARK(BM_BugRecordPoolShare)->Unit(benchmark::kMillisecond);

}  // namespace
