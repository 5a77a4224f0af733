/*
 * Gathers the contents of a bug report, while a feedback report carries its header alone.
 * MakeScreenshot starts a routine that waits for the end-of-frame image, stores it and raises the
 * ready event. CreateReportData later takes that image, reads the logs and moves to the thread
 * pool for the save and the JPEG. A provider that throws a standard exception leaves its error
 * text in the report, but a missing screenshot fails the whole report.
 */
#include "framework/Shared/Reporting/BugReporter.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/render/ImageCodec.h"

namespace VelloricGames::Reporting {
namespace {

// The UTF-8 bytes of the fallback text: "<text> <kind>: <message>" (this system keeps no stack traces).
engine::Bytes FallbackText(std::string_view text, const std::exception& failure) {
  const std::string line = std::string(text) + " " + engine::DemangledName(typeid(failure)) + ": " + failure.what();
  return engine::Bytes(line.begin(), line.end());
}

// Only failures derived from std::exception turn into text; anything else passes on to the caller.
template <class Read>
engine::Bytes ReadOrFallback(Read read, std::string_view fallback) {
  try {
    return read();
  } catch (const std::exception& failure) {
    return FallbackText(fallback, failure);
  }
}

}  // namespace

BugReporter::BugReporter(std::shared_ptr<Corvath::Device::ResettableDeviceId> deviceId,
                         std::shared_ptr<platform::RealtimeDatabase> database, std::shared_ptr<ISaveProvider> saves,
                         std::shared_ptr<ILogProvider> logs, std::shared_ptr<Corvath::Utils::IRoutineProvider> routines,
                         std::shared_ptr<engine::ScreenCapture> capture, DeviceDescription device)
    : DatabaseReporter(std::move(deviceId), std::move(database), std::move(device)),
      saves_(std::move(saves)),
      logs_(std::move(logs)),
      routines_(std::move(routines)),
      capture_(std::move(capture)) {}

BugReporter::~BugReporter() {
  if (request_) capture_->Cancel(*request_);
}

void BugReporter::MakeScreenshot() { routine_ = routines_->StartRoutine(RecordFrame()); }

engine::Routine BugReporter::RecordFrame() {
  thumbnail_.reset();
  // The callback shares this slot and does not touch the reporter, so the slot lives as long as
  // either side needs it.
  auto captured = std::make_shared<std::shared_ptr<const engine::RgbImage>>();
  request_ = capture_->RequestEndOfFrame([captured](std::shared_ptr<const engine::RgbImage> image) {
    engine::Log::Info("Recording frame");
    *captured = std::move(image);
  });
  engine::WaitUntil done{[captured] { return *captured != nullptr; }};
  co_yield done;
  // The id is dropped once the image is here, so that neither Reset nor the destructor cancels a
  // finished request.
  request_.reset();
  // Stored before the events, so a listener that calls Thumbnail sees the new image.
  thumbnail_ = *captured;
  OnScreenshotTaken.Invoke(thumbnail_);
  OnReportReadyToSend.Invoke();
}

void BugReporter::StopCapture() {
  // Both halves are stopped: the routine that waits and the request that would fill its slot.
  // Either may be absent, so this can be called at any time.
  if (routine_) routines_->StopRoutine(*routine_);
  routine_.reset();
  if (request_) capture_->Cancel(*request_);
  request_.reset();
}

void BugReporter::Reset() {
  StopCapture();
  thumbnail_.reset();
}

engine::Task<BugReportData> BugReporter::CreateReportData(std::string description) {
  BugReportData data = Header<BugReportData>(description);
  data.Logs = ReadOrFallback([this] { return logs_->GetLogs(); }, "Trouble with log provider");
  // The copy is taken before leaving the main thread, so a Reset during the pool work cannot
  // release the image being encoded.
  const std::shared_ptr<const engine::RgbImage> thumbnail = thumbnail_;
  // The save is read from the disk and the screen encoded away from the main thread.
  co_await engine::ToThreadPool();
  data.Save = ReadOrFallback([this] { return saves_->GetSave(); }, "Trouble with save provider");
  if (thumbnail == nullptr) throw std::runtime_error("there is no screenshot to send");
  data.Screenshot = engine::ImageCodec::EncodeJpeg(thumbnail->ToFrameBuffer(), JpegQuality);
  co_return data;
}

void FeedbackReporter::Create(int level) {
  DatabaseReporter::Create(level);
  OnReportReadyToSend.Invoke();
}

engine::Task<FeedbackReportData> FeedbackReporter::CreateReportData(std::string description) {
  co_return Header<FeedbackReportData>(description);
}

}  // namespace VelloricGames::Reporting
