#pragma once

namespace Game {

// Whether the roulette window is on screen; the roulette window binds it. Unbound, no roulette is open.
// The hint tutorials of both modes stay away while it is.
class IRouletteWindowState {
 public:
  virtual ~IRouletteWindowState() = default;
  virtual bool IsRouletteWindowOpen() const = 0;
};

}  // namespace Game
