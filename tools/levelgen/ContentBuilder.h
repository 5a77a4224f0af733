#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace levelgen {

struct ContentOptions {
  std::uint64_t seed = 20240611;
  int sortLevels = 1000;
  int shapesLevels = 300;
  int sortLevelsPerKey = 100;
  int figuresPerKey = 50;
  std::function<void(const std::string&)> progress;  // a line now and then; may be empty
};

struct SortLevelFacts {
  int number = 0;
  int colours = 0;
  int bottles = 0;
  int solutionLength = 0;
  bool shortest = false;
};

struct ShapesLevelFacts {
  int number = 0;
  int pieces = 0;
  int cubes = 0;
};

struct GeneratedContent {
  std::map<std::string, std::string> configTexts;  // configuration key -> its default text
  std::string levelAreasText;
  std::vector<SortLevelFacts> sortLevels;
  std::vector<ShapesLevelFacts> shapesLevels;
};

// Makes every level text from the seed alone: the same options give the same texts, byte for byte.
GeneratedContent BuildContent(const ContentOptions& options);

}  // namespace levelgen
