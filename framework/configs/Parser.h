#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/configs/ConfigJson.h"

namespace Corvath::Configs {

// Reads configuration texts. Parse is the replaceable part; ParseJson reads the result as T with the rules
// of ConfigJson.h.
class IConfigParser {
 public:
  virtual ~IConfigParser() = default;
  // Throws on text that is not JSON.
  virtual nlohmann::json Parse(std::string_view text) const = 0;

  template <class T>
  T ParseJson(std::string_view text) const {
    return ReadJson<T>(Parse(text));
  }
};

class Parser final : public IConfigParser {
 public:
  nlohmann::json Parse(std::string_view text) const override { return nlohmann::json::parse(text); }
};

}  // namespace Corvath::Configs
