// The program with the level loop's test mode in place of the shapes mode, for scripted runs of the level
// flow: the packaged game with the test mode's level areas laid over it (unless an overlay is given).

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameHost.h"
#include "app/testing/TestMode.h"
#include "engine/io/Files.h"

int main(int argc, char** argv) {
  engine::files::ReportOversizedWrites();
  app::Options options;
  try {
    options = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    app::ApplyEnvironment(options, [](const char* name) -> const char* { return std::getenv(name); });
  } catch (const app::CommandLineError& error) {
    std::fprintf(stderr, "mordane_test_mode: %s\n%s", error.what(), app::Usage().c_str());
    return 2;
  }
  if (!options.resourcesOverlay) options.resourcesOverlay = MORDANE_TEST_MODE_OVERLAY;
  try {
    app::GameHost host(options);
    app::testing::InstallTestMode(host);
    return host.Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "mordane_test_mode: %s\n", error.what());
    return 1;
  }
}
