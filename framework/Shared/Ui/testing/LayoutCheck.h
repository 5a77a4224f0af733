#pragma once

#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Corvath::Ui::testing {

// A screen to lay a template out on: its size in pixels and the insets of its safe area.
struct LayoutScreen {
  int width = 1080;
  int height = 1920;
  float safeTop = 0;
  float safeBottom = 0;

  std::string Describe() const;
};

// The screens every window template is checked on: both design sizes, bare and with a notch and a gesture
// bar (top 90, bottom 60 pixels).
std::vector<LayoutScreen> StandardLayoutScreens();

// What is wrong with the layout of the active UI under `root` as it stands, one line per fault naming the
// objects: two interactable siblings that overlap; a text whose content does not fit its rectangle (wrapped
// at spaces in the wrap mode; best-fit texts, texts scaled to nothing and overflowing directions are not
// checked); an interactable
// that shows on the screen but not wholly inside the safe area. The safe area is the screen's, with a
// bottom inset counted up to what SafeAreaScaler gives back.
std::vector<std::string> CheckLayout(const engine::RectTransform& root);

// Builds the packaged template at `path` (its types from `registry`) on a scaled 1080 x 1920 overlay
// canvas of `screen` in a test engine of its own, with text measured by the renderer's fonts, runs 1.5 s
// of frames (opening transitions end) and answers CheckLayout's faults; the screen and the measurer are put back. A test program calls
// it once per screen of StandardLayoutScreens():
//   for (const auto& screen : StandardLayoutScreens())
//     EXPECT_THAT(CheckTemplateLayout("UI/HomeWindow", registry, screen), IsEmpty()) << screen.Describe();
std::vector<std::string> CheckTemplateLayout(const std::string& path, const engine::ComponentRegistry& registry,
                                             const LayoutScreen& screen);

}  // namespace Corvath::Ui::testing
