#pragma once

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"

namespace Corvath::Ads {

// The record "Ads": whether the remove-ads product was bought.
struct AdDisableSaveData : Corvath::Saves::ISaveComponent {
  bool ShouldDisable = false;
};
CORVATH_SAVE_FIELDS(AdDisableSaveData, ShouldDisable)

}  // namespace Corvath::Ads

CORVATH_SAVE_COMPONENT(Corvath::Ads::AdDisableSaveData, "Ads");
