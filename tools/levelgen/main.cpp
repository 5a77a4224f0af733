// levelgen: writes the default level texts of both modes into the resource store from a seed.
//
//   levelgen [--seed N] [--resources DIR] [--sort-levels N] [--shapes-levels N] [--check]
//
// --check writes nothing and fails when the texts on disk differ from what the seed gives.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/levelgen/ContentBuilder.h"
#include "tools/levelgen/ContentKeys.h"

namespace {

namespace fs = std::filesystem;
using levelgen::GeneratedContent;

// Settings for one run; an option missing from the command line keeps the default given here or in
// ContentOptions.
struct Arguments {
  levelgen::ContentOptions options;
  // The default folder is a macro that has to be defined when the tool is compiled.
  fs::path resources = MORDANE_RESOURCES_DIR;
  bool check = false;
};

// Goes through the arguments left to right; options with a value step `i` over it. An unknown
// name, or an option whose value is missing at the end of the line, prints the usage and returns
// false. When an option is repeated, the last one wins.
bool ParseArguments(int argc, char** argv, Arguments& arguments) {
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    const bool hasValue = i + 1 < argc;
    if (name == "--check") {
      arguments.check = true;
    } else if (name == "--seed" && hasValue) {
      arguments.options.seed = std::stoull(argv[++i]);
    } else if (name == "--resources" && hasValue) {
      arguments.resources = argv[++i];
    } else if (name == "--sort-levels" && hasValue) {
      // atoi gives 0 for text that is not a number, so such input ends up as the minimum of 3, as
      // does any smaller number.
      arguments.options.sortLevels = std::max(3, std::atoi(argv[++i]));
    } else if (name == "--shapes-levels" && hasValue) {
      arguments.options.shapesLevels = std::max(2, std::atoi(argv[++i]));
    } else {
      std::cerr << "usage: levelgen [--seed N] [--resources DIR] [--sort-levels N] [--shapes-levels N] [--check]\n";
      return false;
    }
  }
  return true;
}

// Binary mode keeps line endings as they are on disk, so Check compares byte for byte. A file that
// can't be opened reads as an empty string, and Check then reports it as differing from any
// non-empty text.
std::string ReadFile(const fs::path& path) {
  std::ifstream input(path, std::ios::binary);
  std::ostringstream text;
  text << input.rdbuf();
  return text.str();
}

// The generated files, by path under the resource store.
std::vector<std::pair<fs::path, std::string>> Files(const GeneratedContent& content) {
  // Write and Check both take their paths from here, so a file added to this list is written and
  // checked alike.
  std::vector<std::pair<fs::path, std::string>> files;
  for (const auto& [key, text] : content.configTexts) {
    files.emplace_back(fs::path("Configs") / (key + ".json"), text);
  }
  files.emplace_back(fs::path(levelgen::ContentKeys::kLevelAreasPath), content.levelAreasText);
  return files;
}

bool IsGeneratedName(const std::string& stem) {
  for (const char* prefix :
       {levelgen::ContentKeys::kSortLevelsPrefix, "GatheredFigureBlock_", levelgen::ContentKeys::kLevelConfigPrefix}) {
    // rfind with position 0 can match just at the start of the stem, which makes this a prefix
    // test.
    if (stem.rfind(prefix, 0) == 0) {
      return true;
    }
  }
  return false;
}

// Block files of an earlier, longer run would still be merged by the game.
void RemoveStale(const fs::path& configs, const GeneratedContent& content) {
  // On a first run the folder does not exist yet, and directory_iterator would throw.
  if (!fs::exists(configs)) {
    return;
  }
  for (const auto& item : fs::directory_iterator(configs)) {
    const auto stem = item.path().stem().string();
    // A file goes when three things hold: it is a .json file, its name has a generated prefix, and
    // this run makes no text under that name. Other configuration files in the folder are left
    // alone.
    if (item.path().extension() == ".json" && IsGeneratedName(stem) && content.configTexts.count(stem) == 0) {
      fs::remove(item.path());
    }
  }
}

int Write(const Arguments& arguments, const GeneratedContent& content) {
  RemoveStale(arguments.resources / "Configs", content);
  for (const auto& [path, text] : Files(content)) {
    const auto target = arguments.resources / path;
    // Paths may lie in folders that do not exist yet, and ofstream does not create them.
    fs::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary) << text;
  }
  std::cout << "wrote " << Files(content).size() << " files under " << arguments.resources.string() << "\n";
  return 0;
}

// Goes on after the first mismatch so that one run lists all differing files. The result is the
// exit code of the process: 0 when all match, 1 otherwise.
int Check(const Arguments& arguments, const GeneratedContent& content) {
  int differing = 0;
  for (const auto& [path, text] : Files(content)) {
    if (ReadFile(arguments.resources / path) != text) {
      std::cout << "differs: " << path.string() << "\n";
      ++differing;
    }
  }
  std::cout << (differing == 0 ? "all files match the seed\n" : "some files differ from the seed\n");
  return differing == 0 ? 0 : 1;
}

// Average of one value over levels [first, last].
template <typename Facts, typename Value>
double Average(const std::vector<Facts>& facts, int first, int last, Value value) {
  double sum = 0.0;
  int count = 0;
  for (const auto& fact : facts) {
    // Both ends count, and the level's own number decides, not its place in the list. A last row
    // that reaches past the final level averages the levels it has: with 250 levels numbered from
    // 1, the row 201-300 is a mean over 50.
    if (fact.number >= first && fact.number <= last) {
      sum += value(fact);
      ++count;
    }
  }
  // A range without levels gives 0 instead of a division by zero.
  return count == 0 ? 0.0 : sum / count;
}

void PrintCurve(const GeneratedContent& content) {
  const auto length = [](const levelgen::SortLevelFacts& f) { return static_cast<double>(f.solutionLength); };
  const auto colours = [](const levelgen::SortLevelFacts& f) { return static_cast<double>(f.colours); };
  const auto pieces = [](const levelgen::ShapesLevelFacts& f) { return static_cast<double>(f.pieces); };
  std::printf("sort levels, by tens from 1: solution length (colours)\n");
  // At most ten rows, up to level 100, where the finer steps show the early levels; the table by
  // hundreds below covers the whole list.
  for (int first = 1; first <= 100 && first <= static_cast<int>(content.sortLevels.size()); first += 10) {
    std::printf("  %4d-%4d  %5.1f (%4.1f)\n", first, first + 9, Average(content.sortLevels, first, first + 9, length),
                Average(content.sortLevels, first, first + 9, colours));
  }
  std::printf("sort levels, by hundreds: solution length (colours)\n");
  for (int first = 1; first <= static_cast<int>(content.sortLevels.size()); first += 100) {
    std::printf("  %4d-%4d  %5.1f (%4.1f)\n", first, first + 99, Average(content.sortLevels, first, first + 99, length),
                Average(content.sortLevels, first, first + 99, colours));
  }
  std::printf("shapes levels, by fifties: pieces\n");
  for (int first = 1; first <= static_cast<int>(content.shapesLevels.size()); first += 50) {
    std::printf("  %4d-%4d  %4.1f\n", first, first + 49, Average(content.shapesLevels, first, first + 49, pieces));
  }
}

// Needs at least one level of each mode, because the minimum and maximum iterators are
// dereferenced and front() and back() are read. The lower limits in ParseArguments keep counts
// given on the command line above zero.
void PrintSummary(const GeneratedContent& content, double seconds) {
  const auto& sort = content.sortLevels;
  const auto& shapes = content.shapesLevels;
  // count_if returns a signed type that differs between platforms, so it is cast to long long to
  // match %lld below.
  const auto shortest = std::count_if(sort.begin(), sort.end(), [](const auto& f) { return f.shortest; });
  const auto [minLength, maxLength] = std::minmax_element(
      sort.begin(), sort.end(), [](const auto& a, const auto& b) { return a.solutionLength < b.solutionLength; });
  const auto [minPieces, maxPieces] = std::minmax_element(
      shapes.begin(), shapes.end(), [](const auto& a, const auto& b) { return a.pieces < b.pieces; });
  PrintCurve(content);
  std::printf(
      "summary: %zu sort levels made, %zu proven solvable (%lld with a proven shortest solution), "
      "solution length %d to %d moves, %d to %d colours\n",
      sort.size(), sort.size(), static_cast<long long>(shortest), minLength->solutionLength, maxLength->solutionLength,
      sort.front().colours, sort.back().colours);
  std::printf("summary: %zu shapes figures made and checked, %d to %d pieces\n", shapes.size(), minPieces->pieces,
              maxPieces->pieces);
  std::printf("summary: %zu configuration texts, %.2f s\n", content.configTexts.size(), seconds);
}

}  // namespace

// Exit codes: 2 for a wrong command line, 1 for an exception caught below or a failed check, 0 for
// success.
int main(int argc, char** argv) {
  Arguments arguments;
  if (!ParseArguments(argc, argv, arguments)) {
    return 2;
  }
  // endl flushes each line, so progress shows while the build is still running even when the
  // output goes to a pipe.
  arguments.options.progress = [](const std::string& line) { std::cout << line << std::endl; };
  try {
    // steady_clock does not jump when the system time is set. The measured time covers the build
    // alone, not the printing or the file work.
    const auto started = std::chrono::steady_clock::now();
    const auto content = levelgen::BuildContent(arguments.options);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    PrintSummary(content, seconds);
    // Both modes build the full content and print the summary first; --check just replaces the
    // writing with a comparison.
    return arguments.check ? Check(arguments, content) : Write(arguments, content);
  } catch (const std::exception& error) {
    std::cerr << "levelgen: " << error.what() << "\n";
    return 1;
  }
}
