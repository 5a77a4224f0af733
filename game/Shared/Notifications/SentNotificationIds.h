#pragma once

#include <string>

#include "framework/Scripts/Utils/StoredPreference.h"

namespace Game {

// The ids of one kind of report already sent, kept in a preference as {"List": [ids]}; an empty or
// unreadable text is an empty list.
class SentNotificationIds {
 public:
  explicit SentNotificationIds(std::string key) : preference_(std::move(key), std::string()) {}

  // Records the id; false when it was already there.
  bool Add(int id);

 private:
  Corvath::Utils::StoredPreference<std::string> preference_;
};

}  // namespace Game
