#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/analytics/IAnalyticsPlatform.h"

namespace Corvath::Analytics {

// The facade: hands every event to the connected platforms whose tags match it. A platform that fails is
// logged and skipped for that event only.
class Analytics final : public IAnalytics, public engine::IInitializable {
 public:
  static constexpr std::string_view DebugLogTag = "DebugLog";

  using Inject = engine::Constructor<std::vector<std::shared_ptr<IAnalyticsPlatform>>>;
  explicit Analytics(std::vector<std::shared_ptr<IAnalyticsPlatform>> platforms) : platforms_(std::move(platforms)) {}

  // On a test-lab device the platforms are let go: every event then only warns.
  void Initialize() override;

  void TrackGameEvent(std::string_view eventName) override;
  void TrackGameEvent(std::string_view eventName, std::string_view paramName, std::int32_t param) override;
  void TrackGameEvent(std::string_view eventName, std::string_view paramName, std::string_view param) override;
  void TrackGameEvent(std::string_view eventName, const ParameterMap& parameters) override;
  void TrackBusinessEvent(const BusinessEvent& event) override;

  void TrackGameEventWithTag(std::string_view tag, std::string_view eventName) override;
  void TrackGameEventWithTag(std::string_view tag, std::string_view eventName, std::string_view paramName,
                             std::int32_t param) override;
  void TrackGameEventWithTag(std::string_view tag, std::string_view eventName, std::string_view paramName,
                             std::string_view param) override;
  void TrackGameEventWithTag(std::string_view tag, std::string_view eventName, const ParameterMap& parameters) override;
  void TrackBusinessEventWithTag(std::string_view tag, const BusinessEvent& event) override;

  const std::vector<std::shared_ptr<IAnalyticsPlatform>>& Platforms() const { return platforms_; }

  // Whether a platform with these tags takes an event with this tag.
  static bool ShouldSend(const std::vector<std::string>& platformTags, std::string_view tag);

 private:
  void ForPlatforms(const std::function<void(IAnalyticsPlatform&)>& action, std::string_view tag);

  std::vector<std::shared_ptr<IAnalyticsPlatform>> platforms_;
};

}  // namespace Corvath::Analytics
