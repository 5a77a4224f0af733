#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/templates/TemplateStore.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/InGameEvents/DailyChampionship/Views/DCPlaceView.h"

namespace Game {

// One leaderboard record as the bar after a level draws it.
struct DCBarRecord {
  int place = 0;
  int progress = 0;
  bool isPlayer = false;
};

// The bar after a level: every participant a numbered marker placed by points, the player's drawn on top.
class DCInfoView : public engine::Component {
 public:
  struct Parts {
    engine::RectTransform* placesContainer = nullptr;
    bool isLimited = false;
    float minSpace = 50;
    engine::CanvasGroup* canvasGroup = nullptr;
    float fadeInDuration = 0.3f;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void InjectMarkers(engine::TemplateStore& templates, std::string placeViewTemplate) {
    templates_ = &templates;
    placeViewTemplate_ = std::move(placeViewTemplate);
  }

  // Hidden, transparent and not interactive until it is laid out and faded in.
  void Hide();
  // Places one marker per record (highest first) on the bar; `maxLevels` is the limited event's goal. The
  // player's marker carries the indicator only once the player has joined.
  void LayOut(const std::vector<DCBarRecord>& recordsHighestFirst, int maxLevels, bool playerJoined);
  // Fades in after `delay` seconds, at once for no delay, never for one below -999.
  void FadeIn(float delay);

  const std::vector<engine::WeakRef<DCPlaceView>>& Markers() const { return markers_; }
  const Parts& ViewParts() const { return parts_; }

 protected:
  void OnDestroy() override;

 private:
  DCPlaceView* CreateMarker();
  void ClearMarkers();

  Parts parts_;
  engine::TemplateStore* templates_ = nullptr;
  std::string placeViewTemplate_;
  std::vector<engine::WeakRef<DCPlaceView>> markers_;
  engine::Tween fade_;
};

}  // namespace Game
