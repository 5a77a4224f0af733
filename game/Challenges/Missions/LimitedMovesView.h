#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Text.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Challenges/Missions/LimitedMovesSystem.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/Views/Reminders/BumpAnimation.h"

namespace Game {

// The moves left over the level ("{n} Moves"): bumps at every change, fades in as a counted level starts
// or restarts and out as it ends, and closes once the level in play is not counted.
class LimitedMovesView final : public Corvath::Ui::Window {
 public:
  struct Parts {
    engine::Text* movesText = nullptr;
    BumpAnimation* movesTextBump = nullptr;
  };
  void SetParts(Parts parts);
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<LimitedMovesSystem> moves,
              std::shared_ptr<IChallengesLevelProvider> challenges) {
    signalBus_ = std::move(signalBus);
    moves_ = std::move(moves);
    challenges_ = std::move(challenges);
  }

  static std::string MovesText(std::int32_t movesLeft) { return std::to_string(movesLeft) + " Moves"; }
  engine::Text* MovesTextElement() const { return movesText_.Get(); }
  BumpAnimation* MovesTextBump() const { return movesTextBump_.Get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void UpdateText();
  void Bump();
  void FadeIn();
  void FadeOut();
  void OnLevelStarting();
  void CloseUnlessCounted();

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<LimitedMovesSystem> moves_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  engine::WeakRef<engine::Text> movesText_;
  engine::WeakRef<BumpAnimation> movesTextBump_;
  std::vector<engine::Subscription> subscriptions_;
  std::vector<MissionHook> hooks_;
};

}  // namespace Game
