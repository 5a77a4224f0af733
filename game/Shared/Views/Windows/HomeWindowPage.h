#pragma once

#include "engine/objects/Component.h"

namespace Game {

// A page of the home window that features fill: prepared once with the window, refreshed each time the
// window is shown again.
class HomeWindowPage : public engine::Component {
 public:
  virtual void Initialize() = 0;
  virtual void UpdateView() = 0;
};

}  // namespace Game
