#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/Text.h"

namespace Corvath::Configs {

// Configuration keys are compared ignoring letter case by folding ASCII letters; other bytes (UTF-8
// included) stay as they are, whatever the device's locale.
inline std::string ToLowerKey(std::string_view key) {
  std::string lower(key);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return lower;
}

using engine::EqualsIgnoringCase;

}  // namespace Corvath::Configs
