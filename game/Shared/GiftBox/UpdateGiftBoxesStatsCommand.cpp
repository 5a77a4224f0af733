/*
 * Seeds the gift box counters in one synchronous call; only exceptions derived from std::exception
 * are caught and logged here.
 */
#include "game/Shared/GiftBox/UpdateGiftBoxesStatsCommand.h"

#include <exception>

#include "engine/core/Log.h"

namespace Game {

engine::Task<void> UpdateGiftBoxesStatsCommand::Execute() {
  try {
    saver_->FillGiftBoxesStats();
  } catch (const std::exception& error) {
    engine::Log::Error("The gift box statistics could not be filled");
    engine::Log::Exception(error);
  }
  co_return;
}

}  // namespace Game
