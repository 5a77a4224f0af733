#pragma once

#include <memory>

#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"

namespace Corvath::Core {

// Beside the application context: on its first frame it keeps the application running in the background at
// 60 frames per second, keeps its object across scene loads and fires StartApp.
class AppRoot final : public engine::Component {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }

 protected:
  void Start() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
};

}  // namespace Corvath::Core
