#pragma once

#include <cstdint>

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"

namespace Game {

// The time attack's progress: the level to play, the extra-bottle offer's state on it, its attempts and the
// extra-time ads it granted, and the debug overrides of the offer's two flags.
struct TimeAttackSave : Corvath::Saves::ISaveComponent {
  std::int32_t CurrentLevel = 1;
  std::int32_t LastPlayedLevel = -1;
  bool IsExtraBottleUsed = false;
  std::int32_t RestartsCountForExtraBottleOffer = 0;
  std::int32_t AttemptCount = 0;
  std::int32_t ExtraBottleOfferWindowNumber = 0;
  bool UseCustomExtraBottleOneRoundConfigValueDebug = false;
  bool IsExtraBottleForOneTryDebug = false;
  bool IsExtraBottleEnabledDebug = false;
  std::int32_t AdditionalAbilitiesRwProposalsCount = 0;
};

CORVATH_SAVE_FIELDS(TimeAttackSave, CurrentLevel, LastPlayedLevel, IsExtraBottleUsed, RestartsCountForExtraBottleOffer,
                    AttemptCount, ExtraBottleOfferWindowNumber, UseCustomExtraBottleOneRoundConfigValueDebug,
                    IsExtraBottleForOneTryDebug, IsExtraBottleEnabledDebug, AdditionalAbilitiesRwProposalsCount)

}  // namespace Game

CORVATH_SAVE_COMPONENT(Game::TimeAttackSave, "TimeAttackSave");
