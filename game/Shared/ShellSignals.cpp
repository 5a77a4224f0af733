/*
 * Defines the logging constructors here, so ShellSignals.h need not include the log.
 */
#include "game/Shared/ShellSignals.h"

#include "engine/core/Log.h"

namespace Game {

BlockInput::BlockInput() { engine::Log::Info("Block Input"); }

ResumeInput::ResumeInput() { engine::Log::Info("Resume Input"); }

}  // namespace Game
