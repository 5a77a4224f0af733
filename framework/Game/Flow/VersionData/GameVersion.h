#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Game::Flow {

// A version text of two to four non-negative decimal numbers separated by "." (major, minor, build,
// revision). Compared number by number; a missing part is lower than any present one, so 1.2 < 1.2.0.
class GameVersion {
 public:
  // None for any other text (one number only, five numbers, a letter, an empty part).
  static std::optional<GameVersion> Parse(std::string_view text);

  friend bool operator<(const GameVersion& a, const GameVersion& b) { return a.parts_ < b.parts_; }
  friend bool operator>=(const GameVersion& a, const GameVersion& b) { return !(a < b); }

 private:
  std::vector<long long> parts_;
};

}  // namespace Game::Flow
