/*
 * Runs the start sequence against the analytics service client and records success in the shared
 * state, which turns later runs into a single log line.
 */
#include "framework/analytics.service/InitializeFirebaseAnalyticsCommand.h"

#include "engine/core/Failures.h"
#include "engine/core/Log.h"
#include "framework/Scripts/Modules/BuildConfiguration.h"

namespace Corvath::Analytics {

engine::Task<void> InitializeFirebaseAnalyticsCommand::Execute() {
  if (state_->IsInitialized()) {
    engine::Log::Info("[FirebaseAnalyticsPlatform] Is already initialized.");
    co_return;
  }
  try {
    client_->SetUserId(deviceId_->Value());
    client_->SetUserProperty("build_is_debug", Core::IsDevelopmentBuild() ? "True" : "False");
    client_->LogEvent("app_open");
    // Set only after the three client calls return, so a throw from any of them leaves the next
    // run to repeat the sequence.
    state_->SetInitialized();
    engine::Log::Info("[FirebaseAnalyticsPlatform] Initialized.");
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("<color=red>[FirebaseAnalyticsPlatform] Initialization failed. Error: ") +
                       error.what() + "</color>");
    engine::Log::Error(engine::Failures::Describe(std::current_exception()));
  }
}

}  // namespace Corvath::Analytics
