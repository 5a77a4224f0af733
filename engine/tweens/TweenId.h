#pragma once

#include <string>
#include <variant>

namespace engine {

// What groups tweens for KillById and friends: a number or a text, as the caller chooses.
class TweenId {
 public:
  TweenId() = default;
  TweenId(int id) : value_(id) {}                             // NOLINT: ids are written as plain values
  TweenId(std::string id) : value_(std::move(id)) {}          // NOLINT
  TweenId(const char* id) : value_(std::string(id)) {}        // NOLINT

  bool IsSet() const { return !std::holds_alternative<std::monostate>(value_); }
  bool operator==(const TweenId&) const = default;

 private:
  std::variant<std::monostate, int, std::string> value_;
};

}  // namespace engine
