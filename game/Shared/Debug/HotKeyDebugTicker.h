#pragma once

#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/di/ITickable.h"
#include "framework/Shared/Input/HotKeyDebug.h"

namespace Game::Debug {

// The per-frame step of the development hot keys: every frame the registered actions are checked against
// the frame's keyboard and pointer. The registry's own tick does nothing; this one is bound only in the
// development configuration, so a release build never runs a hot key.
class HotKeyDebugTicker final : public engine::ITickable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<VelloricGames::Input::HotKeyDebug>>;
  explicit HotKeyDebugTicker(std::shared_ptr<VelloricGames::Input::HotKeyDebug> hotKeyDebug)
      : hotKeyDebug_(std::move(hotKeyDebug)) {}

  void Tick() override;

 private:
  std::shared_ptr<VelloricGames::Input::HotKeyDebug> hotKeyDebug_;
};

}  // namespace Game::Debug
