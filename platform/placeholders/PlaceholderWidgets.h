#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

// The widgets the simulated services' placeholder screens (ads, the store's dialog) are built from in code.
// Rectangles are in the 1080 x 1920 reference screen, given from the parent's top-left corner.
namespace platform::placeholders {

// A root canvas that survives scene loads, scaled from the reference screen when `scaled`.
engine::GameObject& CreateCanvas(const std::string& name, int sortingOrder, bool scaled = true);
engine::RectTransform& AddChild(engine::GameObject& parent, const std::string& name, engine::Rect rect);
// A centred label that takes no taps.
engine::Text& AddLabel(engine::GameObject& parent, const std::string& name, engine::Rect rect, std::string text,
                       int size, engine::Color color = engine::Color::White());
// A rounded, tinted button.
engine::Button& AddButton(engine::GameObject& parent, const std::string& name, engine::Rect rect, engine::Color color,
                          std::function<void()> onClick);

}  // namespace platform::placeholders
