#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Game {

struct StringValue {
  std::string Key;
  std::string Value;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StringValue, Key, Value)

// The notification texts by key ("Settings/Shared/NotificationsSettings").
struct NotificationsSettings {
  // The stored id counter that every notification schedule of the game shares.
  static constexpr std::string_view LastNotificationIdKey = "LastNotificationId";

  std::vector<StringValue> Titles;
  std::vector<StringValue> Texts;

  // The value of the first entry with exactly that key; none when there is none.
  std::optional<std::string> TitleFor(std::string_view key) const { return Find(Titles, key); }
  std::optional<std::string> TextFor(std::string_view key) const { return Find(Texts, key); }

 private:
  static std::optional<std::string> Find(const std::vector<StringValue>& values, std::string_view key) {
    for (const StringValue& value : values) {
      if (value.Key == key) return value.Value;
    }
    return std::nullopt;
  }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(NotificationsSettings, Titles, Texts)

}  // namespace Game
