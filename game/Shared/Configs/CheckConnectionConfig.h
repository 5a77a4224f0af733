#pragma once

#include "framework/configs/ConfigJson.h"

namespace Game {

// "check_connection": when off, every internet check passes at once.
struct CheckConnectionConfig {
  bool ShouldCheckConnection = false;
};
MORDANE_CONFIG_RECORD(CheckConnectionConfig, ShouldCheckConnection)

}  // namespace Game
