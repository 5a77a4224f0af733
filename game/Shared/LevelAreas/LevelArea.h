#pragma once

#include <string>

#include "engine/objects/Component.h"

namespace Game {

// The root of a level area template: the area's id, which the level records name.
class LevelArea final : public engine::Component {
 public:
  const std::string& AreaId() const { return areaId_; }
  void SetAreaId(std::string areaId) { areaId_ = std::move(areaId); }

 private:
  std::string areaId_ = "Area_";
};

}  // namespace Game
