#pragma once

namespace Game {

// Whether the level-end roulette is on screen; the roulette window binds it. Unbound, no roulette is open.
class IRouletteWindowState {
 public:
  virtual ~IRouletteWindowState() = default;
  virtual bool IsRouletteWindowOpen() const = 0;
};

}  // namespace Game
