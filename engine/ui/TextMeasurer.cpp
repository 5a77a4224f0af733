/*
 * Holds the one text measurer that the program shares and a counter that tells callers when it was
 * replaced. Sizes cached under an older count no longer apply.
 */
#include "engine/ui/TextMeasurer.h"

#include <cstddef>

namespace engine {
namespace {

std::shared_ptr<const ITextMeasurer>& Installed() {
  // A local static is built on first use, so Get works even during the start-up of other statics.
  static std::shared_ptr<const ITextMeasurer> measurer = std::make_shared<ApproximateTextMeasurer>();
  return measurer;
}

std::uint64_t& InstalledGeneration() {
  static std::uint64_t generation = 0;
  return generation;
}

std::size_t CodePoints(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;  // continuation bytes do not start a character
  }
  return count;
}

}  // namespace

float ApproximateTextMeasurer::LineWidth(std::string_view text, float fontSize, bool bold) const {
  // Counts characters, not bytes: "héllo" is 6 bytes but 5 code points, so at size 20 it is 55
  // wide, or 60 in bold.
  return static_cast<float>(CodePoints(text)) * fontSize * (bold ? 0.6f : 0.55f);
}

float ApproximateTextMeasurer::LineHeight(float fontSize) const { return fontSize * 1.2f; }

const ITextMeasurer& TextMeasurer::Get() { return *Installed(); }

void TextMeasurer::Set(std::shared_ptr<const ITextMeasurer> measurer) {
  Installed() = measurer ? std::move(measurer) : std::make_shared<ApproximateTextMeasurer>();
  // Counts up even if the same measurer is set again, which just costs a new measurement.
  ++InstalledGeneration();
}

std::uint64_t TextMeasurer::Generation() { return InstalledGeneration(); }

}  // namespace engine
