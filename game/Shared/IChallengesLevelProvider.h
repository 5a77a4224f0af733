#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/Shared/GameMode.h"

namespace Game {

// The limit a challenge is played under.
enum class ChallengeType : std::int32_t { LimitedMoves = 0, LimitedTime = 1 };

// What the shell reads of the challenge being played.
struct ChallengeLevelInfo {
  // The challenge's own number, from 1.
  std::int32_t LevelNumber = 0;
  // The level of its mode that the challenge replays.
  std::int32_t ModeLevelNumber = 0;
  bool IsTimeAttack = false;
  // The mode of the replayed level.
  GameMode Mode = GameMode::Sort;
  ChallengeType Mission = ChallengeType::LimitedMoves;
};

// Whether a challenge (or a time-attack run) is being played, and which; the challenges feature answers.
class IChallengesLevelProvider {
 public:
  virtual ~IChallengesLevelProvider() = default;
  virtual bool Active() const = 0;
  // Set once a challenge has started, and kept afterwards.
  virtual std::optional<ChallengeLevelInfo> CurrentChallenge() const = 0;
};

// What the challenges feature tells of the challenge being played beyond the shell's record: the mode
// it replays and the id of that level.
class IChallengeModeLevel {
 public:
  virtual ~IChallengeModeLevel() = default;
  virtual GameMode Mode() const = 0;
  virtual std::string ModeLevelId() const = 0;
};

// The time-attack level number (from 1, 1 for a new player); the time-attack feature answers.
class ITimeAttackLevelProvider {
 public:
  virtual ~ITimeAttackLevelProvider() = default;
  virtual std::int32_t CurrentLevel() const = 0;
};

// The answers of a game without challenges: none is active and the time attack is at its first level, so
// the level formulas read as for a new time-attack player.
class NoChallengesLevelProvider final : public IChallengesLevelProvider, public ITimeAttackLevelProvider {
 public:
  bool Active() const override { return false; }
  std::optional<ChallengeLevelInfo> CurrentChallenge() const override { return std::nullopt; }
  std::int32_t CurrentLevel() const override { return 1; }
};

}  // namespace Game

MORDANE_ENUM_NAMES(Game::ChallengeType, {Game::ChallengeType::LimitedMoves, "LimitedMoves"},
                   {Game::ChallengeType::LimitedTime, "LimitedTime"});
