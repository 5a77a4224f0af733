/*
 * Produces the level content as configuration texts by key, together with facts about the levels
 * made. BuildContent makes the sort levels first and the shapes figures next, then writes the
 * shell records and the time attack that refer to them. The helpers share one GeneratedContent:
 * MakeSortLevels fills its sortLevels, and WriteTimeAttack later reads them, so that order must
 * stay. Sort attempts are drawn in parallel, but levels are chosen one after another. Random draws
 * are keyed by seed, stream and level number.
 */
#include "tools/levelgen/ContentBuilder.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <unordered_set>

#include "game/Challenges/ChallengeLevelsLoader.h"
#include "game/SortGame/Rules/LevelContentJson.h"
#include "tools/levelgen/ContentKeys.h"
#include "tools/levelgen/LevelOrders.h"
#include "tools/levelgen/Parallel.h"
#include "tools/levelgen/ShapesFigureGenerator.h"
#include "tools/levelgen/SortLevelGenerator.h"

namespace levelgen {

using nlohmann::ordered_json;

namespace {

// The stream number goes into the Rng beside the seed and the level number, so sort level 7 and
// shapes figure 7 are given different keys. Changing a value here changes the key of that whole
// mode.
enum Stream : std::uint64_t { kSortStream = 1, kShapesStream = 2 };

constexpr const char* kMordaneTutorialArea = "MordaneArea_Tutorial";
constexpr const char* kMordaneMainArea = "MordaneArea_Main";
constexpr const char* kSortTutorialArea = "SortArea_Tutorial";
constexpr const char* kSortMainArea = "SortArea_Main";
// This count also fixes where the drawn attempts begin and where the order lists are split.
// TutorialLevel knows two levels, so raising the count alone would repeat the second one.
constexpr int kSortTutorialLevels = 2;
constexpr int kShapesTutorialLevels = 1;
constexpr int kChallengeTutorialLevelNumber = 1700;

// The width is a minimum: 12 becomes "0012" at width 4, while 12345 keeps its five digits. The
// buffer holds any int at the widths used here, which go up to 4.
std::string Numbered(const std::string& stem, int number, int width = 4) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%0*d", width, number);
  return stem + digits;
}

// One element a line keeps the big level texts readable in a diff.
std::string ArrayText(const std::vector<ordered_json>& items, const std::string& open = "[",
                      const std::string& close = "]") {
  std::string text = open + "\n";
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The comma follows each element but the last, as JSON allows no trailing comma.
    text += items[i].dump() + (i + 1 < items.size() ? ",\n" : "\n");
  }
  return text + close + "\n";
}

std::string RecordText(const ordered_json& value) { return value.dump(2) + "\n"; }

void Report(const ContentOptions& options, const std::string& line) {
  if (options.progress) {
    options.progress(line);
  }
}

// The first tutorialCount ids become the tutorial list and the rest the main list: five ids with a
// count of 2 split into 2 and 3. There must be at least tutorialCount ids, or the iterators would
// run past the end.
ModeLevelsOrder SplitOrder(const std::vector<std::string>& ids, int tutorialCount) {
  ModeLevelsOrder order;
  order.TutorialLevelsOrder.assign(ids.begin(), ids.begin() + tutorialCount);
  order.MainLevelsOrder.assign(ids.begin() + tutorialCount, ids.end());
  return order;
}

// Cuts the items into runs of perKey and stores each run under a key numbered from 1: 45 items at
// 20 a key give keys 1, 2 and 3 with 20, 20 and 5 items. No items write no key. perKey must be
// above zero, or the loop would not advance.
template <typename Item>
void WriteBlocks(GeneratedContent& content, const std::string& keyStem, int keyWidth, const std::vector<Item>& items,
                 int perKey, const std::function<std::string(const std::vector<ordered_json>&)>& format) {
  for (std::size_t first = 0, key = 1; first < items.size(); first += static_cast<std::size_t>(perKey), ++key) {
    std::vector<ordered_json> part;
    for (std::size_t i = first; i < std::min(items.size(), first + static_cast<std::size_t>(perKey)); ++i) {
      part.push_back(ToJson(items[i]));
    }
    content.configTexts[Numbered(keyStem, static_cast<int>(key), keyWidth)] = format(part);
  }
}

// The tutorial levels are fixed, not drawn, so a problem found in one is a programming error: the
// build stops with the first problem instead of writing the level.
LevelContent TutorialLevel(int number) {
  auto level = number == 1 ? SortLevelGenerator::FirstTutorialLevel() : SortLevelGenerator::SecondTutorialLevel();
  const auto problems = number == 1 ? FirstTutorialProblems(level) : SecondTutorialProblems(level);
  if (!problems.empty()) {
    throw std::logic_error("sort tutorial level " + std::to_string(number) + ": " + problems.front());
  }
  return level;
}

// The solving of every generated level's attempts, on all cores: each level draws from a stream of its own,
// so the attempts depend on nothing made before; what is kept is chosen afterwards, in level order.
std::vector<SortAttempts> DrawSortAttempts(const ContentOptions& options, const SortLevelGenerator& generator) {
  const int first = kSortTutorialLevels + 1;
  // With no more levels than the tutorial has, nothing is drawn.
  const int count = std::max(0, options.sortLevels - kSortTutorialLevels);
  // The vector has its full size before the work starts and each index writes a slot of its own,
  // so the parallel writes need no lock. The optional lets a slot exist before its attempts do.
  std::vector<std::optional<SortAttempts>> drawn(static_cast<std::size_t>(count));
  // The last levels have the most colours and take longest: they start first.
  ForEachInParallel(drawn.size(), [&](std::size_t i) {
    // With 100 sort levels there are 98 slots: index 0 takes slot 97, which is level 100, and
    // index 97 takes slot 0, which is level 3.
    const std::size_t slot = drawn.size() - 1 - i;
    const int number = first + static_cast<int>(slot);
    drawn[slot] = generator.Draw(SortDifficulty::ForLevel(number),
                                 Rng::ForItem(options.seed, kSortStream, static_cast<std::uint64_t>(number)));
  });
  std::vector<SortAttempts> attempts;
  attempts.reserve(drawn.size());
  // Taking the value out relies on ForEachInParallel having run all indices before it returned.
  for (auto& level : drawn) attempts.push_back(std::move(*level));
  return attempts;
}

// Checks the fixed level like the sort tutorials, then gives it the id from the challenge loading
// service, so that both sides use the same one.
LevelContent ChallengeLevel() {
  auto level = SortLevelGenerator::ChallengeTutorialLevel();
  const auto problems = ChallengeTutorialProblems(level);
  if (!problems.empty()) {
    throw std::logic_error("challenge tutorial level: " + problems.front());
  }
  level.LevelId = Game::ChallengesLevelLoadingService::ChallengeTutorialLevelModelId;
  level.Level = kChallengeTutorialLevelNumber;
  return level;
}

std::vector<LevelContent> MakeSortLevels(const ContentOptions& options, GeneratedContent& content) {
  const SortLevelGenerator generator;
  std::vector<SortAttempts> attempts = DrawSortAttempts(options, generator);
  // Handed to Choose for one level after another, which is why this loop runs in level order and
  // not in parallel.
  std::unordered_set<std::string> used;
  std::vector<LevelContent> levels;
  for (int number = 1; number <= options.sortLevels; ++number) {
    GeneratedSortLevel made;
    if (number <= kSortTutorialLevels) {
      made.content = TutorialLevel(number);
      // A tutorial level comes without a solution, so it is solved here; the limits and the level
      // facts below need its length.
      const auto solution = SolveWithFallback(SortState::FromGlasses(PlayedGlasses(made.content)), SortRules{}, 500);
      made.solutionLength = solution.Length();
      made.shortest = solution.shortest;
    } else {
      // Attempts begin after the tutorial levels: level 3 takes index 0.
      made = generator.Choose(SortDifficulty::ForLevel(number),
                              attempts[static_cast<std::size_t>(number - kSortTutorialLevels - 1)], used);
    }
    made.content.LevelId = Numbered("SortLevel_", number);
    made.content.Level = number;
    SortLevelGenerator::ApplyLimits(made.content, made.solutionLength);

    const auto glasses = PlayedGlasses(made.content);
    // A set counts a colour once however often it appears. Negative values are not colours and are
    // left out.
    std::set<int> colours;
    for (const auto& glass : glasses) {
      for (int colour : glass.Colors) {
        if (colour >= 0) {
          colours.insert(colour);
        }
      }
    }
    // Added in level order from 1, so the facts of level n sit at index n - 1; TimeAttackRecord
    // depends on that.
    content.sortLevels.push_back({number, static_cast<int>(colours.size()), static_cast<int>(glasses.size()),
                                  made.solutionLength, made.shortest});
    levels.push_back(std::move(made.content));
    if (number % 100 == 0 || number == options.sortLevels) {
      Report(options, "sort levels: " + std::to_string(number) + "/" + std::to_string(options.sortLevels) +
                          " made and proven (last: " + std::to_string(content.sortLevels.back().solutionLength) +
                          " moves)");
    }
  }
  return levels;
}

// Pieces numbered by first appearance, so that a figure coloured differently is known again.
std::string FigureKey(const GatheredFigureConfig& figure) {
  // A piece's position in this list gives its letter. Columns 5 5 -1 and 2 2 5 read "aa.bba", and
  // so do 0 0 -1 and 7 7 0. The size goes in front because the columns are joined without a
  // separator.
  std::vector<int> seen;
  std::string key = std::to_string(figure.Width()) + 'x' + std::to_string(figure.Height()) + ':';
  for (const auto& column : figure.FigureMatrix) {
    for (int cell : column) {
      if (cell < 0) {
        key += '.';
        continue;
      }
      auto at = std::find(seen.begin(), seen.end(), cell);
      if (at == seen.end()) {
        seen.push_back(cell);
        // push_back may have moved the elements, so the iterator is taken anew.
        at = seen.end() - 1;
      }
      key += static_cast<char>('a' + (at - seen.begin()));
    }
  }
  return key;
}

// Makes the figures in order, no two with the same FigureKey. Since a figure is compared with
// those before it, a level's result can depend on the earlier ones although its random stream is
// its own.
std::vector<GatheredFigureConfig> MakeFigures(const ContentOptions& options, GeneratedContent& content) {
  const ShapesFigureGenerator generator;
  std::unordered_set<std::string> used;
  std::vector<GatheredFigureConfig> figures;
  for (int number = 1; number <= options.shapesLevels; ++number) {
    auto rng = Rng::ForItem(options.seed, kShapesStream, static_cast<std::uint64_t>(number));
    const auto difficulty = ShapesDifficulty::ForLevel(number, options.shapesLevels);
    std::optional<GatheredFigureConfig> figure;
    // A repeated figure is drawn again from the same rng, which goes on from where it was; a new
    // rng from the same key would start the same draws over. When the generator finds nothing, the
    // build stops.
    while (!figure || used.count(FigureKey(*figure)) != 0) {
      figure = generator.Generate(Numbered("GatheredFigure_", number), difficulty, rng);
      if (!figure) {
        throw std::runtime_error("no shapes figure found for level " + std::to_string(number));
      }
    }
    used.insert(FigureKey(*figure));
    const auto pieces = PiecesOf(*figure);
    int cubes = 0;
    for (const auto& piece : pieces) {
      cubes += static_cast<int>(piece.cells.size());
    }
    content.shapesLevels.push_back({number, static_cast<int>(pieces.size()), cubes});
    figures.push_back(std::move(*figure));
    if (number % 100 == 0 || number == options.shapesLevels) {
      Report(options,
             "shapes figures: " + std::to_string(number) + "/" + std::to_string(options.shapesLevels) + " made");
    }
  }
  return figures;
}

// Makes records numbered from 1, the first tutorialCount of them in the tutorial area. When
// figures is given it must hold at least count entries, as record n takes the id of figure n - 1
// in the list; the sort records pass null and get no figure id.
std::vector<LevelConfig> ShellRecords(const std::string& stem, int count, int tutorialCount, const char* tutorialArea,
                                      const char* mainArea, const std::vector<GatheredFigureConfig>* figures) {
  std::vector<LevelConfig> records;
  for (int number = 1; number <= count; ++number) {
    LevelConfig record;
    record.LevelId = Numbered(stem, number);
    record.IsTutorial = number <= tutorialCount;
    record.AreaId = record.IsTutorial ? tutorialArea : mainArea;
    if (figures != nullptr) {
      record.GatheredFigureId = (*figures)[static_cast<std::size_t>(number - 1)].GatheredFigureId;
    }
    records.push_back(std::move(record));
  }
  return records;
}

std::vector<std::string> IdsOf(const std::vector<LevelConfig>& records) {
  std::vector<std::string> ids;
  for (const auto& record : records) {
    ids.push_back(record.LevelId);
  }
  return ids;
}

void WriteShell(const std::vector<GatheredFigureConfig>& figures, const ContentOptions& options,
                GeneratedContent& content) {
  const auto mordane = ShellRecords("Mordane_", options.shapesLevels, kShapesTutorialLevels, kMordaneTutorialArea,
                                    kMordaneMainArea, &figures);
  const auto sort =
      ShellRecords("Sort_", options.sortLevels, kSortTutorialLevels, kSortTutorialArea, kSortMainArea, nullptr);
  // One key per mode: "level_0001" the shapes records, "level_0002" the sort records.
  for (const auto* records : {&mordane, &sort}) {
    std::vector<ordered_json> items;
    for (const auto& record : *records) {
      items.push_back(ToJson(record));
    }
    // The address tells which of the two lists this is, and so which key number it gets.
    content.configTexts[Numbered(ContentKeys::kLevelConfigPrefix, records == &mordane ? 1 : 2)] = ArrayText(items);
  }

  // Past the lists the shell only picks the area; cycling from the fourth main entry keeps main areas.
  StraightLevelsOrder order;
  order.CyclingEnabled = true;
  order.CyclingStartNumber = 4;
  order.Mordane = SplitOrder(IdsOf(mordane), kShapesTutorialLevels);
  // The Vantrel list carries the sort ids.
  order.Vantrel = SplitOrder(IdsOf(sort), kSortTutorialLevels);
  content.configTexts[ContentKeys::kLevelsOrder] = RecordText(ToJson(order));
  content.configTexts[ContentKeys::kLevelsSettings] = RecordText(ToJson(LevelSettings{0.2f, 0.8f, 1.0f, 0.5f}));
  // These must be the same area names that ShellRecords put into the records, so both use the
  // constants.
  content.levelAreasText =
      RecordText(ToJson(LevelAreas{{kMordaneTutorialArea, kMordaneMainArea}, {kSortTutorialArea, kSortMainArea}}));
}

// The time attack plays shipped sort levels against a clock: two easy ones to learn it, then sixty spread over
// the sort order. A level's limit is 30 s plus 3 s a pour of its shortest solution, rounded up to 5 s.
constexpr int kTimeAttackTutorialSortLevels[] = {3, 5};
constexpr int kTimeAttackMainLevels = 60;
constexpr int kTimeAttackFirstMainSortLevel = 11;
// Main entries use sort levels 11, 21, 31 and so on; the sixtieth would be level 601.
constexpr int kTimeAttackMainSortLevelStep = 10;

int TimeAttackLimit(int solutionLength) {
  const int seconds = 30 + 3 * solutionLength;
  // Adding 4 before the whole-number division rounds up: 12 pours give 66 s and so 70, while 10
  // pours give 60 s and stay at 60.
  return (seconds + 4) / 5 * 5;
}

ordered_json TimeAttackRecord(const std::string& id, int sortLevelNumber, const GeneratedContent& content) {
  // at() throws when the sort level was not made, so a record cannot point to a missing level. The
  // tutorial entries use levels 3 and 5, so at least five sort levels are needed.
  const SortLevelFacts& facts = content.sortLevels.at(static_cast<std::size_t>(sortLevelNumber - 1));
  return {{"ChallengeLevelId", id},
          {"Mode", "Sort"},
          {"ModeLevelId", Numbered("SortLevel_", facts.number)},
          {"Mission", {{"Type", "LimitedTime"}, {"Limit", TimeAttackLimit(facts.solutionLength)}}}};
}

void WriteTimeAttack(GeneratedContent& content) {
  std::vector<std::string> tutorial;
  std::vector<std::string> main;
  std::vector<ordered_json> records;
  for (const int level : kTimeAttackTutorialSortLevels) {
    // The size is read before the push, so the ids run from TimeAttack_Tutorial_1.
    tutorial.push_back(Numbered("TimeAttack_Tutorial_", static_cast<int>(tutorial.size()) + 1, 1));
    records.push_back(TimeAttackRecord(tutorial.back(), level, content));
  }
  for (int i = 0; i < kTimeAttackMainLevels; ++i) {
    const int level = kTimeAttackFirstMainSortLevel + i * kTimeAttackMainSortLevelStep;
    // With fewer sort levels the list ends early: 100 levels give nine main entries, the last on
    // level 91.
    if (level > static_cast<int>(content.sortLevels.size())) break;
    main.push_back(Numbered("TimeAttack_", i + 1, 3));
    records.push_back(TimeAttackRecord(main.back(), level, content));
  }
  content.configTexts[ContentKeys::kTimeAttackLevels] = RecordText(
      {{"CyclingEnabled", false},
       {"CyclingStartNumber", 1},
       {"RandomEnabled", false},
       {"RandomStartNumber", 1},
       {"TimeAttack", {{"TutorialLevelsOrder", tutorial}, {"MainLevelsOrder", main}}}});
  content.configTexts[ContentKeys::kTimeAttackLevelsContent] = ArrayText(records, "{\"levels\": [", "]}");
}

}  // namespace

// The options must ask for at least five sort levels, one shapes figure and a positive number of
// items per key. Errors from the checks and generators pass through to the caller, who then gets
// no partial content.
GeneratedContent BuildContent(const ContentOptions& options) {
  GeneratedContent content;
  const auto sortLevels = MakeSortLevels(options, content);
  WriteBlocks(content, ContentKeys::kSortLevelsPrefix, 4, sortLevels, options.sortLevelsPerKey,
              [](const auto& part) { return ArrayText(part, "[{\"Levels\":[", "]}]"); });
  std::vector<std::string> sortIds;
  for (const auto& level : sortLevels) {
    sortIds.push_back(level.LevelId);
  }
  content.configTexts[ContentKeys::kSortLevelsOrder] =
      RecordText(ToJson(SortLevelsOrder{SplitOrder(sortIds, kSortTutorialLevels)}));
  // The single challenge level gets the same wrapper as the blocks of sort levels.
  content.configTexts[ContentKeys::kChallengeSortLevelsKey] =
      ArrayText({ToJson(ChallengeLevel())}, "[{\"Levels\":[", "]}]");

  const auto figures = MakeFigures(options, content);
  WriteBlocks(content, std::string(ContentKeys::kGatheredFigurePrefix) + "Block_", 2, figures, options.figuresPerKey,
              [](const auto& part) { return ArrayText(part); });
  std::vector<std::string> figureIds;
  for (const auto& figure : figures) {
    figureIds.push_back(figure.GatheredFigureId);
  }
  // Past its list the shapes mode plays a random main figure; the flags say so, though it reads only
  // the lists.
  StraightLevelsOrder shapesOrder;
  shapesOrder.CyclingEnabled = true;
  shapesOrder.RandomEnabled = true;
  shapesOrder.Mordane = SplitOrder(figureIds, kShapesTutorialLevels);
  content.configTexts[ContentKeys::kMordaneLevelsOrder] = RecordText(ToJson(shapesOrder));

  // Needs the finished figures, because each shapes record names the figure of its own number.
  WriteShell(figures, options, content);
  WriteTimeAttack(content);
  return content;
}

}  // namespace levelgen
