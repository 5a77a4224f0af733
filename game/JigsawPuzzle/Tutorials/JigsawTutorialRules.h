#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/signals/SignalBus.h"
#include "game/JigsawPuzzle/JigsawPuzzleChipProvider.h"
#include "game/JigsawPuzzle/JigsawSaver.h"
#include "game/JigsawPuzzle/JigsawTutorialStatus.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/GameMode.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/IGreenGiftBoxJigsawTutorial.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/Rank/RankSystem.h"

namespace Game {

// When the jigsaw tutorial's first step is due on a level-end window, and what completing it gives.
class JigsawTutorialRules final : public IGreenGiftBoxJigsawTutorial {
 public:
  struct Parts {
    std::shared_ptr<engine::SignalBus> signalBus;
    std::shared_ptr<MordaneConfigs> configs;
    std::shared_ptr<JigsawTutorialStatus> status;
    std::shared_ptr<JigsawSaver> saver;
    std::shared_ptr<IJigsawPuzzleChipProvider> wallet;
    std::shared_ptr<IRankSystem> rankSystem;
    std::shared_ptr<ILevelProvider> levels;
    std::shared_ptr<IChallengesLevelProvider> challenges;
    std::shared_ptr<ITimeAttackLevelProvider> timeAttack;
  };
  explicit JigsawTutorialRules(Parts parts) : parts_(std::move(parts)) {}

  const JigsawTutorialConfig& Config() const { return parts_.configs->TutorialsConfig.jigsawTutorialConfig; }
  JigsawTutorialStatus& Status() const { return *parts_.status; }

  // The mode the tutorial's levels are counted in: a time-attack run counts as the time attack, any other
  // challenge as none; outside challenges the puzzle mode being played.
  std::optional<ChallengeRuleMode> CurrentMode() const;
  bool IsTutorialActiveForLevelMode(std::int32_t level, ChallengeRuleMode mode) const;

  // The plain gift-box window: step 1 after its box animations.
  bool GiftBoxStepDue() const;
  // The level-completed window: step 1 on a player who has opened no tile yet.
  bool LevelCompletedNeedShowTutorial() const;
  bool NeedShowTutorial(bool isChipReceived) const override;

  // Step 1 done on one of the three windows: the level-completed window always gives a chip, the green
  // gift-box window only to an empty wallet, the plain gift-box window none.
  void CompleteOnLevelCompleted();
  void CompleteOnGreenGiftBox();
  void CompleteOnGiftBox();

 private:
  bool FirstStepsOpen() const;
  // The common tail of both windows' checks: rank off, the mode known, its level reached. The
  // level-completed window logs what it compared and counts a sort level that has already moved on.
  bool ModeAllowsTutorial(bool onLevelCompleted) const;
  void EndFirstStep();

  Parts parts_;
};

}  // namespace Game
