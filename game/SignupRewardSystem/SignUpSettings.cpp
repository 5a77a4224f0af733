/*
 * Reads the sign-up settings from JSON and looks up gift icons in them.
 */
#include "game/SignupRewardSystem/SignUpSettings.h"

#include "framework/configs/ConfigJson.h"

namespace Game {

// Walks the list in its order, so a later entry of the same kind is not reached. The icon comes
// back as a copy.
std::string SignUpSettings::IconOf(Game::GiftType type) const {
  for (const GiftData& gift : GiftsList) {
    if (gift.GiftType == type) return gift.Icon;
  }
  return {};
}

void from_json(const nlohmann::json& json, GiftData& value) {
  Corvath::Configs::ReadMember(json, "GiftType", value.GiftType);
  Corvath::Configs::ReadMember(json, "Icon", value.Icon);
}

// The keys match the member names letter for letter, so renaming one means changing the asset too.
void from_json(const nlohmann::json& json, SignUpSettings& value) {
  Corvath::Configs::ReadMember(json, "RewardViewClaimWindow", value.RewardViewClaimWindow);
  Corvath::Configs::ReadMember(json, "RewardViewMainWindow", value.RewardViewMainWindow);
  Corvath::Configs::ReadMember(json, "SignUpUrl", value.SignUpUrl);
  Corvath::Configs::ReadMember(json, "UserCheckUrl", value.UserCheckUrl);
  Corvath::Configs::ReadMember(json, "UserJwtDataConvertUrl", value.UserJwtDataConvertUrl);
  Corvath::Configs::ReadMember(json, "GiftsList", value.GiftsList);
}

}  // namespace Game
