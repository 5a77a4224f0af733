/*
 * Declares the rank panel of the level-end screen and the punch of its shield. The panel is set up
 * in two steps, SetParts for the views and Inject for the services, and is then driven by its
 * Init, Update and Hide methods. The methods that animate return their tween or sequence, so a
 * caller can chain what comes next.
 */
#pragma once

#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/Rank/RankSystem.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Progress/LevelScoreMovementAnimation.h"
#include "game/Shared/Views/Progress/NumberTexts.h"
#include "game/Shared/Views/Progress/ProgressBars.h"
#include "game/Shared/Views/ShieldAndGiftViews.h"

namespace Game {

// A punch of the rank shield's scale, back to where it started.
class RankShieldAnimation final : public engine::Component {
 public:
  struct Settings {
    engine::Vector3 targetScale{0.2f, 0.2f, 0.2f};
    float duration = 0.4f;
    int vibrato = 6;
    float elasticity = 0.5f;
    engine::Ease ease = engine::Ease::OutQuad;
  };
  void Configure(const Settings& settings) { settings_ = settings; }
  engine::Sequence StartAnimation();
  void StopAnimation();

 protected:
  void Start() override;

 private:
  Settings settings_;
  // Replaced in Start by the transform's own scale, which is restored when a run reaches its end.
  engine::Vector3 initialScale_ = engine::Vector3::One();
  engine::Sequence running_;
};

// The player's rank: its number and shield, a bar towards the next rank with its "{0}/{1}" text, and the
// level's score points flying in.
class RankPanel final : public engine::Component {
 public:
  // Plain pointers that the panel does not own; a null one means that the part is missing and its
  // step is skipped.
  struct Parts {
    engine::CanvasGroup* progressBarParent = nullptr;
    float progressBarHideDuration = 0.3f;
    engine::Text* rankText = nullptr;
    engine::Image* rankShield = nullptr;
    RankShieldAnimation* rankShieldAnimation = nullptr;
    AnimatedIntProgress* animatedIntProgress = nullptr;
    TextNumberIncreaseAnimation* levelScoreText = nullptr;
    engine::CanvasGroup* levelScoreFader = nullptr;
    LevelScoreMovementAnimation* levelScoreMovementAnimation = nullptr;
    BaseProgressBar* rankProgressBar = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  // The shield sprite needs both shields and configs; with one missing, SetRankShield does
  // nothing. The rank system must not be null when the methods that show progress run.
  void Inject(std::shared_ptr<IRankSystem> rankSystem, std::shared_ptr<RankShieldVariants> shields,
              std::shared_ptr<MordaneConfigs> configs) {
    rankSystem_ = std::move(rankSystem);
    shields_ = std::move(shields);
    configs_ = std::move(configs);
  }

  void SetRank(int rank);
  void SetRankShield(int rank);
  // A max of 0 gives a full bar rather than a division by zero. The result is not clamped: 30 of
  // 120 gives 0.25, 130 of 100 gives 1.3.
  static float Normalize(int current, int max) { return max == 0 ? 1.0f : static_cast<float>(current) / static_cast<float>(max); }

  void InitViewAfterLevelCompleted();
  void InitViewAfterRankUp(const RankUpdated& update);
  void SetRankProgressText(int current, int max);
  engine::Sequence UpdateLevelScore(int value);
  engine::Sequence UpdateViewAfterLevelCompleted();
  engine::Tween UpdateProgressBarAndProgressText();
  engine::Sequence UpdateViewAfterRankUp(const RankUpdated& update);
  void UpdateViewToCurrentRankState();
  engine::Tween HideProgressBar();

 private:
  engine::Sequence ScoreFlyIn();

  Parts parts_;
  std::shared_ptr<IRankSystem> rankSystem_;
  std::shared_ptr<RankShieldVariants> shields_;
  std::shared_ptr<MordaneConfigs> configs_;
};

}  // namespace Game
