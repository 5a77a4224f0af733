/*
 * Saved state of the rate-us prompt, stored under "RateUs"; the defaults describe a player who has
 * neither been asked nor rated.
 */
#pragma once

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"

namespace VelloricGames::PlatformSpecific {

struct RateSaveData : Corvath::Saves::ISaveComponent {
  bool Rated = false;
  bool CanAsk = true;
  int ShowCounter = 0;
  int LastShowSession = 0;
};
// These names become the JSON keys, so a renamed field no longer matches stored saves.
CORVATH_SAVE_FIELDS(RateSaveData, Rated, CanAsk, ShowCounter, LastShowSession)

}  // namespace VelloricGames::PlatformSpecific

CORVATH_SAVE_COMPONENT(VelloricGames::PlatformSpecific::RateSaveData, "RateUs");
