/*
 * Stands in for the analytics facade in tests by storing events instead of sending them. Game
 * events go through Record and business events through TrackBusinessEventWithTag, and both append
 * to one vector, so the order between the two sorts is kept. Untagged calls are stored under the
 * empty tag, which means WithTag and Names with an empty tag find them. Call Clear between phases
 * of a test to look only at later events.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/analytics/IAnalytics.h"

namespace Corvath::Analytics::testing {

// Keeps every tracked event in order; the routers' tests read what was sent.
class RecordingAnalytics final : public IAnalytics {
 public:
  struct Event {
    std::string Tag;  // empty for the untagged calls
    std::string Name;
    ParameterMap Parameters;  // the one named parameter of the short calls too
    // Set for business events only, so it tells them apart from a game event that happens to be
    // named "business".
    std::optional<BusinessEvent> Business;
  };

  void TrackGameEvent(std::string_view eventName) override { Record({}, eventName, {}); }
  void TrackGameEvent(std::string_view eventName, std::string_view paramName, std::int32_t param) override {
    Record({}, eventName, One(paramName, param));
  }
  void TrackGameEvent(std::string_view eventName, std::string_view paramName, std::string_view param) override {
    // The view is copied into a string, so the record stays valid after the caller's text is gone.
    Record({}, eventName, One(paramName, std::string(param)));
  }
  void TrackGameEvent(std::string_view eventName, const ParameterMap& parameters) override {
    Record({}, eventName, parameters);
  }
  void TrackBusinessEvent(const BusinessEvent& event) override { TrackBusinessEventWithTag({}, event); }

  void TrackGameEventWithTag(std::string_view tag, std::string_view eventName) override { Record(tag, eventName, {}); }
  void TrackGameEventWithTag(std::string_view tag, std::string_view eventName, std::string_view paramName,
                             std::int32_t param) override {
    Record(tag, eventName, One(paramName, param));
  }
  void TrackGameEventWithTag(std::string_view tag, std::string_view eventName, std::string_view paramName,
                             std::string_view param) override {
    Record(tag, eventName, One(paramName, std::string(param)));
  }
  void TrackGameEventWithTag(std::string_view tag, std::string_view eventName,
                             const ParameterMap& parameters) override {
    Record(tag, eventName, parameters);
  }
  void TrackBusinessEventWithTag(std::string_view tag, const BusinessEvent& event) override {
    // A business event has no name of its own, so it gets a fixed one for Names and Last to find;
    // its parameters stay empty and its data is in Business.
    events_.push_back({std::string(tag), "business", {}, event});
  }

  const std::vector<Event>& Events() const { return events_; }
  // The events of one tag, in order.
  std::vector<Event> WithTag(std::string_view tag) const {
    std::vector<Event> found;
    for (const Event& event : events_) {
      if (event.Tag == tag) {
        found.push_back(event);
      }
    }
    return found;
  }
  // The names of one tag's events, in order.
  std::vector<std::string> Names(std::string_view tag) const {
    std::vector<std::string> names;
    // The list WithTag returns is a temporary, but the range-for keeps it alive until the loop
    // ends.
    for (const Event& event : WithTag(tag)) {
      names.push_back(event.Name);
    }
    return names;
  }
  // The last event of that name and tag, or nullptr.
  const Event* Last(std::string_view tag, std::string_view name) const {
    // Walks from the newest event back, so the first match is the latest one.
    for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
      if (it->Tag == tag && it->Name == name) {
        // Points into the vector: tracking another event may reallocate it and Clear empties it,
        // so read the result before doing either.
        return &*it;
      }
    }
    return nullptr;
  }
  void Clear() { events_.clear(); }

 private:
  // Builds the one-entry map of the short calls, so tests read their parameter the same way as
  // those of the map calls.
  static ParameterMap One(std::string_view key, ParameterValue value) {
    ParameterMap map;
    map.Set(std::string(key), std::move(value));
    return map;
  }
  void Record(std::string_view tag, std::string_view name, ParameterMap parameters) {
    events_.push_back({std::string(tag), std::string(name), std::move(parameters), std::nullopt});
  }

  std::vector<Event> events_;
};

}  // namespace Corvath::Analytics::testing
