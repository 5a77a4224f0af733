#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/JsonMember.h"

// Records mapped onto JSON member by member. A record lists its members once, and a policy says how the
// kind of record it is reads and writes them:
//
//   struct Policy {
//     static constexpr engine::JsonNames kNames = ...;        // how a member's name is found
//     static constexpr engine::JsonNulls kNulls = ...;        // what a member holding null does
//     static void CheckRecord(const nlohmann::json& json, std::string_view typeName);  // the record as a whole
//     // a present value (and null under ReadAsValue); `name` is for messages
//     template <class T> static void ReadValue(const nlohmann::json& value, std::string_view name, T& target);
//     template <class T> static nlohmann::json WriteValue(const T& value);        // writing policies only
//   };
//
// A member missing from the JSON always keeps the value the record holds.
namespace engine {

enum class JsonNames {
  Exact,                  // the member's own name, letter for letter
  ExactThenIgnoringCase,  // the own name first, then the first one equal to it ignoring letter case (ASCII)
};

enum class JsonNulls {
  Keep,         // a member holding null keeps its value
  ReadAsValue,  // null goes to the value reader like any other value (an optional member becomes empty)
};

// The member `name` of `object` matched the `names` way; null when there is none or `object` is no object.
template <JsonNames names, class Json>
const Json* FindJsonMember(const Json& object, std::string_view name) {
  if constexpr (names == JsonNames::ExactThenIgnoringCase) {
    return FindMemberIgnoringCase(object, name);
  } else {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
  }
}

template <class Policy, class Json, class T>
void ReadJsonMember(const Json& object, std::string_view name, T& target) {
  const Json* value = FindJsonMember<Policy::kNames>(object, name);
  if (value == nullptr) return;
  if constexpr (Policy::kNulls == JsonNulls::Keep) {
    if (value->is_null()) return;
  }
  Policy::ReadValue(*value, name, target);
}

// Writes the member unless its value is absent (the policy writes it as null).
template <class Policy, class Json, class T>
void WriteJsonMember(Json& object, std::string_view name, const T& value) {
  if (Json json = Policy::WriteValue(value); !json.is_null()) object[std::string(name)] = std::move(json);
}

}  // namespace engine

#define ENGINE_JSON_READ_MEMBER(member) \
  ::engine::ReadJsonMember<EngineJsonPolicy>(engine_json_object, #member, engine_json_record.member);
#define ENGINE_JSON_WRITE_MEMBER(member) \
  ::engine::WriteJsonMember<EngineJsonPolicy>(engine_json_object, #member, engine_json_record.member);

// Statements that read the listed members of `record` from `json` under their own names, the policy's way,
// for a reader that does more than read its members; the record as a whole is the caller's to check.
#define ENGINE_JSON_READ_MEMBERS(Policy, json, record, ...)                         \
  do {                                                                              \
    using EngineJsonPolicy = Policy;                                                \
    const auto& engine_json_object = json;                                          \
    auto& engine_json_record = record;                                              \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_READ_MEMBER, __VA_ARGS__)) \
  } while (false)

// Defines the record's from_json (found by nlohmann through the record's namespace: use it there).
#define ENGINE_JSON_READER(Policy, Json, Type, ...)                                 \
  inline void from_json(const Json& engine_json_object, Type& engine_json_record) { \
    using EngineJsonPolicy = Policy;                                                \
    EngineJsonPolicy::CheckRecord(engine_json_object, #Type);                       \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_READ_MEMBER, __VA_ARGS__)) \
  }

// Defines the record's to_json: an object of the listed members.
#define ENGINE_JSON_WRITER(Policy, Json, Type, ...)                                  \
  inline void to_json(Json& engine_json_object, const Type& engine_json_record) {    \
    using EngineJsonPolicy = Policy;                                                 \
    engine_json_object = Json::object();                                             \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_WRITE_MEMBER, __VA_ARGS__)) \
  }
