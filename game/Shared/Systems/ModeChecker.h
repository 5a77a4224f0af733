#pragma once

#include <memory>
#include <optional>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Utils/StoredPreference.h"
#include "game/Shared/Sounds/MordaneGameSounds.h"

namespace Game {

// On every loaded game scene: clears the first-run flag "IsFirstRun" and starts the game's music. Nothing
// marks a scene load as a mode switch, so each load is handled alike.
class ModeChecker final : public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<MordaneGameSounds>>;
  ModeChecker(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<MordaneGameSounds> sounds)
      : signalBus_(std::move(signalBus)), sounds_(std::move(sounds)) {}

  void Initialize() override;

  bool IsFirstRun() { return FirstRun().Value(); }

 private:
  void OnGameSceneLoaded();
  Corvath::Utils::StoredPreference<bool>& FirstRun();

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<MordaneGameSounds> sounds_;
  std::optional<Corvath::Utils::StoredPreference<bool>> isFirstRun_;
  engine::Subscription gameSceneLoaded_;
};

}  // namespace Game
