#pragma once

#include <string>
#include <string_view>

namespace Corvath::Configs {

// A source of configuration texts. Both operations throw when the source cannot answer; a missing key is a
// MissingConfigKeyError.
class IConfigProvider {
 public:
  virtual ~IConfigProvider() = default;
  // The JSON text of one key.
  virtual std::string GetConfigOf(std::string_view key) = 0;
  // One JSON array joining the arrays of every key that starts with the prefix.
  virtual std::string GetMultiConfigOf(std::string_view prefix) = 0;
};

}  // namespace Corvath::Configs
