/*
 * Enters the sign-up reward's config type in the auto-configurable registry.
 */
#include "game/SignupRewardSystem/SignupRewardSystemConfig.h"

#include "framework/configs/AutoConfigurableRegistry.h"

MORDANE_AUTO_CONFIGURABLE(SignupRewardSystemConfig, Game::SignupRewardSystemConfig)
