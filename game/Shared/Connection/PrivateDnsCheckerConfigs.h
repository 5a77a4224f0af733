#pragma once

#include <string>
#include <vector>

#include "framework/configs/ConfigClass.h"
#include "framework/configs/ConfigJson.h"

namespace Game {

struct PrivateDnsCheckerConfig {
  bool Enabled = false;
  // Private DNS host names the game does not run with.
  std::vector<std::string> CheckedDnsNamesList;
};
MORDANE_CONFIG_RECORD(PrivateDnsCheckerConfig, Enabled, CheckedDnsNamesList)

struct PrivateDnsCheckerConfigs {
  PrivateDnsCheckerConfig Main;

  static void DescribeConfig(Corvath::Configs::ConfigDescriber<PrivateDnsCheckerConfigs>& config) {
    config.Json("Main", &PrivateDnsCheckerConfigs::Main, {.key = "private_dns_checker"});
  }
};

}  // namespace Game
