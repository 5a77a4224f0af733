/*
 * Builds simple UI objects in code on top of one placement helper. A caller creates a canvas, then
 * hangs labels and buttons on it or on other children; both get their object from AddChild and add
 * their components to it. The references returned are to objects and components held by the
 * engine's object tree, not by the caller.
 */
#include "platform/placeholders/PlaceholderWidgets.h"

#include "engine/objects/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform::placeholders {

engine::GameObject& CreateCanvas(const std::string& name, int sortingOrder, bool scaled) {
  engine::GameObject& root = engine::RectTransform::CreateObject(name);
  engine::DontDestroyOnLoad(root);
  if (scaled) root.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
  root.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
  return root;
}

engine::RectTransform& AddChild(engine::GameObject& parent, const std::string& name, engine::Rect rect) {
  engine::RectTransform& child =
      *engine::RectTransform::Of(engine::RectTransform::CreateObject(name, &parent.GetTransform()));
  // Anchors and pivot both sit at the parent's top-left corner, so the position is the distance
  // between the two corners. The y axis points up while rectangles count downwards, hence the
  // minus sign: a rect at x 40, y 100 is placed at (40, -100).
  child.SetAnchors({0, 1}, {0, 1});
  child.SetPivot({0, 1});
  child.SetSizeDelta(rect.Size());
  child.SetAnchoredPosition({rect.x, -rect.y});
  return child;
}

engine::Text& AddLabel(engine::GameObject& parent, const std::string& name, engine::Rect rect, std::string text,
                       int size, engine::Color color) {
  auto& label = AddChild(parent, name, rect).GetGameObject().AddComponent<engine::Text>();
  label.SetText(std::move(text));
  label.SetFontSize(size);
  label.SetAlignment(engine::TextAnchor::MiddleCenter);
  label.SetColor(color);
  // Without this, a label laid over a button could catch the taps meant for it.
  label.SetRaycastTarget(false);
  return label;
}

engine::Button& AddButton(engine::GameObject& parent, const std::string& name, engine::Rect rect, engine::Color color,
                          std::function<void()> onClick) {
  engine::GameObject& object = AddChild(parent, name, rect).GetGameObject();
  auto& image = object.AddComponent<engine::Image>();
  image.SetSprite("rounded");
  image.SetType(engine::Image::Type::Sliced);
  image.SetColor(color);
  auto& button = object.AddComponent<engine::Button>();
  // The listener stays with the button, so whatever onClick captures must live as long as the
  // button can be tapped.
  button.OnClick().AddListener(std::move(onClick));
  return button;
}

}  // namespace platform::placeholders
