/*
 * Draws one numbered place marker: the number and the player's indicator come from the arguments,
 * and the picture and colours from the settings entry picked for that place.
 */
#include "game/InGameEvents/DailyChampionship/Views/DCPlaceView.h"

#include <algorithm>

#include "engine/objects/GameObject.h"

namespace Game {

const PlacesSettings* DCPlaceView::SettingsFor(const std::vector<PlacesSettings>& settings, int place) {
  if (settings.empty()) return nullptr;
  const int last = static_cast<int>(settings.size()) - 1;
  // With three entries, place 1 gives index 0, place 5 clamps from 4 to 2, and place 0 clamps from
  // -1 to 0.
  return &settings[static_cast<std::size_t>(std::clamp(place - 1, 0, last))];
}

void DCPlaceView::Init(int place, bool isPlayer) {
  place_ = place;
  isPlayer_ = isPlayer;
  if (parts_.numberText != nullptr) parts_.numberText->SetText(std::to_string(place));
  if (parts_.playerIndicator != nullptr) parts_.playerIndicator->SetActive(isPlayer);
  const PlacesSettings* settings = SettingsFor(parts_.placesSettings, place);
  if (settings == nullptr) return;
  if (parts_.background != nullptr) parts_.background->SetSprite(settings->icon);
  if (parts_.numberText != nullptr) parts_.numberText->SetColor(settings->textColor);
  if (parts_.playerArrow != nullptr) parts_.playerArrow->SetColor(settings->additionalColor);
}

}  // namespace Game
