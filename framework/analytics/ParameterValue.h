#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "framework/Currencies/Amount.h"

namespace Corvath::Analytics {

// An exact decimal number, Units / 10^Scale: 0.99 is {99, 2}. Its text keeps the scale ("33.30").
struct Decimal {
  std::int64_t Units = 0;
  std::int32_t Scale = 0;

  double ToDouble() const;
  std::string ToString() const;
  friend bool operator==(const Decimal&, const Decimal&) = default;
};

// A value of an enumeration; the services see its member name.
struct EnumName {
  std::string Name;
  friend bool operator==(const EnumName&, const EnumName&) = default;
};

// A wall-clock moment: the instant and the offset from UTC at which it was read. Its text is the local
// date and time in the invariant form "12/28/2026 14:00:00".
struct DateTime {
  std::int64_t UnixSeconds = 0;
  std::int32_t OffsetSeconds = 0;

  std::string ToString() const;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

// One event parameter; std::monostate is an absent value.
using ParameterValue = std::variant<std::monostate, std::int32_t, std::int64_t, float, double, Decimal, bool,
                                    std::string, EnumName, Currencies::Amount, DateTime>;

// The value's default text form: "" when absent, "True"/"False", the shortest round-trip form of reals,
// an amount's display text ("1.23k"), an enumeration's member name.
std::string ToText(const ParameterValue& value);

// The kind's name as the recorded calls spell it: "absent", "int", "long", "float", "double", "decimal",
// "bool", "string", "enum", "amount", "datetime".
std::string_view KindName(const ParameterValue& value);

// Event parameters in the order their keys were first added.
class ParameterMap {
 public:
  using Entry = std::pair<std::string, ParameterValue>;

  // Replaces the value of a key already present, keeping its position.
  void Set(std::string key, ParameterValue value);
  const ParameterValue* Find(std::string_view key) const;

  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  friend bool operator==(const ParameterMap&, const ParameterMap&) = default;

 private:
  std::vector<Entry> entries_;
};

// Builds a map by chained calls: Parameters::Value().Add("level", 3).Add("mode", "Sort").Build().
class Parameters {
 public:
  static Parameters Value() { return {}; }

  Parameters& Add(std::string key, ParameterValue value) {
    map_.Set(std::move(key), std::move(value));
    return *this;
  }
  // Text literals are text, never flags.
  Parameters& Add(std::string key, const char* text) { return Add(std::move(key), std::string(text)); }

  const ParameterMap& Build() const& { return map_; }
  ParameterMap Build() && { return std::move(map_); }

 private:
  ParameterMap map_;
};

}  // namespace Corvath::Analytics
