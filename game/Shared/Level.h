#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "game/Shared/LevelConfig.h"

namespace Game {

// A level area template of the resource store, by its path; the level loader instantiates it.
struct LevelAreaTemplate {
  std::string Path;
};

// One built level: its number within its mode (in a challenge, the number the challenge replays), its
// configured record and its area.
class Level {
 public:
  Level(std::int32_t levelNumber, std::shared_ptr<LevelConfig> config, LevelAreaTemplate area)
      : levelNumber_(levelNumber), config_(std::move(config)), area_(std::move(area)) {}

  std::int32_t LevelNumber() const { return levelNumber_; }
  const std::shared_ptr<LevelConfig>& Config() const { return config_; }
  const LevelAreaTemplate& Area() const { return area_; }
  // Set when the player skipped the level for a rewarded ad.
  bool Skipped() const { return skipped_; }
  void SetSkipped(bool skipped) { skipped_ = skipped; }

 private:
  std::int32_t levelNumber_;
  std::shared_ptr<LevelConfig> config_;
  LevelAreaTemplate area_;
  bool skipped_ = false;
};

}  // namespace Game
