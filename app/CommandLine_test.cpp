/*
 * Checks the parser on one full valid run and a table of bad argument lists, then checks that
 * arguments win over the environment, using a map in place of the real variables.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <map>

namespace app {
namespace {

TEST(CommandLine, ParsesHeadlessRun) {
  const auto options = ParseCommandLine({"--headless", "--frames", "12", "--data-dir", "/tmp/d", "--screen", "720x1280",
                                       "--seed", "42", "--fixed-fps", "30"});
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.seed, 42U);
  EXPECT_EQ(options.fixedFps, 30);
  EXPECT_EQ(options.frames, 12);
  EXPECT_EQ(options.dataDir, "/tmp/d");
  EXPECT_EQ(options.screenWidth, 720);
  EXPECT_EQ(options.screenHeight, 1280);
}

TEST(CommandLine, RejectsBadArguments) {
  // These fail at different stages: "0x10" splits and parses as 0 by 10 before the positive check
  // stops it, while "-3" already fails to parse because the seed is unsigned.
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"}, {"--frames", "x"}, {"--frames", "-1"}, {"--seconds", "1.5s"},
      {"--screen", "100"}, {"--screen", "0x10"}, {"--bogus"}, {"--seed", "-3"},
      {"--fixed-fps", "0"}, {"--fixed-fps", "-60"}, {"--fixed-fps", "2.5"},
  };
  for (const auto& args : bad) EXPECT_THROW(ParseCommandLine(args), CommandLineError) << args[0];
}

TEST(CommandLine, EnvironmentFillsOnlyWhatArgumentsLeaveOut) {
  // Static so that the lambda can use it without a capture; a capturing lambda would not convert
  // to the plain function pointer ApplyEnvironment takes.
  static std::map<std::string, std::string> env;
  env = {{"MORDANE_DATA_DIR", "/env/data"}, {"MORDANE_RESOURCES_OVERLAY", "/env/overlay"}};
  auto getEnv = [](const char* name) -> const char* {
    auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  };
  auto options = ParseCommandLine({"--data-dir", "/arg/data"});
  ApplyEnvironment(options, getEnv);
  EXPECT_EQ(options.dataDir, "/arg/data");
  EXPECT_EQ(options.resourcesOverlay, "/env/overlay");
}

}  // namespace
}  // namespace app
