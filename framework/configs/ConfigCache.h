#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/di/IInitializable.h"
#include "framework/configs/ConfigMeta.h"
#include "framework/configs/ConfigRule.h"
#include "framework/configs/IConfigProvider.h"
#include "framework/configs/MetaExtractor.h"

namespace Corvath::Configs {

class IConfigCache {
 public:
  virtual ~IConfigCache() = default;
  // The value the player gets for the key, after letting a fetched value replace the cached one when the
  // rules say so. Throws MissingConfigKeyError when neither the cache nor its provider has the key.
  virtual std::string GetOrUpdateConfig(std::string_view key, bool useMultiConfig) = 0;
  // The cached entry; a key not cached yet is fetched and cached. None when the provider has no value.
  virtual std::optional<Config> GetConfig(std::string_view key, bool useMultiConfig) = 0;
  // Adopts the saved map.
  virtual void Serialize(CacheSave save) = 0;
  // A copy of the map.
  virtual CacheSave Deserialize() const = 0;
};

// Remembers across launches which value of each key the player was given, with its meta data. Keys are
// kept exactly as asked for. Main thread.
class ConfigCache final : public IConfigCache, public IConfigProvider, public engine::IInitializable {
 public:
  ConfigCache(std::shared_ptr<const IMetaExtractor> metaExtractor, std::shared_ptr<const IVersionProvider> versionProvider)
      : metaExtractor_(std::move(metaExtractor)), versionProvider_(std::move(versionProvider)) {}

  // The source of fresh values (the remote fetcher); set before the cache is used.
  void SetProvider(std::shared_ptr<IConfigProvider> provider) { provider_ = std::move(provider); }

  // Builds the rule chain.
  void Initialize() override;

  std::string GetConfigOf(std::string_view key) override { return GetOrUpdateConfig(key, false); }
  std::string GetMultiConfigOf(std::string_view prefix) override { return GetOrUpdateConfig(prefix, true); }
  // Drops the key's entry and keeps it out of the cache for the rest of the launch, so that a refused
  // value is neither written to the file nor served at the next launch.
  void Forget(std::string_view key) override;

  std::string GetOrUpdateConfig(std::string_view key, bool useMultiConfig) override;
  std::optional<Config> GetConfig(std::string_view key, bool useMultiConfig) override;
  void Serialize(CacheSave save) override { save_ = std::move(save); }
  CacheSave Deserialize() const override { return save_; }

 private:
  std::optional<Config> FetchConfig(std::string_view key, bool useMultiConfig);

  std::shared_ptr<const IMetaExtractor> metaExtractor_;
  std::shared_ptr<const IVersionProvider> versionProvider_;
  std::shared_ptr<IConfigProvider> provider_;
  std::shared_ptr<const IConfigRule> rule_;
  CacheSave save_;
  std::set<std::string, std::less<>> refused_;
};

}  // namespace Corvath::Configs
