/*
 * Checks layer numbers and keeps a per-world registry of enabled colliders, which All exposes.
 */
#include "engine/world/Collider.h"

#include <stdexcept>
#include <string>

#include "engine/world/WorldRegistry.h"

namespace engine {

void Collider::SetLayer(int layer) {
  // The range keeps the shift in LayerBit within its 32 bits; a refused value leaves the old
  // layer.
  if (layer < 0 || layer >= kLayerCount)
    throw std::invalid_argument("collider layer out of range: " + std::to_string(layer));
  layer_ = layer;
}

const std::vector<Collider*>& Collider::All(const World& world) { return WorldRegistry<Collider>::In(world); }

void Collider::OnEnable() { WorldRegistry<Collider>::Add(*this); }

void Collider::OnDisable() { WorldRegistry<Collider>::Remove(*this); }

}  // namespace engine
