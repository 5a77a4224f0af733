#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Shared/GiftType.h"

namespace Game {

// The icon a gift kind shows in the sign-up windows.
struct GiftData {
  Game::GiftType GiftType = Game::GiftType::Money;
  std::string Icon;
};

// "Settings/SignUpSettings": the gift rows' templates, their icons and the partner's three addresses. The
// packaged asset names no partner: with its addresses empty the token request and the check fail at once.
struct SignUpSettings {
  std::string RewardViewClaimWindow = "UI/SignUpRewardViewClaim";
  std::string RewardViewMainWindow = "UI/SignUpRewardViewMain";
  // Ends with the click id's query key and "=", so that the click id is appended as its value.
  std::string SignUpUrl;
  std::string UserCheckUrl;
  std::string UserJwtDataConvertUrl;
  std::vector<GiftData> GiftsList;

  // The icon of the first entry of that kind; empty when there is none.
  std::string IconOf(Game::GiftType type) const;
};
void from_json(const nlohmann::json& json, GiftData& value);
void from_json(const nlohmann::json& json, SignUpSettings& value);

}  // namespace Game
