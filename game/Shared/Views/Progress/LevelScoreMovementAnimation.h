#pragma once

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Shared/Currencies/CoinsReward.h"
#include "game/Shared/Views/Progress/NumberTexts.h"

namespace Game {

// Coins (or score points) flying from the panel to a target through waypoints, and the panel's reward text
// fading out as they go.
class LevelScoreMovementAnimation final : public engine::Component {
 public:
  struct Parts {
    engine::Image* coin = nullptr;
    engine::Text* text = nullptr;
    engine::CanvasGroup* fader = nullptr;
    TextNumberIncreaseAnimation* textNumberIncreaseAnimation = nullptr;
    std::vector<engine::Transform*> waypoints;
    float numberOfCoins = 1;
    float delayBetweenCoins = 0.05f;
    float movementDuration = 0.6f;
    float fadeOutDuration = 0.3f;
    engine::Ease ease = engine::Ease::InOutQuad;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  void Inject(std::shared_ptr<IStandardLevelReward> levelReward) { levelReward_ = std::move(levelReward); }

  // The coins start at once; the returned sequence is the delay and the text's fade-out only.
  engine::Sequence MoveToTarget(float delay);
  engine::Sequence FadeOutText();
  void DisableCoins();
  // Counts the text up from what it shows to the level's reward.
  engine::Tween UpdateLevelReward();
  std::size_t CoinCount() const { return coins_.size(); }

 protected:
  void OnEnable() override;

 private:
  void MakeCoins();
  void Fly(engine::GameObject& coin, std::size_t index, float delay);

  Parts parts_;
  std::shared_ptr<IStandardLevelReward> levelReward_;
  std::vector<engine::WeakRef<engine::GameObject>> coins_;
};

}  // namespace Game
