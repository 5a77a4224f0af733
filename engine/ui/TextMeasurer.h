#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

// Measures text for layout (preferred sizes, best fit). The renderer installs one backed by its fonts;
// until then an approximate one lets layout work headless without any font.
class ITextMeasurer {
 public:
  virtual ~ITextMeasurer() = default;
  // Width in canvas units of one line of plain text.
  virtual float LineWidth(std::string_view text, float fontSize, bool bold) const = 0;
  virtual float LineHeight(float fontSize) const = 0;
};

// Every code point is a fixed fraction of the font size wide.
class ApproximateTextMeasurer final : public ITextMeasurer {
 public:
  float LineWidth(std::string_view text, float fontSize, bool bold) const override;
  float LineHeight(float fontSize) const override;
};

class TextMeasurer {
 public:
  static const ITextMeasurer& Get();
  // Null puts the approximate measurer back.
  static void Set(std::shared_ptr<const ITextMeasurer> measurer);
  // Changes with every Set, so that sizes measured by an earlier measurer are known to be stale.
  static std::uint64_t Generation();
};

}  // namespace engine
