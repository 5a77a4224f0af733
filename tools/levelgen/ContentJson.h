#pragma once

#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/configs/ConfigJson.h"

namespace levelgen {

// A level text that does not have the form the game reads.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void RequireObject(const nlohmann::json& value, std::string_view what);
void RequireArray(const nlohmann::json& value, std::string_view what);

// One of the game's records read from a level text by the game's configuration reader; a value that is no
// object, or that the reader refuses, is a ContentError naming `what`.
template <class Record>
Record ReadContentRecord(const nlohmann::json& value, std::string_view what) {
  RequireObject(value, what);
  try {
    return Corvath::Configs::ReadJson<Record>(value);
  } catch (const std::exception& error) {
    throw ContentError(std::string(what) + ": " + error.what());
  }
}

}  // namespace levelgen
