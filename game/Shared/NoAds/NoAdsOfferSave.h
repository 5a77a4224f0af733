#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"

namespace Game {

// The summed level at the last no-ads offer shown in one mode text.
struct NoAdsOfferData {
  std::int32_t Level = 0;
  std::string GameMode;
};

struct NoAdsOfferSave : Corvath::Saves::ISaveComponent {
  std::vector<NoAdsOfferData> OfferData;
};

CORVATH_SAVE_FIELDS(NoAdsOfferData, Level, GameMode)
CORVATH_SAVE_FIELDS(NoAdsOfferSave, OfferData)

}  // namespace Game

CORVATH_SAVE_COMPONENT(Game::NoAdsOfferSave, "NoAdsOfferSave");
