#pragma once

#include <functional>

#include "app/CommandLine.h"
#include "app/GameHost.h"

namespace app {

// The program's body: parses the command line (usage on error, exit 2), makes the host and runs it; a
// failure is reported under the program's name (exit 1). `adjust` may change the options, `prepare` the
// host before it runs.
int RunProgram(int argc, char** argv, const char* name, const std::function<void(Options&)>& adjust = {},
               const std::function<void(GameHost&)>& prepare = {});

}  // namespace app
