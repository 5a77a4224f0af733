/*
 * Turns the arguments and the environment into options, builds the host from them and maps the
 * outcome to an exit code. Errors in the options are caught apart from those of the host, as only
 * the former print the usage.
 */
#include "app/RunProgram.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/math/Random.h"

namespace app {

int RunProgram(int argc, char** argv, const char* name, const std::function<void(Options&)>& adjust,
               const std::function<void(GameHost&)>& prepare) {
  engine::files::ReportOversizedWrites();
  Options options;
  try {
    options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    ApplyEnvironment(options, [](const char* variable) -> const char* { return std::getenv(variable); });
  } catch (const CommandLineError& error) {
    std::fprintf(stderr, "%s: %s\n%s", name, error.what(), Usage().c_str());
    return 2;
  }
  if (options.help) {
    std::printf("%s", Usage().c_str());
    return 0;
  }
  if (adjust) adjust(options);
  try {
    GameHost host(options);
    // Seeding comes before prepare, so numbers that prepare draws from the shared generator follow
    // the seed too.
    if (options.seed) engine::Random::Shared().InitState(*options.seed);
    if (prepare) prepare(host);
    return host.Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", name, error.what());
    return 1;
  }
}

}  // namespace app
