#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "game/ShapesGame/Animation/EffectsProvider.h"
#include "game/ShapesGame/Settings/AnimationsSettingsData.h"
#include "game/Shared/ILevelEndEffects.h"

namespace Game::Shapes {

// The level end's confetti as the shapes mode sets it: the delay of its win animation and its effects registry.
class ShapesLevelEndEffects final : public ILevelEndEffects {
 public:
  using Inject = engine::Constructor<std::shared_ptr<AnimationsSettingsData>, std::shared_ptr<IEffectsProvider>>;
  ShapesLevelEndEffects(std::shared_ptr<AnimationsSettingsData> settings, std::shared_ptr<IEffectsProvider> effects)
      : settings_(std::move(settings)), effects_(std::move(effects)) {}

  float ConfettiDelay() const override { return settings_->levelCompletingDelayTime; }
  void RegisterConfettiSpawner(engine::Component& spawner) override { effects_->SetConfettiSpawner(&spawner); }

 private:
  std::shared_ptr<AnimationsSettingsData> settings_;
  std::shared_ptr<IEffectsProvider> effects_;
};

}  // namespace Game::Shapes
