// The headless runner's input script. A line it cannot use is a ScriptError naming the line; any other
// failure would reach the player without saying where.
#include "app/Script.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    app::Script::Parse(fuzzing::AsText(data, size));
  } catch (const app::ScriptError&) {
  }
  return 0;
}
