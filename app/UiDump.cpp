#include "app/UiDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/io/Files.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

std::string PathOf(const engine::Transform& transform) {
  const engine::Transform* parent = transform.Parent();
  const std::string& name = transform.GetGameObject().Name();
  return parent ? PathOf(*parent) + "/" + name : name;
}

bool Interactable(const engine::GameObject& object) {
  for (const engine::Selectable* selectable : object.GetComponents<engine::Selectable>()) {
    if (selectable->IsActiveAndEnabled() && selectable->IsInteractable()) return true;
  }
  return false;
}

void Dump(const engine::Transform& node, nlohmann::json& out) {
  const engine::GameObject& object = node.GetGameObject();
  if (!object.ActiveInHierarchy()) return;
  if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&node)) {
    const engine::Rect screen = rect->ScreenRect();
    nlohmann::json components = nlohmann::json::array();
    for (const auto& component : object.Components()) components.push_back(TypeNameOf(*component));
    const auto* text = object.GetComponent<engine::Text>();
    out.push_back({{"path", PathOf(node)},
                   {"rect", {screen.x, screen.y, screen.width, screen.height}},
                   {"components", std::move(components)},
                   {"text", text ? nlohmann::json(text->DisplayedText()) : nlohmann::json(nullptr)},
                   {"interactable", Interactable(object)}});
  }
  for (const engine::Transform* child : node.Children()) Dump(*child, out);
}

}  // namespace

std::string TypeNameOf(const engine::Component& component) {
  const char* mangled = typeid(component).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  const auto scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

nlohmann::json DumpUi() {
  nlohmann::json out = nlohmann::json::array();
  for (const engine::Canvas* canvas : engine::Canvas::RootCanvasesInDrawOrder()) Dump(canvas->GetTransform(), out);
  return out;
}

void WriteUiDump(const std::filesystem::path& path) { engine::files::WriteAllBytes(path, DumpUi().dump(2) + "\n"); }

}  // namespace app
