#pragma once

#include <charconv>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/prefs/Preferences.h"

namespace Corvath::Utils {

namespace detail {

// Text forms of the value kinds a stored preference may hold.
template <class T>
concept StoredKind = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::string> ||
                     engine::NamedEnum<T>;

template <StoredKind T>
std::string ToText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, int>) {
    return std::to_string(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else {
    return engine::EnumToName(value);
  }
}

bool ParseBool(std::string_view text, bool& out);
bool ParseInt(std::string_view text, int& out);

// Throws std::invalid_argument when the text is not a value of T.
template <StoredKind T>
T FromText(const std::string& text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return text;
  } else {
    T value{};
    bool ok = false;
    if constexpr (std::is_same_v<T, bool>) {
      ok = ParseBool(text, value);
    } else if constexpr (std::is_same_v<T, int>) {
      ok = ParseInt(text, value);
    } else if (auto parsed = engine::ParseEnum<T>(text)) {
      value = *parsed;
      ok = true;
    }
    if (!ok) throw std::invalid_argument("'" + text + "' is not a valid value of " + engine::TypeName<T>());
    return value;
  }
}

}  // namespace detail

// One small persistent value in the platform's preferences store, kept as text under "local:" + key.
// The default is written when the entry is created and its key is absent; the value is cached, and every
// set writes through and calls the change callback (also once at creation, with the restored value).
template <detail::StoredKind T>
class StoredPreference {
 public:
  using Callback = std::function<void(const T&)>;

  StoredPreference(std::string key, const T& defaultValue) : StoredPreference(std::move(key), Callback{}, defaultValue) {}

  StoredPreference(std::string key, Callback onValueChanged, const T& defaultValue)
      : key_(std::move(key)), onValueChanged_(std::move(onValueChanged)), value_(Restore(defaultValue)) {
    Notify();
  }

  std::string FullKey() const { return "local:" + key_; }
  const T& Value() const { return value_; }
  void SetValue(const T& value) {
    value_ = value;
    Save(value_);
    Notify();
  }

  void Save(const T& value) const { engine::Preferences::Current().SetString(FullKey(), detail::ToText(value)); }

  T Restore(const T& defaultValue) const {
    auto& store = engine::Preferences::Current();
    if (!store.HasKey(FullKey())) {
      Save(defaultValue);
      return defaultValue;
    }
    T value{};
    if (!TryParseString(store.GetString(FullKey()), value)) {
      throw std::runtime_error("Type " + engine::TypeName<T>() + " is not supported");
    }
    return value;
  }

  // Logs the failure and answers false (with the zero value) when the text is not a value of T.
  static bool TryParseString(const std::string& text, T& out) {
    try {
      out = detail::FromText<T>(text);
      return true;
    } catch (const std::exception& error) {
      engine::Log::Error("Failed to convert type " + engine::TypeName<T>() + " to string");
      engine::Log::Error(error.what());
      out = T{};
      return false;
    }
  }

 private:
  void Notify() const {
    if (onValueChanged_) onValueChanged_(value_);
  }

  std::string key_;
  Callback onValueChanged_;
  T value_;
};

}  // namespace Corvath::Utils
