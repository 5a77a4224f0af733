#pragma once

#include <functional>
#include <memory>

#include "framework/configs/IConfigServiceWrapper.h"
#include "platform/remoteconfig/RemoteConfigClient.h"

namespace Corvath::Configs {

using RemoteConfigClientSource = std::function<std::shared_ptr<platform::RemoteConfigClient>()>;

// The remote configuration service as a configuration source. Holds no values itself: the fetcher keeps
// the table. Without a client a fetch completes at once and activating fails, so the defaults serve.
class FirebaseRemoteConfigWrapper final : public IConfigServiceWrapper {
 public:
  static constexpr double CacheExpirationSeconds = 3600;

  // Takes the client from the source; a source that fails is logged and leaves no client.
  explicit FirebaseRemoteConfigWrapper(const RemoteConfigClientSource& clientSource);

  engine::Task<void> FetchAsync() override;
  // Blocks the calling (pool) thread until activation ends.
  bool ApplyFetched() override;
  std::vector<std::string> GetKeys(std::string_view configNamespace) override;
  std::unique_ptr<IConfigValueWrapper> GetValue(std::string_view key, std::string_view configNamespace) override;
  void LogExceptionDetails(std::exception_ptr failure) override;

 private:
  std::shared_ptr<platform::RemoteConfigClient> remoteConfig_;
};

class FirebaseConfigsServiceProvider final : public IConfigServiceProvider {
 public:
  explicit FirebaseConfigsServiceProvider(RemoteConfigClientSource clientSource)
      : clientSource_(std::move(clientSource)) {}

  std::string Name() const override { return "Firebase Remote Configs"; }
  int Priority() const override { return 10; }
  std::shared_ptr<IConfigServiceWrapper> CreateWrapper() override {
    return std::make_shared<FirebaseRemoteConfigWrapper>(clientSource_);
  }

 private:
  RemoteConfigClientSource clientSource_;
};

}  // namespace Corvath::Configs
