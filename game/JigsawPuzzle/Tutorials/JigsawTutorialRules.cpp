/*
 * Decides whether the tutorial's first step is due and carries out its completion. The checks
 * combine the stored flags, the save, the wallet, the config and the level reached in the current
 * mode. The Complete methods give what their window grants and end in EndFirstStep, which sets the
 * flag that makes the later checks answer no.
 */
#include "game/JigsawPuzzle/Tutorials/JigsawTutorialRules.h"

#include <string>

#include "engine/core/Log.h"
#include "game/JigsawPuzzle/Tutorials/JigsawTutorialSignals.h"
#include "game/Shared/TutorialsSystem/TutorialSignals.h"

namespace Game {
namespace {

constexpr std::int32_t kLevelEndStep = 1;

void LogNoNeedForJigsawTutorial() { engine::Log::Info("[Jigsaw] No need to show jigsaw tutorial."); }

}  // namespace

std::optional<ChallengeRuleMode> JigsawTutorialRules::CurrentMode() const {
  if (parts_.challenges->Active()) {
    const std::optional<ChallengeLevelInfo> challenge = parts_.challenges->CurrentChallenge();
    if (challenge && challenge->IsTimeAttack) return ChallengeRuleMode::TimeAttack;
    return std::nullopt;
  }
  switch (parts_.levels->CurrentMode()) {
    case GameMode::Mordane:
      return ChallengeRuleMode::Mordane;
    case GameMode::Sort:
      return ChallengeRuleMode::Sort;
    default:
      return std::nullopt;
  }
}

bool JigsawTutorialRules::IsTutorialActiveForLevelMode(std::int32_t level, ChallengeRuleMode mode) const {
  const auto [active, tutorialLevel] = Config().GetTutorialConfig(mode);
  // The configured level is inclusive: with 5, level 5 passes and level 4 does not.
  return active && level >= tutorialLevel;
}

bool JigsawTutorialRules::FirstStepsOpen() const {
  return !Status().GiftBoxJigsawTutorialShown() && !Status().JigsawGalleryTutorialShown();
}

bool JigsawTutorialRules::GiftBoxStepDue() const { return FirstStepsOpen() && Config().isGiftBoxTutorialEnabled; }

bool JigsawTutorialRules::ModeAllowsTutorial(bool onLevelCompleted) const {
  if (parts_.rankSystem->IsActive()) return false;
  const std::optional<ChallengeRuleMode> mode = CurrentMode();
  if (!mode) {
    engine::Log::Info("[Jigsaw] GameMode = null.");
    return false;
  }
  std::int32_t level = parts_.levels->CurrentLevelNumber();
  if (*mode == ChallengeRuleMode::TimeAttack) level = parts_.timeAttack->CurrentLevel();
  // The sort number has already advanced when completion is checked: finishing level 5 reads 6,
  // and taking one off compares 5 with the config.
  if (*mode == ChallengeRuleMode::Sort && onLevelCompleted) --level;
  if (onLevelCompleted) {
    engine::Log::Info("[Jigsaw] GameMode = " + engine::EnumToName(*mode) +
                      ". TutorialLevel = " + std::to_string(Config().GetTutorialConfig(*mode).second) +
                      ". CurrLevel = " + std::to_string(level) + ".");
  }
  return IsTutorialActiveForLevelMode(level, *mode);
}

bool JigsawTutorialRules::LevelCompletedNeedShowTutorial() const {
  const JigsawSave& save = parts_.saver->CurrentSave();
  // ModeAllowsTutorial stands last, so its mode and level log lines appear only when the flags and
  // the save leave the step open.
  const bool due = FirstStepsOpen() && !save.IsTutorialPassed && !save.GalleryState.HasAnyChipOpened() &&
                   ModeAllowsTutorial(true);
  if (!due) LogNoNeedForJigsawTutorial();
  return due;
}

bool JigsawTutorialRules::NeedShowTutorial(bool isChipReceived) const {
  const JigsawSave& save = parts_.saver->CurrentSave();
  // Once a chip has been received, the mode, the level, the wallet and the gallery flag no longer
  // count, and a refusal is not logged.
  if (isChipReceived) return !save.IsTutorialPassed && !Status().GiftBoxJigsawTutorialShown();
  const bool due = FirstStepsOpen() && !save.IsTutorialPassed && parts_.wallet->ChipsCount() == 0 &&
                   ModeAllowsTutorial(false);
  if (!due) LogNoNeedForJigsawTutorial();
  return due;
}

void JigsawTutorialRules::CompleteOnLevelCompleted() {
  parts_.saver->CurrentSave().IsTutorialPassed = true;
  parts_.wallet->AddChips(1);
  EndFirstStep();
}

void JigsawTutorialRules::CompleteOnGreenGiftBox() {
  parts_.saver->CurrentSave().IsTutorialPassed = true;
  parts_.saver->Save();
  // An empty wallet goes from 0 to 1, the least the gallery step's command accepts; a wallet of 3
  // stays at 3.
  if (parts_.wallet->ChipsCount() == 0) parts_.wallet->AddChips(1);
  EndFirstStep();
}

void JigsawTutorialRules::CompleteOnGiftBox() { EndFirstStep(); }

void JigsawTutorialRules::EndFirstStep() {
  // The signal goes out before the flag is set, so a handler that runs during Fire still reads
  // step 1 as not shown.
  parts_.signalBus->Fire(GiftBoxJigsawTutorialEnded{kLevelEndStep, TutorialResult::Completed});
  Status().SetGiftBoxJigsawTutorialShown(true);
}

}  // namespace Game
