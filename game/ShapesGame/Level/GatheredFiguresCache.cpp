/*
 * Keeps weak references to game objects in a map keyed by object name, so a lookup hands out a raw
 * pointer while the map owns none of the objects.
 */
#include "game/ShapesGame/Level/GatheredFiguresCache.h"

#include "engine/core/Log.h"

namespace Game::Shapes {

engine::GameObject* GatheredFiguresCache::Get(std::string_view id) const {
  const auto found = gatheredFigures_.find(id);
  return found == gatheredFigures_.end() ? nullptr : found->second.Get();
}

void GatheredFiguresCache::Cache(engine::GameObject& object) {
  // The early return also keeps the log honest: emplace would leave an existing entry alone, but
  // the line below would be written anyway.
  if (gatheredFigures_.contains(object.Name())) return;
  engine::Log::Info("Cached " + object.Name());
  gatheredFigures_.emplace(object.Name(), engine::MakeWeak(&object));
}

void GatheredFiguresCache::Delete(std::string_view id) {
  const auto found = gatheredFigures_.find(id);
  if (found == gatheredFigures_.end()) return;
  engine::Log::Info("Deleted from cache " + std::string(id));
  gatheredFigures_.erase(found);
}

bool GatheredFiguresCache::HaveCacheFor(std::string_view id) const { return gatheredFigures_.contains(id); }

}  // namespace Game::Shapes
