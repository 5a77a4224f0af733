#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/templates/ComponentRegistry.h"
#include "framework/debugpanel/DebugComponent.h"
#include "game/SortGame/SortModeConfigs.h"

namespace Game {

// The compact JSON text of the sort levels order, cut at `limit` characters.
std::string SortLevelsOrderText(const SortLevelsOrder& order, std::size_t limit);

// Writes the sort mode's levels order to the log when it starts (its first 1,000 characters).
class SortLevelsOrderConfigDebug final : public Corvath::DebugPanel::DebugComponent {
 public:
  static constexpr std::size_t LogLimit = 1000;
  void Inject(std::shared_ptr<SortModeConfigs> configs) { configs_ = std::move(configs); }

  // The debug panel's template type "SortLevelsOrderConfigDebug".
  static void Register(engine::ComponentRegistry& registry);

 protected:
  void Start() override;

 private:
  std::shared_ptr<SortModeConfigs> configs_;
};

}  // namespace Game
