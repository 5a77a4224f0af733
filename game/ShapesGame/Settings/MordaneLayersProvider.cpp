/*
 * Turns the layer numbers of the asset into one-bit masks, so that layer 6 becomes 64.
 */
#include "game/ShapesGame/Settings/MordaneLayersProvider.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/world/Collider.h"
#include "game/Shared/Settings/SettingsJson.h"

namespace Game::Shapes {
namespace {

std::uint32_t MaskOf(const nlohmann::json& json, const char* key) {
  std::optional<int> layer;
  SettingsJson::Read(json, key, layer);
  // An absent layer gives an empty mask, which matches no layer.
  if (!layer) return 0;
  // Checked before the shift, because shifting by a negative number or by the full width is
  // undefined.
  if (*layer < 0 || *layer >= engine::Collider::kLayerCount) {
    throw std::invalid_argument(std::string("\"") + key + "\" is no layer: " + std::to_string(*layer));
  }
  return 1u << *layer;
}

}  // namespace

void from_json(const nlohmann::json& json, MordaneLayersProvider& layers) {
  layers.figureLayer = MaskOf(json, "figureLayer");
  layers.backgroundTransparentLayer = MaskOf(json, "backgroundTransparentLayer");
  layers.gridLayer = MaskOf(json, "gridLayer");
}

}  // namespace Game::Shapes
