#pragma once

#include <memory>
#include <optional>

#include "engine/di/Injection.h"
#include "engine/objects/Routine.h"
#include "engine/render/ScreenCapture.h"
#include "framework/Scripts/Utils/IRoutineProvider.h"
#include "framework/Shared/Reporting/DatabaseReporter.h"
#include "framework/Shared/Reporting/ILogProvider.h"
#include "framework/Shared/Reporting/ISaveProvider.h"

namespace VelloricGames::Reporting {

// Bug reports under "reports": the description, the device, the level, the save file, the recent log text
// and the screen as it was when MakeScreenshot was called. The logs are read on the main thread; the save
// file, the JPEG and the record's text are made on the worker pool.
class BugReporter final : public DatabaseReporter<BugReportData> {
 public:
  static constexpr int JpegQuality = 75;

  using Inject = engine::Constructor<std::shared_ptr<Corvath::Device::ResettableDeviceId>,
                                     std::shared_ptr<platform::RealtimeDatabase>, std::shared_ptr<ISaveProvider>,
                                     std::shared_ptr<ILogProvider>, std::shared_ptr<Corvath::Utils::IRoutineProvider>,
                                     std::shared_ptr<engine::ScreenCapture>>;
  BugReporter(std::shared_ptr<Corvath::Device::ResettableDeviceId> deviceId,
              std::shared_ptr<platform::RealtimeDatabase> database, std::shared_ptr<ISaveProvider> saves,
              std::shared_ptr<ILogProvider> logs, std::shared_ptr<Corvath::Utils::IRoutineProvider> routines,
              std::shared_ptr<engine::ScreenCapture> capture, DeviceDescription device = DeviceDescription::OfThisDevice());
  ~BugReporter() override;

  std::string DbPath() const override { return "reports"; }
  // Stops the capture (if one was started) and releases the thumbnail.
  void Reset() override;

  // Captures the screen at the end of this frame; "Recording frame" is logged then, the thumbnail
  // replaced, and OnScreenshotTaken and OnReportReadyToSend raised.
  void MakeScreenshot();
  const std::shared_ptr<const engine::RgbImage>& Thumbnail() const { return thumbnail_; }

  Event<std::shared_ptr<const engine::RgbImage>> OnScreenshotTaken;

 protected:
  engine::Task<BugReportData> CreateReportData(std::string description) override;

 private:
  engine::Routine RecordFrame();
  void StopCapture();

  std::shared_ptr<ISaveProvider> saves_;
  std::shared_ptr<ILogProvider> logs_;
  std::shared_ptr<Corvath::Utils::IRoutineProvider> routines_;
  std::shared_ptr<engine::ScreenCapture> capture_;
  std::shared_ptr<const engine::RgbImage> thumbnail_;
  std::optional<engine::RoutineHandle> routine_;
  std::optional<engine::ScreenCapture::RequestId> request_;
};

// Feedback messages under "feedbacks": the six common fields only.
class FeedbackReporter final : public DatabaseReporter<FeedbackReportData> {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Device::ResettableDeviceId>,
                                     std::shared_ptr<platform::RealtimeDatabase>>;
  FeedbackReporter(std::shared_ptr<Corvath::Device::ResettableDeviceId> deviceId,
                   std::shared_ptr<platform::RealtimeDatabase> database,
                   DeviceDescription device = DeviceDescription::OfThisDevice())
      : DatabaseReporter(std::move(deviceId), std::move(database), std::move(device)) {}

  std::string DbPath() const override { return "feedbacks"; }
  // Stores the level and is ready at once.
  void Create(int level) override;
  void Reset() override {}

 protected:
  engine::Task<FeedbackReportData> CreateReportData(std::string description) override;
};

}  // namespace VelloricGames::Reporting
