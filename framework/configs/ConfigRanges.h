#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "framework/configs/ConfigCheck.h"

namespace Corvath::Configs {

// The ranges a configured record's numbers have. A record declares them next to its reading, in its
// namespace:
//   inline void DescribeRanges(Corvath::Configs::RangeChecker& check, IdleAdConfig& config) {
//     check.Refuse("RewardAmount", config.RewardAmount, 0, 100000);
//     check.Clamp("CooldownSeconds", config.CooldownSeconds, 0, 86400);
//   }
// Clamp moves a number outside its range onto the nearer end and logs it; Refuse makes the whole value
// refused (the configuration then serves its default). Records inside the record are checked with Nested.
class RangeChecker {
 public:
  explicit RangeChecker(std::string key) : key_(std::move(key)) {}

  template <class Number>
  void Clamp(std::string_view name, Number& value, Number min, Number max) {
    if (value >= min && value <= max) return;
    const Number clamped = value < min ? min : max;
    engine::Log::Warning("[Configs] \"" + key_ + "\" " + Path(name) + " " + Text(value) + " is outside " + Text(min) +
                         " to " + Text(max) + "; " + Text(clamped) + " is used");
    value = clamped;
  }

  template <class Number>
  void Refuse(std::string_view name, const Number& value, Number min, Number max) {
    if ((value >= min && value <= max) || problem_) return;
    problem_ = Path(name) + " " + Text(value) + " is outside " + Text(min) + " to " + Text(max);
  }

  // Every value of a map or list, each under its key or index.
  template <class Key, class Number>
  void ClampEach(std::string_view name, std::map<Key, Number>& values, Number min, Number max) {
    for (auto& [key, value] : values) Clamp(std::string(name) + "[" + Text(key) + "]", value, min, max);
  }
  template <class Key, class Number>
  void RefuseEach(std::string_view name, const std::map<Key, Number>& values, Number min, Number max) {
    for (const auto& [key, value] : values) Refuse(std::string(name) + "[" + Text(key) + "]", value, min, max);
  }

  template <class R>
  void Nested(std::string_view name, R& record) {
    scope_.emplace_back(name);
    DescribeRanges(*this, record);
    scope_.pop_back();
  }
  template <class R>
  void Nested(std::string_view name, std::vector<R>& records) {
    for (std::size_t i = 0; i < records.size(); ++i) Nested(std::string(name) + "[" + std::to_string(i) + "]", records[i]);
  }
  template <class R>
  void Nested(std::string_view name, std::optional<R>& record) {
    if (record) Nested(name, *record);
  }

  const ConfigProblem& Problem() const { return problem_; }

 private:
  template <class Value>
  static std::string Text(const Value& value) {
    std::ostringstream text;
    text << +value;
    return text.str();
  }

  std::string Path(std::string_view name) const {
    std::string path;
    for (const std::string& part : scope_) path += part + ".";
    return path + std::string(name);
  }

  std::string key_;
  std::vector<std::string> scope_;
  ConfigProblem problem_;
};

template <class T>
concept HasConfigRanges = requires(RangeChecker& check, T& value) { DescribeRanges(check, value); };

// The ranges of a filled value: clamped in place, the first refused number as the problem.
template <class T>
ConfigProblem CheckRanges(const std::string& key, T& value) {
  RangeChecker check(key);
  if constexpr (HasConfigRanges<T>) {
    DescribeRanges(check, value);
  } else if constexpr (requires { value.size(); value.begin(); }) {
    for (auto& element : value) {
      if constexpr (HasConfigRanges<std::decay_t<decltype(element)>>) DescribeRanges(check, element);
    }
  }
  return check.Problem();
}

}  // namespace Corvath::Configs
