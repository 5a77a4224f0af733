/*
 * Builds the quoted text byte by byte. The limit counts input bytes, so escapes can make the
 * result longer: one 0x1B byte becomes four characters.
 */
#include "engine/core/LogText.h"

#include <cstdio>

namespace engine {
namespace {

void AppendEscaped(std::string& out, unsigned char c) {
  switch (c) {
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    default: break;
  }
  if (c >= 0x20 && c < 0x7f) {
    out += static_cast<char>(c);
    return;
  }
  // Backslash, x, two hex digits and the terminating null fill the five bytes exactly.
  char hex[5];
  std::snprintf(hex, sizeof(hex), "\\x%02X", c);
  out += hex;
}

}  // namespace

std::string LogText(std::string_view text, std::size_t limit) {
  std::string out = "\"";
  const std::string_view shown = text.substr(0, limit);
  for (const char c : shown) AppendEscaped(out, static_cast<unsigned char>(c));
  out += '"';
  if (shown.size() < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace engine
