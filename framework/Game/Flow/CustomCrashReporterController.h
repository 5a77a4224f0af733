#pragma once

#include <memory>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "framework/Scripts/Utils/IApplicationEventsTracker.h"
#include "platform/crashreporting/CrashReporter.h"

namespace Game::Flow {

// Turns the crash reporter's exception capture off when the application quits, so that failures of the
// teardown are not reported as crashes.
class CustomCrashReporterController final : public engine::IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Utils::IApplicationEventsTracker>,
                                     std::shared_ptr<platform::ICrashReporter>>;
  CustomCrashReporterController(std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> events,
                                std::shared_ptr<platform::ICrashReporter> reporter)
      : events_(std::move(events)), reporter_(std::move(reporter)) {}

  void Initialize() override;
  void Dispose() override;

 private:
  std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> events_;
  std::shared_ptr<platform::ICrashReporter> reporter_;
  Corvath::Utils::IApplicationEventsTracker::SubscriptionId subscription_ = 0;
};

}  // namespace Game::Flow
