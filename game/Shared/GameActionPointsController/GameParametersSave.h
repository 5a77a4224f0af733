#pragma once

#include <cstdint>
#include <string>

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"

namespace Game {

// A few facts of the player's history that the offers time themselves by.
struct GameParametersSave : Corvath::Saves::ISaveComponent {
  // The first run, UTC, as "03/15/2025 14:05:09".
  std::string InstallDateTime;
  // Openings of the remove-ads offer window by its level-start rule.
  std::int32_t NoAdsOfferCount = 0;
};

CORVATH_SAVE_FIELDS(GameParametersSave, InstallDateTime, NoAdsOfferCount)

}  // namespace Game

CORVATH_SAVE_COMPONENT(Game::GameParametersSave, "GameParametersSave");
