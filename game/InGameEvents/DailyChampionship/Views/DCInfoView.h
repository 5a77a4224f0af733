#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/templates/TemplateStore.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/InGameEvents/DailyChampionship/DCConfigs.h"
#include "game/InGameEvents/DailyChampionship/DCLeaderboard.h"
#include "game/InGameEvents/DailyChampionship/DCSaveableComponent.h"
#include "game/InGameEvents/DailyChampionship/DCSettings.h"
#include "game/InGameEvents/DailyChampionship/IDCWindows.h"
#include "game/InGameEvents/DailyChampionship/NetworkDateWait.h"
#include "game/InGameEvents/DailyChampionship/Views/DCPlaceView.h"
#include "game/InGameEvents/DailyChampionship/InGameEventResolvers.h"
#include "game/Shared/IChampionshipInfoLoader.h"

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
  void Inject(std::shared_ptr<DCSaveableComponent> championship, std::shared_ptr<DCConfigs> configs,
              std::shared_ptr<DCLeaderboard> leaderboard, std::shared_ptr<IGlobalDateTimeProvider> dateTime,
              std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<InGameEventViewResolver> events,
              std::vector<std::shared_ptr<IDCWindows>> windows, std::shared_ptr<DCViewsSettings> settings,
              std::shared_ptr<engine::TemplateStore> templates);

  // Hidden until laid out with the network date (waiting once for it), then faded in after `delay`. Nothing
  // shows while no event runs.
  void Init(float delay);
  // The tap on the bar: the event's leaderboard for a player who joined, else the invitation to join.
  void OpenEventForPlayer();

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
  void LayOutWith(Corvath::Saves::UtcTime now);

  Parts parts_;
  engine::TemplateStore* templates_ = nullptr;
  std::string placeViewTemplate_;
  std::vector<engine::WeakRef<DCPlaceView>> markers_;
  engine::Tween fade_;
  float delay_ = 0;
  std::shared_ptr<engine::TemplateStore> ownedTemplates_;
  std::shared_ptr<DCSaveableComponent> championship_;
  std::shared_ptr<DCConfigs> configs_;
  std::shared_ptr<DCLeaderboard> leaderboard_;
  std::shared_ptr<InGameEventViewResolver> events_;
  std::shared_ptr<IDCWindows> windows_;
  std::unique_ptr<NetworkDateWait> dateWait_;
};

// Shows the championship's bar after a level under `parent`: the limited bar for an event with a level
// goal, the unlimited one otherwise, while an event runs and the player joined it or the configuration
// shows the bar to everyone.
class DCInfoLoader final : public engine::Component, public IChampionshipInfoLoader {
 public:
  struct Parts {
    engine::Transform* parent = nullptr;
    bool autoStart = false;
    float delay = 0;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void Inject(std::shared_ptr<DCSaveableComponent> championship, std::shared_ptr<DCConfigs> configs,
              std::shared_ptr<DCViewsSettings> settings, std::shared_ptr<engine::TemplateStore> templates);

  void StartLoader() override;
  DCInfoView* Bar() const { return bar_.Get(); }

 protected:
  void Start() override;

 private:
  Parts parts_;
  std::shared_ptr<DCSaveableComponent> championship_;
  std::shared_ptr<DCConfigs> configs_;
  std::shared_ptr<DCViewsSettings> settings_;
  std::shared_ptr<engine::TemplateStore> templates_;
  engine::WeakRef<DCInfoView> bar_;
};

}  // namespace Game
