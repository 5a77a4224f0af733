/*
 * Turns the argument list into an Options value in one left-to-right pass, then lets environment
 * variables fill the two directory options if still unset. The loop and the flag branches share
 * one reader, so taking a flag's value also moves the loop past it. Bad input ends the pass with a
 * CommandLineError, so the caller gets no half-filled Options. ApplyEnvironment belongs after
 * parsing, as it leaves alone what is already set.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>

namespace app {
namespace {

class ArgumentReader {
 public:
  explicit ArgumentReader(const std::vector<std::string>& args) : args_(args) {}

  bool Done() const { return index_ >= args_.size(); }
  // Has no bounds check of its own: Done() must be false before the call, as the parse loop and
  // ValueOf ensure.
  const std::string& Next() { return args_[index_++]; }
  const std::string& ValueOf(const std::string& flag) {
    if (Done()) throw CommandLineError(flag + " needs a value");
    return Next();
  }

 private:
  const std::vector<std::string>& args_;
  std::size_t index_ = 0;
};

template <class Number>
Number ParseNumber(const std::string& flag, const std::string& text) {
  Number value{};
  const auto* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  // The whole text must be consumed: "1.5s" as a double stops at the "s", so ptr falls short of
  // end and it is refused. Values too large for Number come back as an error.
  if (error != std::errc() || ptr != end) throw CommandLineError(flag + ": not a number: '" + text + "'");
  return value;
}

void ParseScreen(const std::string& text, Options& options) {
  const auto x = text.find('x');
  if (x == std::string::npos) throw CommandLineError("--screen: expected WIDTHxHEIGHT, got '" + text + "'");
  // "720x1280" splits at index 3 into "720" and "1280"; a second "x" stays in the height text and
  // fails there as not a number.
  options.screenWidth = ParseNumber<int>("--screen", text.substr(0, x));
  options.screenHeight = ParseNumber<int>("--screen", text.substr(x + 1));
  if (options.screenWidth <= 0 || options.screenHeight <= 0) throw CommandLineError("--screen: sizes must be positive");
}

}  // namespace

Options ParseCommandLine(const std::vector<std::string>& args) {
  Options options;
  ArgumentReader reader(args);
  while (!reader.Done()) {
    // Refers into args, not the reader, so it stays valid while ValueOf moves the index on.
    const std::string& flag = reader.Next();
    if (flag == "--headless") {
      options.headless = true;
    } else if (flag == "--frames") {
      options.frames = ParseNumber<int>(flag, reader.ValueOf(flag));
      if (*options.frames < 0) throw CommandLineError("--frames must not be negative");
    } else if (flag == "--seconds") {
      options.seconds = ParseNumber<double>(flag, reader.ValueOf(flag));
      if (*options.seconds < 0) throw CommandLineError("--seconds must not be negative");
    } else if (flag == "--fixed-fps") {
      options.fixedFps = ParseNumber<int>(flag, reader.ValueOf(flag));
      if (*options.fixedFps <= 0) throw CommandLineError("--fixed-fps must be a positive number of frames");
    } else if (flag == "--data-dir") {
      options.dataDir = reader.ValueOf(flag);
    } else if (flag == "--resources-overlay") {
      options.resourcesOverlay = reader.ValueOf(flag);
    } else if (flag == "--script") {
      options.script = reader.ValueOf(flag);
    } else if (flag == "--seed") {
      options.seed = ParseNumber<std::uint32_t>(flag, reader.ValueOf(flag));
    } else if (flag == "--screen") {
      ParseScreen(reader.ValueOf(flag), options);
    } else if (flag == "--help" || flag == "-h") {
      options.help = true;
    } else {
      throw CommandLineError("unknown argument '" + flag + "'");
    }
  }
  return options;
}

void ApplyEnvironment(Options& options, const char* (*getEnv)(const char*)) {
  auto fill = [&](std::optional<std::string>& option, const char* name) {
    if (option) return;
    // A variable set to the empty string counts as unset, while an empty value given as an
    // argument still blocks the environment.
    if (const char* value = getEnv(name); value != nullptr && *value != '\0') option = value;
  };
  fill(options.dataDir, "MORDANE_DATA_DIR");
  fill(options.resourcesOverlay, "MORDANE_RESOURCES_OVERLAY");
}

std::string Usage() {
  return "usage: mordane [--headless] [--frames N | --seconds S] [--fixed-fps N] [--data-dir DIR]\n"
         "               [--resources-overlay DIR] [--script FILE] [--screen WxH] [--seed N]\n"
         "  --fixed-fps N  every frame is 1/N s of game time and none sleeps; --seconds and the script's\n"
         "                 times are then game seconds\n";
}

}  // namespace app
