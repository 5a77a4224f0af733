#pragma once

#include <memory>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/input/InputState.h"
#include "framework/Shared/Input/IHotKeyDebug.h"

namespace VelloricGames::Input {

// The registry of debug actions. Its start-up and per-frame steps do nothing: nothing runs the actions
// until a caller steps UpdateActions itself.
class HotKeyDebug final : public IHotKeyDebug, public engine::IInitializable, public engine::ITickable {
 public:
  using Inject = engine::Constructor<engine::DiContainer&>;
  explicit HotKeyDebug(engine::DiContainer& container) : container_(container) {}

  void RegisterAction(std::shared_ptr<DebugAction> action) override;
  void Initialize() override {}
  void Tick() override {}

  // Runs every triggered action, in registration order.
  void UpdateActions(const engine::InputState& input) const;
  std::size_t ActionCount() const { return actions_.size(); }

 private:
  engine::DiContainer& container_;
  std::vector<std::shared_ptr<DebugAction>> actions_;
};

}  // namespace VelloricGames::Input
