#pragma once

#include <string>

#include "engine/objects/World.h"

namespace Game::testing {

// A portrait screen of the given width (9:16) for as long as it lives; the screen size goes back afterwards.
struct PortraitScreen {
  explicit PortraitScreen(int width);
  ~PortraitScreen();
  PortraitScreen(const PortraitScreen&) = delete;
  PortraitScreen& operator=(const PortraitScreen&) = delete;
};

// Where MORDANE_TUTORIAL_SHOTS names a folder, writes what the screen shows there as "<name>_<width>.png",
// for looking at the views; no check reads it.
void ShotIfAsked(engine::World& world, const std::string& name);

}  // namespace Game::testing
