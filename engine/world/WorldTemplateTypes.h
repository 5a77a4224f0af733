#pragma once

#include "engine/templates/ComponentRegistry.h"
#include "engine/world/MaterialStore.h"

namespace engine {

// The world's component types as templates name them, with their JSON properties:
//   MeshRenderer (shape "Quad"/"Circle"/"Cube"/"Cylinder", size, material: a MaterialStore path, enabled,
//                 sortingOrder), SpriteRenderer (sprite, color, size, flipX, flipY, enabled, sortingOrder),
//   BoxCollider (center, size, layer, isTrigger, enabled), ParticleSystem (duration, loop, emissionCount,
//   startLifetime, startSpeed, startSize, startColor, gravity, playOnAwake, unscaledTime, seed),
//   Camera (orthographicSize, nearClipPlane, farClipPlane, backgroundColor, main).
// Renderers given one material path share its one Material; `materials` must outlive the registry.
class WorldTemplateTypes {
 public:
  static void Register(ComponentRegistry& registry, MaterialStore& materials);
  // The effect types alone (ParticleSystem), which need no materials: for templates of other layers.
  static void RegisterEffects(ComponentRegistry& registry);
};

}  // namespace engine
