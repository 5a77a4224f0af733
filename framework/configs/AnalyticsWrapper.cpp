/*
 * Sends an event to the service client when there is one and otherwise writes it to the log as a
 * single line.
 */
#include "framework/configs/AnalyticsWrapper.h"

#include "engine/core/Log.h"

namespace Corvath::Configs {

void AnalyticsWrapper::SendEvent(std::string_view eventName, const EventParameters& parameters) {
  // Calling an empty std::function throws, so a default-constructed wrapper is caught here before
  // the lookup.
  if (auto client = client_ ? client_() : nullptr) {
    std::vector<platform::analytics::ServiceParameter> texts;
    texts.reserve(parameters.size());
    for (const auto& [name, value] : parameters) texts.push_back({name, value});
    client->LogEvent(eventName, texts);
    return;
  }
  std::string line = "[Analytics] " + std::string(eventName);
  for (const auto& [name, value] : parameters) line += " " + name + "=" + value;
  engine::Log::Info(line);
}

}  // namespace Corvath::Configs
