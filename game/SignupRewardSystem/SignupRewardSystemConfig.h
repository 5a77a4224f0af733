#pragma once

#include <cstdint>
#include <vector>

#include "framework/configs/ConfigClass.h"
#include "framework/configs/ConfigJson.h"
#include "game/Shared/GiftType.h"

namespace Game {

// One gift of the sign-up reward: the kind (written by name) and its count, coins for `Money`.
struct SignUpRewardData {
  Game::GiftType GiftType = Game::GiftType::Money;
  std::int32_t Value = 0;
};

// "signup_reward_system": whether the partner's offer runs, how its return is checked, when it opens by
// itself, and its gifts in order. `ShowOnStart` and `SessionInterval` are carried and read by nothing.
struct SignupRewardSystemMainConfig {
  bool Enabled = false;
  bool UseFakeChecking = false;
  // At most this many openings by itself; 0 or less: no limit.
  std::int32_t ShowCount = 0;
  bool ShowOnStart = false;
  bool ShowAfterLevel = false;
  std::int32_t StartFromLevel = 0;
  std::int32_t LevelInterval = 0;
  std::int32_t SessionInterval = 0;
  // The offer window's count-down; 0 or less hides it.
  float DurationHours = 0;
  bool ShowOneTimePerDay = false;
  std::vector<SignUpRewardData> Rewards;
};

struct SignupRewardSystemConfig {
  SignupRewardSystemMainConfig Data;

  static void DescribeConfig(Corvath::Configs::ConfigDescriber<SignupRewardSystemConfig>& config) {
    config.Json("Data", &SignupRewardSystemConfig::Data, {.key = "signup_reward_system"});
  }
};

MORDANE_CONFIG_RECORD(SignUpRewardData, GiftType, Value)
MORDANE_CONFIG_RECORD(SignupRewardSystemMainConfig, Enabled, UseFakeChecking, ShowCount, ShowOnStart, ShowAfterLevel,
                      StartFromLevel, LevelInterval, SessionInterval, DurationHours, ShowOneTimePerDay, Rewards)

}  // namespace Game
