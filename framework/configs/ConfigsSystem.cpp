/*
 * Builds the whole configuration object graph in the constructor and hands it out. Values come
 * from a primary source, either the cache or the remote fetcher, with the local fetcher as backup;
 * the filler writes them into the objects made from the registry. BindInto and StartupParts share
 * the same instances, so what the start-up fills is what the container's users see. Initialize is
 * a separate step that the constructor does not run.
 */
#include "framework/configs/ConfigsSystem.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/configs/ConfigsStorage.h"
#include "framework/configs/FetcherOrigin.h"
#include "framework/configs/Parser.h"

namespace Corvath::Configs {
namespace {

struct ChosenProviders {
  std::shared_ptr<IConfigServiceProvider> main;
  std::shared_ptr<IConfigServiceProvider> backup;
};

// The main provider is the first of the highest priority, the backup the first of the lowest.
ChosenProviders Choose(const std::vector<std::shared_ptr<IConfigServiceProvider>>& providers) {
  if (providers.empty()) {
    throw std::runtime_error(
        "No service providers for Corvath.Configs. There should be at lease Resource service provider.");
  }
  // Both roles start with the first provider, and the strict comparisons keep the earlier one on a
  // tie: priorities 1, 5, 5 give the second as main and the first as backup. A single provider
  // takes both roles.
  ChosenProviders chosen{providers.front(), providers.front()};
  for (const auto& provider : providers) {
    if (provider->Priority() > chosen.main->Priority()) chosen.main = provider;
    if (provider->Priority() < chosen.backup->Priority()) chosen.backup = provider;
  }
  engine::Log::Info("RC: Using " + chosen.main->Name() + " as main configs provider, " + chosen.backup->Name() +
                    " as backup.");
  return chosen;
}

}  // namespace

ConfigsSystem::ConfigsSystem(const Inputs& inputs) {
  const ChosenProviders providers = Choose(inputs.providers);
  // Both pointers are dereferenced further down, so null is refused before anything is built on
  // them.
  if (inputs.preferences == nullptr || inputs.registry == nullptr) {
    throw std::invalid_argument("the configuration system needs preferences and a registry");
  }
  cacheIoWorker_ = std::make_shared<CacheIoWorker>(inputs.cacheFile);
  metaExtractor_ = std::make_shared<MetaExtractor>();
  versionProvider_ = std::make_shared<VersionProvider>(inputs.applicationVersion, *inputs.preferences);
  localFetcher_ = std::make_shared<ConfigFetcher>(providers.backup->CreateWrapper());
  remoteFetcher_ = std::make_shared<ConfigFetcher>(providers.main->CreateWrapper());
  cache_ = std::make_shared<ConfigCache>(metaExtractor_, versionProvider_);
  // The cache is wired to the remote fetcher even when it is not the primary source, because the
  // refresh after start-up passes the service's keys through it before saving.
  cache_->SetProvider(remoteFetcher_);
  cacheSaver_ = std::make_shared<CacheSaver>(cache_, cacheIoWorker_);
  analyticsWrapper_ = inputs.analyticsWrapper;
  analyticsRouter_ = std::make_shared<ConfigAnalyticsRouter>(metaExtractor_, cache_, analyticsWrapper_);

  // With one provider in both roles the names are equal, so the cache is not put in front. Absent
  // settings have the same effect, and are tested before they are dereferenced.
  isCachePrimary_ = providers.main->Name() != providers.backup->Name() && inputs.cacheSettings &&
                    inputs.cacheSettings->IsCacheEnabled();
  std::shared_ptr<IConfigProvider> primary =
      isCachePrimary_ ? std::static_pointer_cast<IConfigProvider>(cache_) : remoteFetcher_;
  applier_ = std::make_shared<BackedUpConfigApplier>(primary, localFetcher_, analyticsRouter_);

  auto parser = std::make_shared<Parser>();
  // The filler factory and StartupParts must get this same instance; otherwise values parsed
  // during the fetching would not be found while filling.
  parsedAhead_ = std::make_shared<ParsedAheadConfigs>(localFetcher_, parser);
  auto fillerFactory = std::make_shared<ConfigPropertyFillerFactory>(applier_, parser, parsedAhead_);
  configTypeFiller_ = std::make_shared<ConfigTypeFiller>(fillerFactory, std::make_shared<PostProcessorsFactory>());
  configurableProvider_ = std::make_shared<ConfigurableProvider>();
  // The objects are created once, in registration order, and are still unfilled here.
  objects_ = ConfigsStorage(*inputs.registry).FindConfigs();
  for (const ConfigObject& object : objects_) configurableProvider_->AddObjectToConfigure(object);
}

void ConfigsSystem::BindInto(engine::DiContainer& container) const {
  container.Bind<CacheIoWorker>().FromInstance(cacheIoWorker_);
  container.Bind<IMetaExtractor>().FromInstance(metaExtractor_);
  container.Bind<IVersionProvider>().FromInstance(versionProvider_).NonLazy();
  container.Bind<ICacheSaver>().FromInstance(cacheSaver_);
  container.Bind<IConfigCache>().FromInstance(cache_).NonLazy();
  container.Bind<IConfigAnalyticsRouter>().FromInstance(analyticsRouter_);
  container.Bind<IAnalyticsWrapper>().FromInstance(analyticsWrapper_);
  // An unqualified IConfigProvider resolves to the packaged defaults, not to the primary source.
  // The two fetchers below share one interface and are told apart by id.
  container.Bind<IConfigProvider>().FromInstance(localFetcher_);
  container.Bind<IConfigFetcher>().WithId(FetcherId(FetcherOrigin::Remote)).FromInstance(remoteFetcher_);
  container.Bind<IConfigFetcher>().WithId(FetcherId(FetcherOrigin::Local)).FromInstance(localFetcher_);
  container.Bind<ConfigTypeFiller>().FromInstance(configTypeFiller_);
  container.Bind<IConfigurableProvider>().FromInstance(configurableProvider_);
  for (const ConfigObject& object : objects_) object.Description().bind(container, object.Instance());
}

void ConfigsSystem::Initialize() const {
  // The cache was constructed with the version provider, so the provider is initialised first.
  versionProvider_->Initialize();
  cache_->Initialize();
}

ConfigsStartup::Parts ConfigsSystem::StartupParts() const {
  // The values are matched to the fields of Parts by position. The two fetchers have the same
  // field type, so swapping them would still compile but exchange local and remote.
  return {localFetcher_, remoteFetcher_, cacheSaver_, cache_, configTypeFiller_, configurableProvider_, parsedAhead_};
}

}  // namespace Corvath::Configs
