#pragma once

#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/objects/Transform.h"
#include "framework/Scripts/Context/Provider.h"
#include "framework/Scripts/Flow/LockableCommand.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shared/Roulette/RouletteConfigs.h"
#include "game/Shared/Roulette/RouletteSaver.h"
#include "game/Shared/Roulette/Views/OpenRouletteButton.h"
#include "game/Shared/TutorialsSystem/ClickingHandAnimation.h"
#include "game/Shared/TutorialsSystem/ITutorial.h"
#include "game/Shared/TutorialsSystem/TutorialView.h"

namespace Game {

// The hand that taps once over the open-roulette button the first time it shows while the roulette is
// active: over the in-level button when one is open, else over the registered one. Marked shown as soon as
// the hand shows; any touch takes it away.
class RouletteTutorialView final : public TutorialView {
 public:
  bool HoldsBackAdBreaks() const override { return false; }

  engine::WeakRef<engine::Transform> clickingHand;
  engine::WeakRef<ClickingHandAnimation> clickingHandAnimation;
  float verticalHandOffset = 50;

  void Inject(std::shared_ptr<Corvath::Core::IProvider<OpenRouletteButton>> buttons,
              std::shared_ptr<Corvath::Ui::UiBuilder> windows, std::shared_ptr<RouletteSaver> saver);
  bool IsActive() const { return isActive_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  OpenRouletteButton* Target() const;

  std::shared_ptr<Corvath::Core::IProvider<OpenRouletteButton>> buttons_;
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
  std::shared_ptr<RouletteSaver> saver_;
  bool isActive_ = false;
};

class IRouletteTutorial : public virtual ITutorial {};

// Shown once per player, while the remote switch allows: opens its view unless one is open.
class RouletteTutorial final : public IRouletteTutorial {
 public:
  void Inject(std::shared_ptr<Corvath::Ui::UiBuilder> windows, std::shared_ptr<RouletteConfigs> configs,
              std::shared_ptr<RouletteSaver> saver) {
    windows_ = std::move(windows);
    configs_ = std::move(configs);
    saver_ = std::move(saver);
  }
  const RouletteTutorialConfig& Config() const { return configs_->Tutorial; }
  bool IsConfigsPassed() const { return Config().ShowTutorial; }
  bool IsCustomConditionsPassed() const { return !saver_->IsTutorialShown(); }
  void Activate() override;
  void Deactivate() override;

 private:
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
  std::shared_ptr<RouletteConfigs> configs_;
  std::shared_ptr<RouletteSaver> saver_;
};

// Activates the roulette tutorial (bound to `RouletteUnlocked`).
class StartRouletteTutorialCommand final : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<IRouletteTutorial> tutorial) { tutorial_ = std::move(tutorial); }

 protected:
  void Perform() override { tutorial_->Activate(); }

 private:
  std::shared_ptr<IRouletteTutorial> tutorial_;
};

}  // namespace Game
