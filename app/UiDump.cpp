/*
 * Builds a JSON array of the active UI and the world's colliders, read afresh from the live
 * objects at each call. DumpUi first walks the transform tree of each root canvas, then appends
 * the colliders as projected through the main camera, so UI entries come before world entries. The
 * two kinds differ in keys: the code here gives "text" and "interactable" to UI entries only, so a
 * reader has to allow for their absence.
 */
#include "app/UiDump.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/io/Files.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/world/DumpFields.h"
#include "engine/world/WorldRegistry.h"

namespace app {
namespace {

std::string PathOf(const engine::Transform& transform) {
  const engine::Transform* parent = transform.Parent();
  const std::string& name = transform.GetGameObject().Name();
  return parent ? PathOf(*parent) + "/" + name : name;
}

// One selectable that is both enabled and interactable is enough, whatever the state of any others
// on the object.
bool Interactable(const engine::GameObject& object) {
  for (const engine::Selectable* selectable : object.GetComponents<engine::Selectable>()) {
    if (selectable->IsActiveAndEnabled() && selectable->IsInteractable()) return true;
  }
  return false;
}

nlohmann::json ComponentNames(const engine::GameObject& object) {
  nlohmann::json components = nlohmann::json::array();
  for (const auto& component : object.Components()) components.push_back(TypeNameOf(*component));
  return components;
}

void Dump(const engine::Transform& node, nlohmann::json& out) {
  const engine::GameObject& object = node.GetGameObject();
  // Returning here leaves out the whole subtree, not just this object.
  if (!object.ActiveInHierarchy()) return;
  // A node with a plain Transform gets no entry of its own, but its children are still visited
  // below.
  if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&node)) {
    const engine::Rect screen = rect->ScreenRect();
    nlohmann::json components = ComponentNames(object);
    const auto* text = object.GetComponent<engine::Text>();
    out.push_back({{"path", PathOf(node)},
                   {"rect", {screen.x, screen.y, screen.width, screen.height}},
                   {"components", std::move(components)},
                   {"text", text ? nlohmann::json(text->DisplayedText()) : nlohmann::json(nullptr)},
                   {"interactable", Interactable(object)}});
  }
  for (const engine::Transform* child : node.Children()) Dump(*child, out);
}

// The collider's bounds as the main camera shows them, in screen pixels.
engine::Rect ScreenRectOf(const engine::Collider& collider, const engine::Camera& camera) {
  const engine::Bounds bounds = collider.GetBounds();
  const engine::Vector3 min = bounds.center - bounds.extents;
  const engine::Vector3 max = bounds.center + bounds.extents;
  float left = 0, top = 0, right = 0, bottom = 0;
  // Each bit of the index picks min or max on one axis: 5 is binary 101, so it takes max.x, min.y
  // and max.z.
  for (int corner = 0; corner < 8; ++corner) {
    const engine::Vector3 point{(corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, (corner & 4) ? max.z : min.z};
    const engine::Vector3 screen = camera.WorldToScreenPoint(point);
    // The first corner seeds all four edges. Starting from the zeros above would stretch the rect
    // to the screen origin: corners at x 300 to 380 would give left 0 and width 380 instead of 300
    // and 80.
    left = corner == 0 ? screen.x : std::min(left, screen.x);
    right = corner == 0 ? screen.x : std::max(right, screen.x);
    top = corner == 0 ? screen.y : std::min(top, screen.y);
    bottom = corner == 0 ? screen.y : std::max(bottom, screen.y);
  }
  return {left, top, right - left, bottom - top};
}

// Every live collider (the world's tap targets), with what its object's components add.
void DumpWorld(nlohmann::json& out) {
  const engine::World* world = engine::World::CurrentOrNull();
  const engine::Camera* camera = world ? engine::Camera::Main(*world) : nullptr;
  // Without a world or a main camera nothing can be projected, so the dump keeps its UI entries
  // alone.
  if (camera == nullptr) return;
  for (const engine::Collider* collider : engine::WorldRegistry<engine::Collider>::In(*world)) {
    const engine::GameObject& object = collider->GetGameObject();
    const engine::Rect screen = ScreenRectOf(*collider, *camera);
    nlohmann::json entry = {{"path", PathOf(object.GetTransform())},
                            {"rect", {screen.x, screen.y, screen.width, screen.height}},
                            {"components", ComponentNames(object)},
                            {"layer", collider->Layer()}};
    for (const auto& component : object.Components()) {
      if (const auto* fields = dynamic_cast<const engine::IDumpFields*>(component.get())) fields->AddDumpFields(entry);
    }
    out.push_back(std::move(entry));
  }
}

}  // namespace

std::string TypeNameOf(const engine::Component& component) {
  const char* mangled = typeid(component).name();
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so it has to be released with free, not
  // delete.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  // A name that cannot be demangled is used in its mangled form.
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  const auto scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

nlohmann::json DumpUi() {
  nlohmann::json out = nlohmann::json::array();
  for (const engine::Canvas* canvas : engine::Canvas::RootCanvasesInDrawOrder()) Dump(canvas->GetTransform(), out);
  DumpWorld(out);
  return out;
}

void WriteUiDump(const std::filesystem::path& path) { engine::files::WriteAllBytes(path, DumpUi().dump(2) + "\n"); }

}  // namespace app
