/*
 * Gives the analytics one interface for numbers that are kept in many gameplay systems.
 * LevelPlayCounters holds shared pointers to those systems in Parts and asks them at each call, so
 * it has no counts of its own and nothing to reset between levels. The values are therefore those
 * of the moment of the call, and an event must read them before the systems move on to another
 * level. Two answers have a form for "nothing there": an empty optional for the sort level and 0
 * for the challenge limit.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/di/Injection.h"
#include "game/Challenges/ChallengesLevelProvider.h"
#include "game/Challenges/Missions/LimitedMovesSystem.h"
#include "game/Challenges/Missions/LimitedTimeSystem.h"
#include "game/Shared/IChallengeBoostServices.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/ShapesGame/Hints/IHintProvider.h"
#include "game/ShapesGame/Score/MordaneStepCountSystem.h"
#include "game/SortGame/Boosters/AdditionalBottleSystem.h"
#include "game/SortGame/Boosters/SortStepCountSystem.h"
#include "game/SortGame/Boosters/UndoSystem.h"
#include "game/SortGame/Settings/SortBottleSelectionSettings.h"
#include "game/SortGame/SortModeConfigs.h"
#include "game/SortGame/Views/VantrelLevel.h"
#include "game/TimeAttack/TimeAttackSaver.h"

namespace Game {

// A forward declaration is enough for the shared_ptr in Parts. A call through it needs the full
// type, which is why Revives is defined in the .cpp.
class IReviveCountSystem;

// The limits of the sort level on screen, from its level content; -1 for a limit that is off.
struct SortLevelLimits {
  // The content writes here only when the limit is on, so these starting values are what a reader
  // sees for an unlimited level.
  std::int32_t MovesLimit = -1;
  std::int32_t TimeLimit = -1;
  bool IsHidden = false;
};

// What the systems of the level in play have counted (the modes' boosters and steps, the challenge's
// mission and the time attack's attempts), read when an event is built.
class ILevelPlayCounters {
 public:
  // Lets an implementation be destroyed through a pointer to the interface.
  virtual ~ILevelPlayCounters() = default;

  virtual std::int32_t HintsUsed() const = 0;
  virtual std::int32_t PaidHintsUsed() const = 0;
  virtual std::int32_t ShapesSteps() const = 0;

  virtual std::int32_t UndoOnLevelStart() const = 0;
  virtual std::int32_t UndoUsed() const = 0;
  // A setting from the sort mode's undo config, not a count of what happened on the level.
  virtual std::int32_t UndoCountPerAd() const = 0;
  // In bottle parts.
  virtual float AdditionalBottleUsed() const = 0;
  // A float like the amount above, and read from the same bottle system.
  virtual float AdBottleUsed() const = 0;
  virtual std::int32_t SortSteps() const = 0;
  // Reports the TakeAllBlocks selection setting as it stands at the call.
  virtual bool MultiBlockEnabled() const = 0;
  // None while no sort level is on screen.
  virtual std::optional<SortLevelLimits> SortLevelOnScreen() const = 0;

  // The mission limit (moves or seconds) of the current challenge; 0 before one was started.
  virtual std::int32_t ChallengeLimit() const = 0;
  virtual std::int32_t ChallengeMoves() const = 0;
  virtual std::int32_t ExtraTimeUses() const = 0;
  virtual std::int32_t Revives() const = 0;
  virtual std::int32_t ChallengeStars() const = 0;
  // Comes from the current time attack save, not from a counter of the level.
  virtual std::int32_t TimeAttackAttempts() const = 0;
};

// Reads the counters from the systems that keep them.
class LevelPlayCounters final : public ILevelPlayCounters {
 public:
  // Groups the dependencies so that the constructor takes one argument and the installer names
  // each part. All of them must be set, because the methods call through the pointers without
  // checking them.
  struct Parts {
    std::shared_ptr<Shapes::IHintProvider> hints;
    std::shared_ptr<Shapes::MordaneStepCountSystem> shapesSteps;
    std::shared_ptr<IUndoSystem> undo;
    std::shared_ptr<IAdditionalBottleSystem> bottles;
    std::shared_ptr<SortStepCountSystem> sortSteps;
    std::shared_ptr<SortBottleSelectionSettings> selection;
    std::shared_ptr<SortModeConfigs> sortConfigs;
    std::shared_ptr<ILevelViewProvider<VantrelLevel>> sortView;
    std::shared_ptr<ChallengesLevelProvider> challenges;
    std::shared_ptr<LimitedMovesSystem> moves;
    std::shared_ptr<LimitedTimeSystem> clock;
    std::shared_ptr<IReviveCountSystem> revives;
    std::shared_ptr<IChallengeStarsStatus> stars;
    std::shared_ptr<TimeAttackSaver> timeAttackSave;
  };
  // Takes the parts by value and moves them in, which spares a round of reference counting for the
  // shared pointers.
  explicit LevelPlayCounters(Parts parts) : parts_(std::move(parts)) {}

  std::int32_t HintsUsed() const override { return parts_.hints->UsedHintCount(); }
  std::int32_t PaidHintsUsed() const override { return parts_.hints->UsedPaidHintCount(); }
  std::int32_t ShapesSteps() const override { return parts_.shapesSteps->StepCount(); }
  std::int32_t UndoOnLevelStart() const override { return parts_.undo->UndoOnLevelStart(); }
  std::int32_t UndoUsed() const override { return parts_.undo->UsedUndoCount(); }
  std::int32_t UndoCountPerAd() const override;
  float AdditionalBottleUsed() const override { return parts_.bottles->AdditionalBottleUsed(); }
  float AdBottleUsed() const override { return parts_.bottles->AdBottleUsed(); }
  std::int32_t SortSteps() const override { return parts_.sortSteps->StepCount(); }
  bool MultiBlockEnabled() const override { return parts_.selection->TakeAllBlocks; }
  std::optional<SortLevelLimits> SortLevelOnScreen() const override;
  std::int32_t ChallengeLimit() const override;
  std::int32_t ChallengeMoves() const override { return parts_.moves->MovesCount(); }
  std::int32_t ExtraTimeUses() const override { return parts_.clock->ExtraTimeUsesCount(); }
  std::int32_t Revives() const override;
  std::int32_t ChallengeStars() const override { return parts_.stars->CurrentChallengeStars(); }
  std::int32_t TimeAttackAttempts() const override { return parts_.timeAttackSave->CurrentSave().AttemptCount; }

 private:
  // Shared ownership keeps the systems alive for as long as the counters may be asked.
  Parts parts_;
};

}  // namespace Game
