/*
 * Splits a version text at its dots and turns the parts into numbers, giving nothing if a part or
 * their count is wrong.
 */
#include "framework/Game/Flow/VersionData/GameVersion.h"

#include <charconv>

namespace Game::Flow {

std::optional<GameVersion> GameVersion::Parse(std::string_view text) {
  GameVersion version;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = text.find('.', start);
    const std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    long long number = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    // from_chars accepts a minus sign and stops at the first foreign character, so "-1" and "1a"
    // need the sign and end checks.
    if (part.empty() || error != std::errc() || end != part.data() + part.size() || number < 0) return std::nullopt;
    version.parts_.push_back(number);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (version.parts_.size() < 2 || version.parts_.size() > 4) return std::nullopt;
  return version;
}

}  // namespace Game::Flow
