#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/ResourceStore.h"
#include "framework/configs/IConfigServiceWrapper.h"

namespace Corvath::Configs {

// The packaged default texts: one text asset per key under "Configs/", named after the key.
class ResourcesConfigWrapper final : public IConfigServiceWrapper {
 public:
  static constexpr std::string_view Folder = "Configs";

  explicit ResourcesConfigWrapper(std::shared_ptr<const engine::ResourceStore> resources)
      : resources_(std::move(resources)) {}

  // Reads every text on the worker pool; two assets of one name make it fail.
  engine::Task<void> FetchAsync() override;
  bool ApplyFetched() override { return true; }
  std::vector<std::string> GetKeys(std::string_view configNamespace) override;
  // The key must be an asset name, exactly.
  std::unique_ptr<IConfigValueWrapper> GetValue(std::string_view key, std::string_view configNamespace) override;
  void LogExceptionDetails(std::exception_ptr failure) override;

 private:
  std::shared_ptr<const engine::ResourceStore> resources_;
  std::vector<std::pair<std::string, std::string>> values_;
};

class ResourcesConfigs final : public IConfigServiceProvider {
 public:
  explicit ResourcesConfigs(std::shared_ptr<const engine::ResourceStore> resources) : resources_(std::move(resources)) {}

  std::string Name() const override { return "Resources Configs"; }
  int Priority() const override { return 0; }
  std::shared_ptr<IConfigServiceWrapper> CreateWrapper() override {
    return std::make_shared<ResourcesConfigWrapper>(resources_);
  }

 private:
  std::shared_ptr<const engine::ResourceStore> resources_;
};

}  // namespace Corvath::Configs
