/*
 * For an applied value, finds its meta data, first through the cache and then by parsing the text,
 * and sends an event when that names an A/B test. Failures along this path are logged and end
 * without an event.
 */
#include "framework/configs/ConfigAnalyticsRouter.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/LogText.h"
#include "framework/configs/ConfigErrors.h"

namespace Corvath::Configs {

// The cache's entry tells the meta data of whichever source supplied the value; without one, the text's.
std::optional<ConfigMeta> ConfigAnalyticsRouter::MetaOf(std::string_view key, bool useMultiConfig,
                                                        std::string_view config) {
  // The entry's meta data wins over the text's. With ConfigCache behind the interface, a key not
  // cached yet is fetched here and may be stored.
  if (const std::optional<Config> cached = configCache_->GetConfig(key, useMultiConfig)) return cached->meta;
  try {
    return metaExtractor_->SplitConfig(config).meta;
  } catch (...) {
    engine::Log::Error("Failed to parse config for analytics: " + engine::LogText(config));
    LogFailure(std::current_exception());
    return std::nullopt;
  }
}

void ConfigAnalyticsRouter::SendEventAboutAppliedConfig(std::string_view key, bool useMultiConfig,
                                                        std::string_view config) {
  const std::optional<ConfigMeta> meta = MetaOf(key, useMultiConfig, config);
  if (!meta) {
    engine::Log::Error("Failed to get meta for config: " + std::string(key) + "\n" + std::string(config));
    return;
  }
  // An absent name and an empty one both mean the value belongs to no test.
  if (!meta->abTestName || meta->abTestName->empty()) return;
  analyticsWrapper_->SendEvent(AbTestEvent, {{"config_name", std::string(key)},
                                             {"ab_test_name", *meta->abTestName},
                                             {"variant", meta->abVariant.value_or("")}});
}

}  // namespace Corvath::Configs
