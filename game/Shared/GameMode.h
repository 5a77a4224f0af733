#pragma once

#include <cstdint>
#include <string>

#include "engine/core/EnumNames.h"

namespace Game {

// The two puzzle modes; challenges and time attack run on top of one of them.
enum class GameMode : std::int32_t { Mordane = 0, Sort = 1, Undefined = 2 };

// The modes whose progress the challenges' unlock rules and the jigsaw tutorial count.
enum class ChallengeRuleMode : std::int32_t { Mordane = 0, Sort = 1, TimeAttack = 2 };

// A mode's text: its member name exactly, as level-area folders, ad placements and the last-played record
// use it.
std::string ToString(GameMode mode);

// The short lower-case tags of analytics events.
class GameModeToStringConverter {
 public:
  static std::string ToStringRep(GameMode mode);
};

}  // namespace Game

MORDANE_ENUM_NAMES(Game::GameMode, {Game::GameMode::Mordane, "Mordane"}, {Game::GameMode::Sort, "Sort"},
                   {Game::GameMode::Undefined, "Undefined"});
MORDANE_ENUM_NAMES(Game::ChallengeRuleMode, {Game::ChallengeRuleMode::Mordane, "Mordane"},
                   {Game::ChallengeRuleMode::Sort, "Sort"}, {Game::ChallengeRuleMode::TimeAttack, "TimeAttack"});
