/*
 * Serves grid setups from a small cache kept in order of use. A hit moves the id to the back of
 * that order; a miss loads the setup, adds its full image to the sprite store and drops the front
 * entry once the limit is passed. The map, the order and the sprites change together, so a kept id
 * stands once in both containers.
 */
#include "game/JigsawPuzzle/GridSetupProvider.h"

#include <algorithm>

#include "engine/render/ImageCodec.h"

namespace Game {

std::shared_ptr<const GridSetup> GridSetupProvider::GetGridSetup(const std::string& setupId) {
  if (const auto cached = cached_.find(setupId); cached != cached_.end()) {
    Touch(setupId);
    return cached->second;
  }
  // Loading comes first: when it throws, the cache and the order stay as they were.
  std::shared_ptr<const GridSetup> loaded = Load(setupId);
  cached_.emplace(setupId, loaded);
  setupRequestsStory_.push_back(setupId);
  const engine::FrameBuffer& pixels = *loaded->imagePixels;
  sprites_->Add({loaded->fullImage, loaded->imagePixels,
                 JigsawCropFromTop(pixels.Width(), pixels.Height(), loaded->width, loaded->height), {}, std::nullopt});
  if (setupRequestsStory_.size() > MaxCachedValuesAmount) {
    const auto oldest = cached_.find(setupRequestsStory_.front());
    // The sprite goes first, while the entry still holds its name.
    sprites_->Remove(oldest->second->fullImage);
    cached_.erase(oldest);
    setupRequestsStory_.pop_front();
  }
  return loaded;
}

std::shared_ptr<const GridSetup> GridSetupProvider::Load(const std::string& setupId) const {
  auto setup = std::make_shared<GridSetup>(
      resources_->LoadJson(std::string(GridSetupsPath) + "/" + setupId).get<GridSetup>());
  setup->imagePixels = std::make_shared<const engine::FrameBuffer>(
      engine::ImageCodec::Decode(resources_->LoadBytes(setup->image), "'" + setup->image + "'"));
  return setup;
}

void GridSetupProvider::Touch(const std::string& setupId) {
  std::erase(setupRequestsStory_, setupId);
  setupRequestsStory_.push_back(setupId);
}

}  // namespace Game
