/*
 * Sets a 9:16 screen size for a test and, on request, renders the world to a PNG at that size.
 */
#include "game/Shared/TutorialsSystem/testing/TutorialScreen.h"

#include <cstdlib>
#include <filesystem>

#include "engine/render/ScreenRenderer.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Screen.h"

namespace Game::testing {

// Multiplying before dividing keeps the ratio in integer arithmetic: 1080 gives 17280 / 9 = 1920,
// and 750 gives 1333, rounded down.
PortraitScreen::PortraitScreen(int width) { engine::Screen::SetSize(width, width * 16 / 9); }
PortraitScreen::~PortraitScreen() { engine::Screen::Reset(); }

void ShotIfAsked(engine::World& world, const std::string& name) {
  const char* folder = std::getenv("MORDANE_TUTORIAL_SHOTS");
  // Without the variable nothing is rendered.
  if (folder == nullptr) return;
  const std::filesystem::path path =
      std::filesystem::path(folder) / (name + "_" + std::to_string(engine::Screen::Width()) + ".png");
  const engine::ResourceStore packaged(engine::ResourceStore::PackagedRoot());
  engine::ScreenRenderer renderer(packaged, engine::FontFiles::Locate(), engine::Screen::Width(), engine::Screen::Height());
  renderer.Screenshot(world, path);
}

}  // namespace Game::testing
