// The program with the level loop's test mode in place of the shapes mode, for scripted runs of the level
// flow: the packaged game with the test mode's level areas laid over it (unless an overlay is given).

#include "app/RunProgram.h"
#include "app/testing/TestMode.h"

int main(int argc, char** argv) {
  return app::RunProgram(
      argc, argv, "mordane_test_mode",
      [](app::Options& options) {
        if (!options.resourcesOverlay) options.resourcesOverlay = MORDANE_TEST_MODE_OVERLAY;
      },
      [](app::GameHost& host) { app::testing::InstallTestMode(host); });
}
