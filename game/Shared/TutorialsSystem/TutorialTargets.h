#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "framework/Shared/Ui/Window.h"

namespace Game {

// The sort game window's buttons that the home-page tutorial points at.
class ISortGameWindowButtonsProvider {
 public:
  virtual ~ISortGameWindowButtonsProvider() = default;
  // The pause button while the sort game window is up, else null.
  virtual engine::RectTransform* PauseButton() const = 0;
};

// The sort mode's pause window, as the home-page tutorial finds it among the open windows.
class ISortPauseWindow {
 public:
  virtual ~ISortPauseWindow() = default;
  virtual engine::RectTransform* HomeButton() const = 0;
};

// Where the tutorials point. Targets are UI elements on overlay canvases, whose world space is the screen in
// pixels (origin bottom-left).
class TutorialTargets {
 public:
  // Canvas units of dim kept clear around a lit button.
  static constexpr float HoleMargin = 60;

  // The world position of the rectangle's centre, wherever its pivot is.
  static engine::Vector3 CentreOf(const engine::RectTransform& rect);
  // The active element at `path` below the window's object, else null.
  static engine::RectTransform* Find(const Corvath::Ui::Window& window, const std::string& path);
  // World units (screen pixels) per canvas unit of the canvas the component is drawn on.
  static float CanvasScale(const engine::Component& component);
  // The target's size on the screen in canvas units of `on`'s canvas (the target's own parents may scale it).
  static engine::Vector2 SizeOnCanvasOf(const engine::RectTransform& target, const engine::Component& on);
  // Gives the component's rectangle the size in canvas units; nothing for a missing component.
  static void Resize(const engine::Component* component, engine::Vector2 size);
};

}  // namespace Game
