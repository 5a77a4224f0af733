#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/World.h"

namespace Corvath::Tools {

// Keeps its object alive across scene loads from the moment it wakes.
class DontDestroyOnLoadObject final : public engine::Component {
 protected:
  void Awake() override { engine::DontDestroyOnLoad(GetGameObject()); }
};

}  // namespace Corvath::Tools
