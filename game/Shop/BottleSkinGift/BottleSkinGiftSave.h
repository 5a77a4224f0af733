#pragma once

#include <cstdint>

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"

namespace Game::Shop {

// The shop's own way to bottle skins while the rank or the score system is off: the points collected so
// far and the bottle skins counted as handed out.
struct BottleSkinGiftSave : Corvath::Saves::ISaveComponent {
  float BottleSkinGiftProgress = 0;
  std::int32_t GiftedSkinsCounter = 0;
};

CORVATH_SAVE_FIELDS(BottleSkinGiftSave, BottleSkinGiftProgress, GiftedSkinsCounter)

}  // namespace Game::Shop

CORVATH_SAVE_COMPONENT(Game::Shop::BottleSkinGiftSave, "BottleSkinGiftSave");
