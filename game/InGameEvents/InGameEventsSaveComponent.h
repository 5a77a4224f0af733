#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/saves/SaveableComponent.h"
#include "game/InGameEvents/InGameEventSaveModel.h"
#include "game/InGameEvents/InGameEventsSave.h"

namespace Game {

// The one list of live-event records, kept as "InGameEventsSave". Callers receive the shared records and
// may change them in place; the next save writes whatever the list holds.
class InGameEventsSaveComponent final : public Corvath::Saves::SaveableComponent<InGameEventsSave> {
 public:
  using Record = std::shared_ptr<InGameEventSaveModel>;
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Saves::SaveableServices>, std::shared_ptr<engine::SignalBus>>;
  InGameEventsSaveComponent(std::shared_ptr<Corvath::Saves::SaveableServices> saves,
                            std::shared_ptr<engine::SignalBus> signalBus)
      : SaveableComponent(std::move(saves)), signalBus_(std::move(signalBus)) {}

  const std::vector<Record>& InGameEvents() const { return events_; }
  // The first record of exactly that id (letter case counts), or null.
  Record GetEventById(const std::string& eventId) const;
  std::vector<Record> GetEventsByType(InGameEventType type) const;
  // Updates the record of that id (letter case ignored: it keeps its own id and type) or appends the
  // given object; fires InGameEventSaved with the given object and asks for a save.
  void SaveInGameEvent(const Record& record);
  // Both ask for a save and fire nothing.
  void RemoveAllInGameEventsOfType(InGameEventType type);
  void RemoveAllPassedInGameEventsOfType(InGameEventType type);

  InGameEventsSave Serialize() override;
  void Deserialize(const InGameEventsSave& save, Corvath::Saves::UtcTime lastSaveTime) override;

  static std::string WriteEvents(const std::vector<Record>& events);
  // Throws for a text that is no such list.
  static std::vector<Record> ReadEvents(const std::string& text);

 protected:
  InGameEventsSave PrepareInitialSave() override { return Serialize(); }

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::vector<Record> events_;
};

}  // namespace Game
