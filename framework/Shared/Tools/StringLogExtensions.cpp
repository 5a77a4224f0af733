/*
 * Writes a colour's red, green and blue as six hex digits and passes them to Tag.
 */
#include "framework/Shared/Tools/StringLogExtensions.h"

#include <cstdio>

namespace Corvath::Tools {

std::string StringLogExtensions::ToColor(std::string_view text, engine::Color color) {
  char hex[16];
  // The cast truncates: 0.5 gives 127, hence 7F. The mask keeps two digits per channel, so 2.0
  // wraps to FE.
  std::snprintf(hex, sizeof hex, "%02X%02X%02X", static_cast<unsigned>(static_cast<int>(color.r * 255)) & 0xFFu,
                static_cast<unsigned>(static_cast<int>(color.g * 255)) & 0xFFu,
                static_cast<unsigned>(static_cast<int>(color.b * 255)) & 0xFFu);
  return Tag(text, hex);
}

}  // namespace Corvath::Tools
