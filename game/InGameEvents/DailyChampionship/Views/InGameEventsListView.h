#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/templates/TemplateStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/InGameEvents/DailyChampionship/DCConfigs.h"
#include "game/InGameEvents/DailyChampionship/DCSaveableComponent.h"
#include "game/InGameEvents/DailyChampionship/InGameEventResolvers.h"
#include "game/InGameEvents/InGameEventsSaveComponent.h"

namespace Game {

// The order of the championship's cards on the events page: the next event first, then events without an
// unfinished record, then by priority (highest first); ties keep the configuration order.
std::vector<const DCEventConfig*> DCEventsPageOrder(const std::vector<DCEventConfig>& events,
                                                    const std::optional<std::string>& nextEventId,
                                                    const std::vector<InGameEventsSaveComponent::Record>& records);

// The list of the events page: a card per championship event, running ones in the active container and
// the others under "coming soon", or the no-events text while the championship has no record.
class InGameEventsListView final : public engine::Component {
 public:
  struct Parts {
    engine::GameObject* activeEventsShortcutsContainer = nullptr;
    engine::GameObject* comingSoonEventsShortcutsContainer = nullptr;
    engine::RectTransform* mainEventsListContainer = nullptr;
    engine::Text* noEventsAvailableText = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void Inject(std::shared_ptr<DCSaveableComponent> championship, std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<InGameEventsSaveComponent> events,
              std::shared_ptr<InGameEventShortcutInstanceResolver> shortcuts,
              std::shared_ptr<InGameEventViewResolver> eventViews, std::shared_ptr<DCConfigs> configs);

  void UpdateView();
  InGameEventShortcutView* GetEventShortcutByEventId(const std::string& eventId) const;
  const std::vector<engine::WeakRef<InGameEventShortcutView>>& EventShortcutViews() const { return eventShortcutViews_; }

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void UpdateInGameEventsShortcuts();
  void UpdateNoEventsText();
  engine::GameObject* GetContainerForEvent(bool isActive) const;
  void CreateNewEventShortcutView(InGameEventType eventType, const std::string& eventId, bool isActive);
  void StartLayoutRoutine();
  void StopLayoutRoutine() { layoutStep_ = 0; }
  void ShowContainersWithCards();

  Parts parts_;
  std::shared_ptr<DCSaveableComponent> championship_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<InGameEventsSaveComponent> events_;
  std::shared_ptr<InGameEventShortcutInstanceResolver> shortcuts_;
  std::shared_ptr<InGameEventViewResolver> eventViews_;
  std::shared_ptr<DCConfigs> configs_;
  std::vector<engine::WeakRef<InGameEventShortcutView>> eventShortcutViews_;
  engine::Subscription started_;
  engine::Subscription ended_;
  int layoutStep_ = 0;  // 0: no layout routine; else the frames the routine has waited, plus one
};

}  // namespace Game
