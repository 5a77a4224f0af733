#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A stretch of text drawn in one style.
struct TextRun {
  std::string text;
  Color color;
  float size = 0;
  bool bold = false;
  bool italic = false;
  bool operator==(const TextRun&) const = default;
};

struct TextStyle {
  Color color;
  float size = 0;
  bool bold = false;
  bool italic = false;
};

// Markup of labels: <b>, <i>, <color=#RRGGBB[AA] or a name>, <size=N>, each closed by its </tag>; tags
// nest. Anything that is not a well-formed known tag, or a closing tag with nothing open, stays as text.
class RichText {
 public:
  // The runs of `markup`, adjacent runs of the same style merged; an empty text gives no runs.
  static std::vector<TextRun> Parse(std::string_view markup, const TextStyle& base);
  // The text without its tags.
  static std::string StripTags(std::string_view markup);
  static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
