#pragma once

#include <cstdint>
#include <string>

namespace Game {

// How the offer window was opened.
namespace SignupTrigger {
inline constexpr const char* LevelReached = "level_reached";
inline constexpr const char* SettingsButton = "settings_button";
}  // namespace SignupTrigger

// The offer window ended: "Clicked", "Closed" or "AppClosed".
struct SignUpPopupShown {
  std::int32_t LevelNumber = 0;
  std::string Trigger;
  std::string Result;
};

// The player pressed sign-up.
struct SignUpButtonClicked {
  std::int32_t LevelNumber = 0;
  std::string Trigger;
};

// A return check ended: `Result` "data_shared" or "data_not_shared", `Session` "current" (from the offer
// window) or "next" (at a later start).
struct GameReturnAfterSignUp {
  std::int32_t LevelNumber = 0;
  std::string TimeSpentOutOfGame;
  std::string Result;
  std::string Session;
  bool IsRealCheck = true;
};

// The claim window granted the gifts.
struct SignUpRewardClaimed {
  std::int32_t LevelNumber = 0;
  std::string TimeSpentOutOfGame;
  bool IsRealCheck = true;
};

}  // namespace Game
