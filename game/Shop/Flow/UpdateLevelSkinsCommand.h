#pragma once

#include <memory>
#include <vector>

#include "framework/Scripts/Flow/Command.h"
#include "game/Shop/Skins/IGameSkinsApplier.h"

namespace Game::Shop {

// Dresses the level on screen in the current skins: every bound applier in binding order.
class UpdateLevelSkinsCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::vector<std::shared_ptr<IGameSkinsApplier>> appliers) { appliers_ = std::move(appliers); }
  engine::Task<void> Execute() override;

 private:
  std::vector<std::shared_ptr<IGameSkinsApplier>> appliers_;
};

}  // namespace Game::Shop
