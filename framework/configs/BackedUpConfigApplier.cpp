/*
 * Runs a config action on the primary source's text and repeats it with the secondary's when that
 * fails. Both public methods go through Attempt, which reads, applies and then reports.
 */
#include "framework/configs/BackedUpConfigApplier.h"

#include <exception>

#include "engine/core/Log.h"
#include "framework/configs/ConfigErrors.h"

namespace Corvath::Configs {
namespace {

std::string AttemptFailure(std::string_view which, std::string_view key, bool useMultiConfig) {
  // Reads the exception in flight, so this may be called only from inside a catch block.
  return "Exception while applying " + std::string(which) + " config values for key " + std::string(key) +
         ", mc: " + (useMultiConfig ? "True" : "False") + ":\r\n" + DescribeFailure(std::current_exception());
}

}  // namespace

void BackedUpConfigApplier::Attempt(IConfigProvider& source, std::string_view key, const Action& action,
                                    bool useMultiConfig) {
  const std::string text = useMultiConfig ? source.GetMultiConfigOf(key) : source.GetConfigOf(key);
  action(text);
  // Reported only after the action has succeeded. If the report throws, the attempt counts as
  // failed, so the action can run a second time with the secondary text.
  if (analyticsRouter_) analyticsRouter_->SendEventAboutAppliedConfig(key, useMultiConfig, text);
}

void BackedUpConfigApplier::ApplyConfigOf(std::string_view key, const Action& action, bool useMultiConfig) {
  try {
    Attempt(*primary_, key, action, useMultiConfig);
    return;
  } catch (...) {
    engine::Log::Error(AttemptFailure("primary", key, useMultiConfig));
  }
  try {
    Attempt(*secondary_, key, action, useMultiConfig);
  } catch (...) {
    engine::Log::Error(AttemptFailure("secondary (!!!)", key, useMultiConfig));
    // A bare throw passes on the same exception object, with its type intact.
    throw;
  }
}

void BackedUpConfigApplier::ApplySecondaryInstead(std::string_view key, const Action& action, bool useMultiConfig) {
  primary_->Forget(key);
  try {
    Attempt(*secondary_, key, action, useMultiConfig);
  } catch (...) {
    engine::Log::Error(AttemptFailure("secondary (!!!)", key, useMultiConfig));
    throw;
  }
}

}  // namespace Corvath::Configs
