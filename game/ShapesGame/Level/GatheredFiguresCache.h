#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/objects/GameObject.h"

namespace Game::Shapes {

// Loaded gathered-figure objects by figure id.
class IGatheredFigureCache {
 public:
  virtual ~IGatheredFigureCache() = default;
  virtual engine::GameObject* Get(std::string_view id) const = 0;
  virtual void Cache(engine::GameObject& object) = 0;
  virtual void Delete(std::string_view id) = 0;
  virtual bool HaveCacheFor(std::string_view id) const = 0;
};

// Keyed by the object's name; the first object of a name stays. An object destroyed since counts as none.
class GatheredFiguresCache final : public IGatheredFigureCache {
 public:
  engine::GameObject* Get(std::string_view id) const override;
  void Cache(engine::GameObject& object) override;
  void Delete(std::string_view id) override;
  bool HaveCacheFor(std::string_view id) const override;

 private:
  std::map<std::string, engine::WeakRef<engine::GameObject>, std::less<>> gatheredFigures_;
};

}  // namespace Game::Shapes
