#pragma once

#include <cstdint>
#include <string>

namespace Game {

// A revive button's caption: its template text with every "{0}" replaced by the amount offered.
inline std::string FillOfferAmount(std::string format, std::int32_t amount) {
  const std::string value = std::to_string(amount);
  for (auto at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + value.size())) {
    format.replace(at, 3, value);
  }
  return format;
}

}  // namespace Game
