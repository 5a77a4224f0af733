// Runs the sign-up partner's stand-in on 127.0.0.1 and writes a resources overlay that points the game at it
// and switches the offer on after every level from the second:
//   signup-partner --overlay DIR [--confirm-from-check K] [--fake-checking]
//   mordane --resources-overlay DIR ...
// It prints every request it answers and runs until it is interrupted.

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/http/testing/SignupPartnerStandIn.h"

namespace {

// Parses the options, constructs the partner and only then writes the overlay, because the three
// addresses in it are read from that object. The main thread then polls the partner's request list
// and prints what is new. This flag is the one thing the signal handlers share with that loop, and
// setting it lets main return normally, so the partner is destroyed on the way out.
std::atomic<bool> stopRequested{false};

// Does nothing but set the flag, as it runs inside a signal handler; the loop sees it on its next
// pass.
void RequestStop(int) { stopRequested = true; }

struct Options {
  std::filesystem::path overlay;
  int confirmFromCheck = 0;
  bool fakeChecking = false;
};

[[noreturn]] void Usage(const std::string& problem) {
  std::cerr << problem << "\nusage: signup-partner --overlay DIR [--confirm-from-check K] [--fake-checking]\n";
  std::exit(2);
}

Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    // The bound check keeps ++i inside argv, so a trailing --overlay with no value falls through
    // to the unknown argument error.
    if (argument == "--overlay" && i + 1 < argc) {
      options.overlay = argv[++i];
    } else if (argument == "--confirm-from-check" && i + 1 < argc) {
      // atoi gives 0 for text that is not a number, the same as leaving the option out.
      options.confirmFromCheck = std::atoi(argv[++i]);
    } else if (argument == "--fake-checking") {
      options.fakeChecking = true;
    } else {
      Usage("unknown argument '" + argument + "'");
    }
  }
  if (options.overlay.empty()) Usage("--overlay is needed");
  return options;
}

void WriteJson(const std::filesystem::path& path, const nlohmann::json& json) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << json.dump(2) << "\n";
}

void WriteOverlay(const Options& options, const platform::testing::SignupPartnerStandIn& partner) {
  // Starts from the game's own settings rather than an earlier overlay, so a rerun carries nothing
  // over and every key not set below keeps its value.
  nlohmann::json settings =
      nlohmann::json::parse(std::ifstream(std::filesystem::path(MORDANE_RESOURCES_DIR) / "Settings/SignUpSettings.json"));
  settings["SignUpUrl"] = partner.SignUpUrl();
  settings["UserCheckUrl"] = partner.CheckUrl();
  settings["UserJwtDataConvertUrl"] = partner.TokenUrl();
  WriteJson(options.overlay / "Settings/SignUpSettings.json", settings);
  nlohmann::json config =
      nlohmann::json::parse(std::ifstream(std::filesystem::path(MORDANE_RESOURCES_DIR) / "Configs/signup_reward_system.json"));
  config["Enabled"] = true;
  config["UseFakeChecking"] = options.fakeChecking;
  config["ShowAfterLevel"] = true;
  config["StartFromLevel"] = 1;
  config["LevelInterval"] = 1;
  config["ShowCount"] = 0;
  config["ShowOneTimePerDay"] = false;
  WriteJson(options.overlay / "Configs/signup_reward_system.json", config);
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);
  platform::testing::SignupPartnerStandIn partner(options.confirmFromCheck);
  WriteOverlay(options, partner);
  std::cout << "signup partner on 127.0.0.1:" << partner.Port() << ", overlay " << options.overlay.string()
            << std::endl;
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  // Counts the requests already printed and serves as the next index: with 3 printed and 5
  // returned, the loop prints indexes 3 and 4. This relies on the list only growing at its end.
  std::size_t printed = 0;
  while (!stopRequested) {
    const auto requests = partner.Requests();
    for (; printed < requests.size(); ++printed) {
      const auto& request = requests[printed];
      std::cout << request.method << " " << request.path << " click_id=" << request.clickId << " " << request.body
                << std::endl;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return 0;
}
