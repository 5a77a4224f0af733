#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/prefs/PreferencesStore.h"
#include "framework/configs/AnalyticsWrapper.h"
#include "framework/configs/AutoConfigurableRegistry.h"
#include "framework/configs/BackedUpConfigApplier.h"
#include "framework/configs/CacheSaver.h"
#include "framework/configs/CacheSettings.h"
#include "framework/configs/ConfigAnalyticsRouter.h"
#include "framework/configs/ConfigCache.h"
#include "framework/configs/ConfigFetcher.h"
#include "framework/configs/ConfigTypeFiller.h"
#include "framework/configs/ConfigsStartup.h"
#include "framework/configs/ConfigurableProvider.h"
#include "framework/configs/IConfigServiceWrapper.h"
#include "framework/configs/VersionProvider.h"

namespace Corvath::Configs {

// The configuration system's object graph, as the configuration module installs it: the fetchers of the
// main and backup service providers, the cache and its file, the filling machinery and one object of every
// registered configuration class.
class ConfigsSystem {
 public:
  struct Inputs {
    std::vector<std::shared_ptr<IConfigServiceProvider>> providers;
    // None: the cache settings asset is missing, and the cache is not the primary source.
    std::optional<CacheSettings> cacheSettings;
    std::filesystem::path cacheFile;
    engine::PreferencesStore* preferences = nullptr;
    std::string applicationVersion;
    const AutoConfigurableRegistry* registry = nullptr;
    std::shared_ptr<IAnalyticsWrapper> analyticsWrapper = std::make_shared<AnalyticsWrapper>();
  };

  // Throws when there is no provider.
  explicit ConfigsSystem(const Inputs& inputs);

  // Binds the services under their interfaces (the fetchers also as IConfigFetcher with the ids "Remote" and
  // "Local"), and every configuration object under its class. The version provider and the cache are
  // initialised by the container's InitializeAll.
  void BindInto(engine::DiContainer& container) const;
  // Without a container: what InitializeAll does for the version provider and the cache.
  void Initialize() const;

  ConfigsStartup::Parts StartupParts() const;

  const std::shared_ptr<ConfigFetcher>& LocalFetcher() const { return localFetcher_; }
  const std::shared_ptr<ConfigFetcher>& RemoteFetcher() const { return remoteFetcher_; }
  const std::shared_ptr<ConfigCache>& Cache() const { return cache_; }
  const std::shared_ptr<ConfigurableProvider>& Configurables() const { return configurableProvider_; }
  bool IsCachePrimary() const { return isCachePrimary_; }

 private:
  std::shared_ptr<CacheIoWorker> cacheIoWorker_;
  std::shared_ptr<MetaExtractor> metaExtractor_;
  std::shared_ptr<VersionProvider> versionProvider_;
  std::shared_ptr<ConfigFetcher> localFetcher_;
  std::shared_ptr<ConfigFetcher> remoteFetcher_;
  std::shared_ptr<ConfigCache> cache_;
  std::shared_ptr<CacheSaver> cacheSaver_;
  std::shared_ptr<IAnalyticsWrapper> analyticsWrapper_;
  std::shared_ptr<ConfigAnalyticsRouter> analyticsRouter_;
  std::shared_ptr<BackedUpConfigApplier> applier_;
  std::shared_ptr<ParsedAheadConfigs> parsedAhead_;
  std::shared_ptr<ConfigTypeFiller> configTypeFiller_;
  std::shared_ptr<ConfigurableProvider> configurableProvider_;
  std::vector<ConfigObject> objects_;
  bool isCachePrimary_ = false;
};

}  // namespace Corvath::Configs
