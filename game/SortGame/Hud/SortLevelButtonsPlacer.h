#pragma once

#include <array>
#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/SortGame/Boosters/ColorHintSystem.h"

namespace Game {

// Shows the HUD's button set for the level: in a challenge the challenge set; otherwise the set with the
// colour-hint button when the sort mode's colour hints are switched on, else the set without it.
class SortLevelButtonsPlacer final : public engine::Component {
 public:
  enum class ButtonSet { WithHint = 0, WithoutHint = 1, Challenge = 2 };

  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ColorHintSystem> colorHints,
              std::shared_ptr<IChallengesLevelProvider> challenges);
  // Index 0 the set with the colour-hint button, index 1 the set without it.
  void SetSets(std::array<engine::GameObject*, 2> defaultSortBtnsContainer, engine::GameObject* challengeWithHint);

  static ButtonSet Choose(bool challengeRunning, const ColorHintsConfig& colorHints);

 protected:
  void Start() override;
  void OnDestroy() override { levelStarted_ = {}; }

 private:
  void Place();

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<ColorHintSystem> colorHints_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::array<engine::WeakRef<engine::GameObject>, 2> defaultSets_;
  engine::WeakRef<engine::GameObject> challengeSet_;
  engine::Subscription levelStarted_;
};

}  // namespace Game
