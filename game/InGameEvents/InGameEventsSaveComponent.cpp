/*
 * Keeps the live-event records in memory and turns them into one JSON text and back. Changes go
 * through SaveInGameEvent or the two removals, which request a save; Serialize later writes
 * whatever the list holds at that moment. The list shares its record objects with callers until
 * Deserialize replaces them all with new ones.
 */
#include "game/InGameEvents/InGameEventsSaveComponent.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Text.h"
#include "framework/configs/ConfigJson.h"
#include "game/InGameEvents/InGameEventSignals.h"

namespace Game {
namespace {

nlohmann::json OptionalText(const std::optional<std::string>& text) {
  // A missing text becomes JSON null, so the key is written either way and ReadOptionalText turns
  // it back into a missing text.
  return text ? nlohmann::json(*text) : nlohmann::json();
}

std::optional<std::string> ReadOptionalText(const nlohmann::json& object, const char* name) {
  const auto member = object.find(name);
  // An absent key and an explicit null read alike; a value that is not a string makes get throw.
  if (member == object.end() || member->is_null()) return std::nullopt;
  return member->get<std::string>();
}

}  // namespace

InGameEventsSaveComponent::Record InGameEventsSaveComponent::GetEventById(const std::string& eventId) const {
  // A record without an id is not found here, since an empty optional equals no string, not even
  // an empty one.
  const auto found = std::find_if(events_.begin(), events_.end(),
                                  [&eventId](const Record& record) { return record->EventId == eventId; });
  return found == events_.end() ? nullptr : *found;
}

std::vector<InGameEventsSaveComponent::Record> InGameEventsSaveComponent::GetEventsByType(InGameEventType type) const {
  std::vector<Record> found;
  std::copy_if(events_.begin(), events_.end(), std::back_inserter(found),
               [type](const Record& record) { return record->InGameEventType == type; });
  return found;
}

void InGameEventsSaveComponent::SaveInGameEvent(const Record& record) {
  const auto stored = std::find_if(events_.begin(), events_.end(), [&record](const Record& candidate) {
    return engine::EqualsIgnoringCase(candidate->Id(), record->Id());
  });
  // A new id puts the caller's own object into the list, so later changes to it are saved too. For
  // a known id the three values are copied into the stored object, which keeps pointers handed out
  // earlier valid. Saving the stored object itself needs no copying.
  if (stored == events_.end()) {
    events_.push_back(record);
  } else if (*stored != record) {
    (*stored)->StartDateTime = record->StartDateTime;
    (*stored)->IsPlayerInformed = record->IsPlayerInformed;
    (*stored)->EndDateTime = record->EndDateTime;
  }
  // Fired after the list is updated, so a listener that looks the event up finds the new values.
  signalBus_->Fire(InGameEventSaved{record});
  ScheduleSave();
}

void InGameEventsSaveComponent::RemoveAllInGameEventsOfType(InGameEventType type) {
  std::erase_if(events_, [type](const Record& record) { return record->InGameEventType == type; });
  ScheduleSave();
}

void InGameEventsSaveComponent::RemoveAllPassedInGameEventsOfType(InGameEventType type) {
  std::erase_if(events_,
                [type](const Record& record) { return record->InGameEventType == type && record->IsEnded(); });
  ScheduleSave();
}

InGameEventsSave InGameEventsSaveComponent::Serialize() {
  InGameEventsSave save;
  save.InGameEvents = WriteEvents(events_);
  return save;
}

void InGameEventsSaveComponent::Deserialize(const InGameEventsSave& save, Corvath::Saves::UtcTime) {
  // The assignment happens after the whole text was read, so a throw leaves the old list in place.
  // On success, records handed out earlier no longer belong to the list.
  events_ = ReadEvents(save.InGameEvents);
}

std::string InGameEventsSaveComponent::WriteEvents(const std::vector<Record>& events) {
  nlohmann::json list = nlohmann::json::array();
  for (const Record& record : events) {
    list.push_back({{"EventId", OptionalText(record->EventId)},
                    {"InGameEventType", engine::EnumToName(record->InGameEventType)},
                    {"StartDateTime", OptionalText(record->StartDateTime)},
                    {"EndDateTime", OptionalText(record->EndDateTime)},
                    {"IsPlayerInformed", record->IsPlayerInformed}});
  }
  return list.dump();
}

std::vector<InGameEventsSaveComponent::Record> InGameEventsSaveComponent::ReadEvents(const std::string& text) {
  std::vector<Record> events;
  // A blank text means no records, while text that is not valid JSON throws in parse.
  if (engine::Trim(text).empty()) return events;
  const nlohmann::json list = nlohmann::json::parse(text);
  if (!list.is_array()) throw std::invalid_argument("the live events are no list");
  for (const nlohmann::json& object : list) {
    auto record = std::make_shared<InGameEventSaveModel>();
    record->EventId = ReadOptionalText(object, "EventId");
    // The type is the one required key: at throws when it is missing, and the whole read fails
    // with it.
    record->InGameEventType = Corvath::Configs::ReadJson<InGameEventType>(object.at("InGameEventType"));
    record->StartDateTime = ReadOptionalText(object, "StartDateTime");
    record->EndDateTime = ReadOptionalText(object, "EndDateTime");
    record->IsPlayerInformed = object.value("IsPlayerInformed", false);
    events.push_back(std::move(record));
  }
  return events;
}

}  // namespace Game
