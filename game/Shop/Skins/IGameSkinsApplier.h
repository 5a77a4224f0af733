#pragma once

namespace Game::Shop {

// Pushes the current skins into the views of the level on screen; nothing on screen, nothing done.
class IGameSkinsApplier {
 public:
  virtual ~IGameSkinsApplier() = default;
  virtual void UpdateViews() = 0;
};

}  // namespace Game::Shop
