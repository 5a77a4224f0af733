#pragma once

#include "engine/render/FontLibrary.h"
#include "engine/ui/TextMeasurer.h"

namespace engine {

// Measures UI text with the fonts the renderer draws it with, so that layouts match what is drawn.
class FontTextMeasurer final : public ITextMeasurer {
 public:
  explicit FontTextMeasurer(FontLibrary& fonts) : fonts_(fonts) {}

  float LineWidth(std::string_view text, float fontSize, bool bold) const override;
  float LineHeight(float fontSize) const override;

 private:
  FontLibrary& fonts_;
};

}  // namespace engine
