/*
 * Keeps an event's dates as text and works out its stage from them, with the default moment
 * standing for a date not set. The stage is not stored: each question parses the texts again, so
 * an unreadable date makes IsStarted and IsEnded throw too.
 */
#include "game/InGameEvents/InGameEventSaveModel.h"

#include "game/InGameEvents/DateTimeParser.h"

namespace Game {
namespace {

Corvath::Saves::UtcTime ReadEventDate(const std::optional<std::string>& text) {
  if (!text || text->empty()) return DateTimeParser::DefaultDateTime();
  return DateTimeParser::ParseFromString(*text);
}

}  // namespace

Corvath::Saves::UtcTime InGameEventSaveModel::GetStartDateTime() const { return ReadEventDate(StartDateTime); }
Corvath::Saves::UtcTime InGameEventSaveModel::GetEndDateTime() const { return ReadEventDate(EndDateTime); }

void InGameEventSaveModel::SaveStartDateTime(Corvath::Saves::UtcTime dateTime) {
  StartDateTime = DateTimeParser::ParseToString(dateTime);
}

void InGameEventSaveModel::SaveEndDateTime(Corvath::Saves::UtcTime dateTime) {
  EndDateTime = DateTimeParser::ParseToString(dateTime);
}

bool InGameEventSaveModel::IsStarted() const { return GetStartDateTime() != DateTimeParser::DefaultDateTime(); }

// An end date without a start does not count as ended.
bool InGameEventSaveModel::IsEnded() const {
  return IsStarted() && GetEndDateTime() != DateTimeParser::DefaultDateTime();
}

const std::string& InGameEventSaveModel::Id() const {
  // A lasting empty string, so that a reference can be returned when there is no id.
  static const std::string none;
  return EventId ? *EventId : none;
}

}  // namespace Game
