#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game {

// The families of tutorial. Sort and Mordane carry the names of the game modes they belong to: the level
// tutorial loaders find a mode's family by that name.
enum class TutorialType : std::int32_t {
  Start = 0,
  Sort = 1,
  Mordane = 2,
  TimeAttack = 3,
  Challenges = 4,
  AdditionalFlaskRepetitive = 5,
  HintRepetitive = 6,
  Jigsaw = 7,
  ChallengesPage = 8,
};

}  // namespace Game

MORDANE_ENUM_NAMES(Game::TutorialType, {Game::TutorialType::Start, "Start"}, {Game::TutorialType::Sort, "Sort"},
                   {Game::TutorialType::Mordane, "Mordane"}, {Game::TutorialType::TimeAttack, "TimeAttack"},
                   {Game::TutorialType::Challenges, "Challenges"},
                   {Game::TutorialType::AdditionalFlaskRepetitive, "AdditionalFlaskRepetitive"},
                   {Game::TutorialType::HintRepetitive, "HintRepetitive"}, {Game::TutorialType::Jigsaw, "Jigsaw"},
                   {Game::TutorialType::ChallengesPage, "ChallengesPage"});
