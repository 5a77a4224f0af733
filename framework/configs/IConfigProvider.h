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
  // The value this source gave for the key (or prefix) was refused: a source that remembers values drops
  // it, so that it is not served again. Sources that remember nothing ignore it.
  virtual void Forget(std::string_view) {}
};

}  // namespace Corvath::Configs
