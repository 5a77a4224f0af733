#pragma once

#include <memory>
#include <string>

#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"

namespace Game::Flow {

// In each game scene: on its first frame makes its scene the active one, and a frame later fires
// GameSceneLoaded.
class GameSceneChecker final : public engine::Component {
 public:
  explicit GameSceneChecker(std::string sceneName) : sceneName_(std::move(sceneName)) {}

  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }

 protected:
  void Start() override;

 private:
  engine::Routine AnnounceNextFrame();

  std::string sceneName_;
  std::shared_ptr<engine::SignalBus> signalBus_;
};

}  // namespace Game::Flow
