/*
 * Keeps one process-wide table from property names to functions that write a float onto a game
 * object. The table starts with the built-in entries, Register adds to it or replaces an entry,
 * and Find looks a name up for the code that plays clips. std::less<> lets Find search by
 * string_view without building a string.
 */
#include "engine/world/AnimatedProperties.h"

#include <map>

#include "engine/objects/GameObject.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {
namespace {

using Setters = std::map<std::string, AnimatedProperties::Setter, std::less<>>;

template <class Get, class Set>
void AddAxes(Setters& setters, const std::string& prefix, Get get, Set set) {
  const char* axes[] = {"x", "y", "z"};
  for (int axis = 0; axis < 3; ++axis) {
    // Captures `axis` by value, so each setter keeps its own. It reads the whole vector and writes
    // it back with one component changed, which lets separate tracks drive x, y and z
    // independently.
    setters[prefix + "." + axes[axis]] = [=](GameObject& target, float value) {
      Transform& transform = target.GetTransform();
      Vector3 vector = get(transform);
      (axis == 0 ? vector.x : axis == 1 ? vector.y : vector.z) = value;
      set(transform, vector);
    };
  }
}

Setters BuiltIn() {
  Setters setters;
  AddAxes(
      setters, "localPosition", [](const Transform& t) { return t.LocalPosition(); },
      [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
  AddAxes(
      setters, "localScale", [](const Transform& t) { return t.LocalScale(); },
      [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
  setters["localEulerAngles.z"] = [](GameObject& target, float value) {
    Vector3 angles = target.GetTransform().LocalEulerAngles();
    angles.z = value;
    target.GetTransform().SetLocalEulerAngles(angles);
  };
  // Tracks are interpolated, so a ramp from 0 to 1 switches the object on halfway.
  setters["active"] = [](GameObject& target, float value) { target.SetActive(value >= 0.5f); };
  setters["SpriteRenderer.color.a"] = [](GameObject& target, float value) {
    if (auto* sprite = target.GetComponent<SpriteRenderer>()) sprite->SetColor(sprite->GetColor().WithAlpha(value));
  };
  return setters;
}

Setters& Registry() {
  // Built on first use, so a Register call during static initialisation in another file already
  // finds the built-in entries.
  static Setters setters = BuiltIn();
  return setters;
}

}  // namespace

void AnimatedProperties::Register(std::string name, Setter setter) { Registry()[std::move(name)] = std::move(setter); }

const AnimatedProperties::Setter* AnimatedProperties::Find(std::string_view name) {
  const Setters& setters = Registry();
  auto it = setters.find(name);
  // Map nodes don't move, so the pointer stays valid when other names are registered later.
  return it == setters.end() ? nullptr : &it->second;
}

}  // namespace engine
