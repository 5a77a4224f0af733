#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameHost.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

int main(int argc, char** argv) {
  engine::files::ReportOversizedWrites();
  app::Options options;
  try {
    options = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    app::ApplyEnvironment(options, [](const char* name) -> const char* { return std::getenv(name); });
  } catch (const app::CommandLineError& error) {
    std::fprintf(stderr, "mordane: %s\n%s", error.what(), app::Usage().c_str());
    return 2;
  }
  if (options.help) {
    std::printf("%s", app::Usage().c_str());
    return 0;
  }
  try {
    app::GameHost host(options);
    return host.Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "mordane: %s\n", error.what());
    return 1;
  }
}
