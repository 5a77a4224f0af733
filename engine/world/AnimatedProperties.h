#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// The properties animation clips may drive, by name. Built in: "localPosition.x|y|z", "localScale.x|y|z",
// "localEulerAngles.z", "active" (on at 0.5 and above) and "SpriteRenderer.color.a". Other layers add their
// own (a UI graphic's alpha) at start-up.
class AnimatedProperties {
 public:
  using Setter = std::function<void(GameObject& target, float value)>;

  static void Register(std::string name, Setter setter);
  // Null when no property has the name.
  static const Setter* Find(std::string_view name);
};

}  // namespace engine
