/*
 * Makes the plain "Transform" type known to every registry from construction.
 */
#include "engine/templates/ComponentRegistry.h"

#include "engine/templates/JsonMath.h"

namespace engine {

ComponentRegistry::ComponentRegistry() {
  RegisterTransform<Transform>("Transform", [](Transform& transform, const nlohmann::json& properties,
                                               const TemplateContext&) {
    // Each property is optional, and one left out keeps the transform's current value. Malformed
    // ones throw from the Vector3 reader.
    if (properties.contains("position")) transform.SetLocalPosition(properties["position"].get<Vector3>());
    if (properties.contains("rotation")) transform.SetLocalEulerAngles(properties["rotation"].get<Vector3>());
    if (properties.contains("scale")) transform.SetLocalScale(properties["scale"].get<Vector3>());
  });
}

}  // namespace engine
