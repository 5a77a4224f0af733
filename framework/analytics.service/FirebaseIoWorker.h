#pragma once

#include <memory>
#include <string_view>

#include "engine/di/Injection.h"
#include "engine/resources/ResourceStore.h"

namespace Corvath::Analytics {

// Looks up the analytics service client's configuration in the resource store.
class FirebaseIoWorker final {
 public:
  // The client's Android configuration text, at the root of the store.
  static constexpr std::string_view AndroidConfigurationPath = "google-services";

  using Inject = engine::Constructor<std::shared_ptr<engine::ResourceStore>>;
  explicit FirebaseIoWorker(std::shared_ptr<engine::ResourceStore> resources) : resources_(std::move(resources)) {}

  bool ConfigurationFileExists() const { return IsFileExists(AndroidConfigurationPath); }
  bool IsFileExists(std::string_view path) const { return resources_->Exists(path); }

 private:
  std::shared_ptr<engine::ResourceStore> resources_;
};

}  // namespace Corvath::Analytics
