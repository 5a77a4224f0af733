#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

// How one place looks on the bar after a level.
struct PlacesSettings {
  std::string icon;
  engine::Color textColor;
  engine::Color additionalColor;
};

// One numbered place marker on the bar; the player's carries an indicator and an arrow.
class DCPlaceView final : public engine::Component {
 public:
  struct Parts {
    engine::Image* background = nullptr;
    engine::Text* numberText = nullptr;
    engine::GameObject* playerIndicator = nullptr;
    engine::Image* playerArrow = nullptr;
    // One per place from 1; the last one serves every place beyond.
    std::vector<PlacesSettings> placesSettings;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }

  void Init(int place, bool isPlayer);
  int Place() const { return place_; }
  bool IsPlayer() const { return isPlayer_; }

  // The settings of a place: the entry of that place, or the last entry past the end.
  static const PlacesSettings* SettingsFor(const std::vector<PlacesSettings>& settings, int place);

 private:
  Parts parts_;
  int place_ = 0;
  bool isPlayer_ = false;
};

}  // namespace Game
