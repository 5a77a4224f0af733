#pragma once

namespace Game {

// Whether a cube may be poured onto any top colour; the bottle's pour rule reads it.
class ISortAnyColorSystem {
 public:
  virtual ~ISortAnyColorSystem() = default;
  virtual bool Active() const = 0;
};

}  // namespace Game
