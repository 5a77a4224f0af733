#pragma once

#include <memory>

#include "framework/Scripts/Flow/Command.h"
#include "game/Shared/GiftBox/GiftBoxSaver.h"

namespace Game {

// The home start's step that seeds the gift box counters. A failure is logged here and the home start goes
// on: the home window must still be shown.
class UpdateGiftBoxesStatsCommand final : public Corvath::Commands::Command {
 public:
  void Inject(std::shared_ptr<GiftBoxSaver> saver) { saver_ = std::move(saver); }
  engine::Task<void> Execute() override;

 private:
  std::shared_ptr<GiftBoxSaver> saver_;
};

}  // namespace Game
