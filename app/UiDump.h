#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Component;
}

namespace app {

// Every active UI object of the active root canvases, in drawing order:
//   {"path": "Canvas/Panel/Button", "rect": [x, y, w, h], "components": ["RectTransform", "Image", "Button"],
//    "text": "Play", "interactable": true}
// The rect is in screen pixels from the top left; "text" is the label shown without markup (null for an
// object without a Text); "interactable" is whether a selectable on it takes input now (canvas groups
// included), false for objects without one.
// Then every live collider of the world (what world taps can hit), as the main camera shows it:
//   {"path": "GameVantrel/.../Bottle", "rect": [x, y, w, h], "components": [...], "layer": 9, ...}
// with the fields its object's components add (engine::IDumpFields; a bottle its index and cubes).
nlohmann::json DumpUi();
// Throws engine::FileError when the file cannot be written.
void WriteUiDump(const std::filesystem::path& path);

// A component's type name without its namespaces ("Button").
std::string TypeNameOf(const engine::Component& component);

}  // namespace app
