#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Game {

// "SignupRewardWindow", "SignupCheckFakeWindow", "SignupClaimWindow", the gift row "SignUpRewardView" and the
// two offer buttons "SignupRewardButton" and "SignUpSettingsButton".
void RegisterSignupRewardTemplates(engine::ComponentRegistry& registry);

}  // namespace Game
