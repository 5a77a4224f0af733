#include "framework/configs/AnalyticsWrapper.h"

#include "engine/core/Log.h"

namespace Corvath::Configs {

void AnalyticsWrapper::SendEvent(std::string_view eventName, const EventParameters& parameters) {
  std::string line = "[Analytics] " + std::string(eventName);
  for (const auto& [name, value] : parameters) line += " " + name + "=" + value;
  engine::Log::Info(line);
}

}  // namespace Corvath::Configs
