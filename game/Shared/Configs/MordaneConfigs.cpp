#include "game/Shared/Configs/MordaneConfigs.h"

#include "framework/configs/AutoConfigurableRegistry.h"

MORDANE_AUTO_CONFIGURABLE(MordaneConfigs, Game::MordaneConfigs)
