#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"
#include "framework/saves/SaveTime.h"

namespace Game {

// The first moment a date-time can hold (tick 0): a date never set.
inline constexpr Corvath::Saves::UtcTime SignupNeverTime{
    std::chrono::sys_days(std::chrono::year(1) / std::chrono::January / 1)};

// The sign-up offer's state: the levels and the moment it last opened by itself, how often it did, whether the
// player pressed sign-up (and when) and took the gifts, and the partner's click id.
struct SignupRewardSystemSave : Corvath::Saves::ISaveComponent {
  std::int32_t SessionCounter = 0;
  std::int32_t ShownOnLevelMordane = 0;
  std::int32_t ShownOnLevelSort = 0;
  std::int32_t ShownOnLevelTimeAttack = 0;
  bool Visited = false;
  bool Used = false;
  std::int32_t ShowCount = 0;
  Corvath::Saves::UtcTime Time = SignupNeverTime;
  Corvath::Saves::UtcTime ShowTime = SignupNeverTime;
  std::string Token;
};

CORVATH_SAVE_FIELDS(SignupRewardSystemSave, SessionCounter, ShownOnLevelMordane, ShownOnLevelSort,
                    ShownOnLevelTimeAttack, Visited, Used, ShowCount, Time, ShowTime, Token)

}  // namespace Game

CORVATH_SAVE_COMPONENT(Game::SignupRewardSystemSave, "SignupRewardSystemSave");
