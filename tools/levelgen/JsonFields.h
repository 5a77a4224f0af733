#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace levelgen {

// A level text that does not have the form the game reads.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Member access the way the game's configuration reader matches names: exact first, then ignoring letter
// case; a missing or null member leaves the field at its default.
namespace JsonFields {

const nlohmann::json* Find(const nlohmann::json& object, std::string_view name);

void Read(const nlohmann::json& object, std::string_view name, int& field);
void Read(const nlohmann::json& object, std::string_view name, float& field);
void Read(const nlohmann::json& object, std::string_view name, bool& field);
void Read(const nlohmann::json& object, std::string_view name, std::string& field);
void Read(const nlohmann::json& object, std::string_view name, std::vector<std::string>& field);

// The array under `name`, or nullptr when missing or null; anything else than an array is an error.
const nlohmann::json* FindArray(const nlohmann::json& object, std::string_view name);

void RequireObject(const nlohmann::json& value, std::string_view what);
void RequireArray(const nlohmann::json& value, std::string_view what);

int ToInt(const nlohmann::json& value, std::string_view what);

}  // namespace JsonFields

}  // namespace levelgen
