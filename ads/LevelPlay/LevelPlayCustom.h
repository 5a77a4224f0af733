#pragma once

#include <memory>

#include "ads/Advertiser/AdsConfigs.h"
#include "engine/objects/Component.h"
#include "framework/Game/Flow/GameScenes.h"
#include "platform/ads/ISecondaryAdNetwork.h"

namespace Corvath::Ads {

// On the home scene: starts the second service's ad-quality monitor with the service's key.
class LevelPlayCustom final : public engine::Component {
 public:
  void Inject(std::shared_ptr<AdsConfigs> configs, std::shared_ptr<platform::ads::ISecondaryAdNetwork> network) {
    configs_ = std::move(configs);
    network_ = std::move(network);
  }

 protected:
  void Start() override { network_->InitializeAdQualityMonitor(configs_->LevelPlaySettings.AndroidSdkKey); }

 private:
  std::shared_ptr<AdsConfigs> configs_;
  std::shared_ptr<platform::ads::ISecondaryAdNetwork> network_;
};

// Puts LevelPlayCustom on the home scene's root.
class LevelPlayHomeSceneComponents final : public Game::Flow::IHomeSceneComponents {
 public:
  void AddTo(engine::GameObject& sceneRoot) override;
};

}  // namespace Corvath::Ads
