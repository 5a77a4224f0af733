#include "game/Shop/BottleSkinGift/BottleSkinGiftSaver.h"

#include <sstream>

#include "engine/core/Log.h"

namespace Game::Shop {

void BottleSkinGiftSaver::SaveProgress(float newProgress) {
  save_.BottleSkinGiftProgress = newProgress;
  std::ostringstream line;
  line << "New bottle skin gift progress = " << newProgress;
  engine::Log::Info(line.str());
  ScheduleSave();
}

void BottleSkinGiftSaver::SaveGiftedSkinsCounter(std::int32_t newGiftedSkinsCount) {
  save_.GiftedSkinsCounter = newGiftedSkinsCount;
  engine::Log::Info("Gifted skins counter changed = " + std::to_string(newGiftedSkinsCount));
  ScheduleSave();
}

}  // namespace Game::Shop
