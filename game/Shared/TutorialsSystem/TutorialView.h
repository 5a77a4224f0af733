#pragma once

#include <functional>

#include "engine/objects/Component.h"
#include "framework/Shared/Ui/Window.h"

namespace Game {

// The base of every tutorial window; other systems hold back while one is open.
class TutorialView : public Corvath::Ui::Window {
 public:
  // Whether an ad break waits while the window is open; a tutorial that only points at a button and
  // waits for the player lets a break come over it.
  virtual bool HoldsBackAdBreaks() const { return true; }

 protected:
  // Real-time waits that end with the window's closing.
  void After(float seconds, std::function<void()> action);
  // Activates or deactivates the component's object; nothing for a missing one.
  static void SetShown(const engine::Component* component, bool shown);
};

}  // namespace Game
