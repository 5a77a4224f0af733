/*
 * Links the configuration cache, the meta data parser and the analytics wrapper to report applied
 * A/B test values. The public method asks MetaOf for the meta data and decides from it whether to
 * send.
 */
#pragma once

#include <memory>

#include "framework/configs/AnalyticsWrapper.h"
#include "framework/configs/ConfigCache.h"
#include "framework/configs/IConfigAnalyticsRouter.h"
#include "framework/configs/MetaExtractor.h"

namespace Corvath::Configs {

// Sends "ab_test_config_applied" for every applied value whose meta data names an A/B test.
class ConfigAnalyticsRouter final : public IConfigAnalyticsRouter {
 public:
  static constexpr const char* AbTestEvent = "ab_test_config_applied";

  ConfigAnalyticsRouter(std::shared_ptr<const IMetaExtractor> metaExtractor, std::shared_ptr<IConfigCache> configCache,
                        std::shared_ptr<IAnalyticsWrapper> analyticsWrapper)
      : metaExtractor_(std::move(metaExtractor)),
        configCache_(std::move(configCache)),
        analyticsWrapper_(std::move(analyticsWrapper)) {}

  void SendEventAboutAppliedConfig(std::string_view key, bool useMultiConfig, std::string_view config) override;

 private:
  // Empty only when the cache has no entry and the text cannot be parsed.
  std::optional<ConfigMeta> MetaOf(std::string_view key, bool useMultiConfig, std::string_view config);

  std::shared_ptr<const IMetaExtractor> metaExtractor_;
  // Not const, because GetConfig may fetch and store a key.
  std::shared_ptr<IConfigCache> configCache_;
  std::shared_ptr<IAnalyticsWrapper> analyticsWrapper_;
};

}  // namespace Corvath::Configs
