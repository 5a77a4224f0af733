#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/Game/Flow/SceneController.h"
#include "game/Challenges/ChallengeConfigs.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/IChallengesLevelProvider.h"

namespace Game {

// Whether a challenge is being played and which. Challenge play runs from SwitchToChallenges to
// SwitchFromChallenges; each ChallengeStarting inside it replaces the current challenge and starts its level.
class ChallengesLevelProvider final : public IChallengesLevelProvider,
                                      public IChallengeModeLevel,
                                      public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<Flow::ISceneController>>;
  ChallengesLevelProvider(std::shared_ptr<engine::SignalBus> signalBus,
                          std::shared_ptr<Flow::ISceneController> scenes)
      : signalBus_(std::move(signalBus)), scenes_(std::move(scenes)) {}

  void Initialize() override;

  bool Active() const override { return active_; }
  std::optional<ChallengeLevelInfo> CurrentChallenge() const override;
  // The record of the last started challenge, kept after challenge play ends; none before the first.
  const std::shared_ptr<ChallengeConfig>& CurrentChallengeConfig() const { return current_; }
  std::int32_t LastLevelNumber() const { return lastLevelNumber_; }
  void SetLastLevelNumber(std::int32_t number) { lastLevelNumber_ = number; }

  GameMode Mode() const override { return current_ ? current_->Mode : GameMode::Undefined; }
  std::string ModeLevelId() const override { return current_ ? current_->ModeLevelId : std::string(); }

 private:
  void SwitchTo();
  void SwitchFrom();
  void Start(const std::shared_ptr<ChallengeConfig>& config);
  template <class TSwitch>
  void StartLevel(bool sceneActive);
  void OnLevelStarting();

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Flow::ISceneController> scenes_;
  bool active_ = false;
  std::shared_ptr<ChallengeConfig> current_;
  std::int32_t lastLevelNumber_ = 0;
  engine::Subscription switchTo_;
  engine::Subscription switchFrom_;
  engine::Subscription starting_;
  engine::Subscription levelStarting_;
};

}  // namespace Game
