#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/di/Injection.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/ResourceStore.h"
#include "game/JigsawPuzzle/GridSetup.h"

namespace Game {

class IGridSetupProvider {
 public:
  virtual ~IGridSetupProvider() = default;
  // The setup with its picture decoded; a ResourceError when it is missing.
  virtual std::shared_ptr<const GridSetup> GetGridSetup(const std::string& setupId) = 0;
};

// Loads grid setups from "JigsawPuzzle/" and keeps the six used last; the least recently used one (with its
// picture) is let go when a seventh is asked for. The whole picture, the crop the tiles are cut from, is the
// setup's full-image sprite in the sprite store while the setup is kept.
class GridSetupProvider final : public IGridSetupProvider {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::ResourceStore>, std::shared_ptr<engine::SpriteLibrary>>;
  static constexpr std::size_t MaxCachedValuesAmount = 6;
  static constexpr const char* GridSetupsPath = "JigsawPuzzle";

  GridSetupProvider(std::shared_ptr<engine::ResourceStore> resources, std::shared_ptr<engine::SpriteLibrary> sprites)
      : resources_(std::move(resources)), sprites_(std::move(sprites)) {}

  std::shared_ptr<const GridSetup> GetGridSetup(const std::string& setupId) override;
  // The ids in order of use, oldest first.
  const std::deque<std::string>& RequestsStory() const { return setupRequestsStory_; }

 private:
  std::shared_ptr<const GridSetup> Load(const std::string& setupId) const;
  void Touch(const std::string& setupId);

  std::shared_ptr<engine::ResourceStore> resources_;
  std::shared_ptr<engine::SpriteLibrary> sprites_;
  std::map<std::string, std::shared_ptr<const GridSetup>> cached_;
  std::deque<std::string> setupRequestsStory_;
};

}  // namespace Game
