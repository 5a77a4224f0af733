/*
 * Registers the idle and app-open ad configs under their unqualified type names.
 */
#include "game/Ads/AdBreakConfigs.h"

#include "framework/configs/AutoConfigurableRegistry.h"

MORDANE_AUTO_CONFIGURABLE(IdleAdConfigs, Game::Ads::IdleAdConfigs)
MORDANE_AUTO_CONFIGURABLE(AppOpenAdConfigs, Game::Ads::AppOpenAdConfigs)
