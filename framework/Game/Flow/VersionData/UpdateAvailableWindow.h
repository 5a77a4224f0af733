#pragma once

#include <memory>
#include <string>

#include "framework/Game/Flow/VersionData/VersionDataTypes.h"
#include "framework/Shared/Ui/Window.h"
#include "platform/device/DeviceBridge.h"

namespace Game::Flow {

// Tells the player that an update is needed; its button opens the application's page in the store.
class UpdateAvailableWindow final : public Corvath::Ui::Window {
 public:
  void Inject(std::shared_ptr<StorePageSettings> store, std::shared_ptr<platform::IDeviceBridge> bridge) {
    store_ = std::move(store);
    bridge_ = std::move(bridge);
  }

  void OpenStore();
  // The details page: the store host, "/store/apps/details" and the escaped application id.
  static std::string StorePageUrl(const StorePageSettings& store);

 private:
  std::shared_ptr<StorePageSettings> store_;
  std::shared_ptr<platform::IDeviceBridge> bridge_;
};

}  // namespace Game::Flow
