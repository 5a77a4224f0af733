#include "game/Shared/LevelBasedConfigs.h"

#include "framework/configs/AutoConfigurableRegistry.h"

MORDANE_AUTO_CONFIGURABLE(LevelBasedConfigs, Game::LevelBasedConfigs)
