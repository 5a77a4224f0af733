/*
 * Checks a whole set of level texts in one pass and gathers the problems as lines of text instead
 * of stopping at the first. A validator object parses the configuration keys, turns the records
 * into typed values and keeps them in members where the later checks look up ids, so a group is
 * read before the orders that name it are checked. Failures to parse or read are caught close to
 * the record, which lets the remaining records still be checked. The folder entry point loads its
 * inputs from disk and then takes the same path as the in-memory one.
 */
#include "tools/levelgen/ContentValidator.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/JsonMember.h"
#include "framework/configs/ConfigJson.h"
#include "game/Challenges/ChallengeLevelsLoader.h"
#include "game/SortGame/SortModeConfigs.h"
#include "tools/levelgen/ContentJson.h"
#include "tools/levelgen/ContentKeys.h"
#include "tools/levelgen/GatheredFigure.h"
#include "tools/levelgen/ShapesRules.h"
#include "tools/levelgen/SortLevelRules.h"

namespace levelgen {

using nlohmann::json;

namespace {

// CheckSortLevel and the message in CheckSortOrder also spell out levels 1 and 2, so a change of
// this count has to reach them as well.
constexpr int kSortTutorialLevels = 2;
// The error text in CheckShapesOrder repeats this 3 as a literal, so the two change together.
constexpr std::size_t kFirstShapesLevelMaxPieces = 3;

// Lets ids that differ only in case compare as equal. The lambda takes unsigned char because
// std::tolower is undefined for negative values other than EOF, and a plain char can be negative.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// An item read from a prefix key, with where it came from.
template <typename Item>
struct Located {
  std::string key;
  Item item;
};

// The id of a record that may not read, for the message.
std::string RawId(const json& value, const char* member, std::size_t index) {
  if (const auto* id = engine::FindMemberIgnoringCase(value, member); id != nullptr && id->is_string()) {
    return id->get<std::string>();
  }
  // Without a string id the record is named by its one-based place in the array: index 0 gives
  // "#1".
  std::string position = std::to_string(index + 1);
  position.insert(position.begin(), '#');
  return position;
}

// The levels of a sort levels block, one by one so that each level's error names it: none when the member
// is missing or null, as the game reads it.
const json* LevelsOf(const json& block) {
  RequireObject(block, "a levels block");
  const json* levels = engine::FindMemberIgnoringCase(block, "Levels");
  if (levels == nullptr || levels->is_null()) {
    return nullptr;
  }
  RequireArray(*levels, "member \"Levels\"");
  return levels;
}

// Good for one run: Run moves the report out at the end. The table and the areas are held by
// reference, so the caller's objects must outlive this one.
class ContentValidator {
 public:
  ContentValidator(const ConfigTextTable& configs, const std::optional<LevelAreas>& areas, const SkinColours& colours)
      : configs_(configs), areas_(areas) {
    rules_.cubeSkinColours = colours.cubeSkinColours;
    shapesRules_.blockSkinColours = colours.blockSkinColours;
  }

  ValidationReport Run() {
    // The order matters: the sort order and challenge checks look levels up in the blocks read
    // here, the shapes order and the level records look up figures, and the shell order looks up
    // level records. A check moved ahead of its reader would report existing ids as missing.
    ReadSortLevels();
    CheckSortOrder();
    CheckChallengeLevel();
    ReadFigures();
    CheckShapesOrder();
    ReadLevelConfigs();
    CheckShellOrder();
    CheckLevelSettings();
    CheckAreas();
    return std::move(report_);
  }

 private:
  // An empty id drops the middle part: "SortLevels_0002: does not parse" against "SortLevels_0002:
  // SortLevel_0031: not solvable".
  void Error(const std::string& key, const std::string& id, const std::string& problem) {
    report_.errors.push_back(key + (id.empty() ? "" : ": " + id) + ": " + problem);
  }

  std::optional<json> Parse(const std::string& key, const std::string& text) {
    try {
      return json::parse(text);
    } catch (const json::exception& error) {
      Error(key, "", std::string("does not parse: ") + error.what());
      return std::nullopt;
    }
  }

  std::optional<json> ParseKey(const char* key) {
    const auto text = configs_.GetConfigOf(key);
    if (!text) {
      Error(key, "", "no default text");
      return std::nullopt;
    }
    return Parse(key, *text);
  }

  // Every element of every array under the prefix, each handed to `read` with its key; also checks
  // that the joined array the game reads parses.
  template <typename Read>
  void ForEachPrefixed(const char* prefix, Read read) {
    try {
      const auto merged = configs_.GetMultiConfigOf(prefix);
      // This tests only the syntax, without throwing. The entries are read one by one below even
      // when the join fails, so that a faulty key is also reported by its own name.
      if (!json::accept(merged)) {
        Error(prefix, "", "the joined array of its keys does not parse");
      }
    } catch (const ContentError& error) {
      Error(prefix, "", error.what());
    }
    for (const auto& [key, text] : configs_.EntriesWithPrefix(prefix)) {
      const auto value = Parse(key, text);
      if (!value) {
        continue;
      }
      if (!value->is_array() || value->empty()) {
        Error(key, "", "is not a non-empty JSON array");  // an empty one breaks the joined array
        continue;
      }
      for (std::size_t index = 0; index < value->size(); ++index) {
        read(key, (*value)[index], index);
      }
    }
  }

  // Each block as the game holds it; a level that does not read is reported and left out.
  std::vector<Game::LevelsBlock> ReadSortBlocks(const char* prefix) {
    std::vector<Game::LevelsBlock> blocks;
    ForEachPrefixed(prefix, [&](const std::string& key, const json& block, std::size_t) {
      const json* items = nullptr;
      try {
        items = LevelsOf(block);
      } catch (const ContentError& error) {
        Error(key, "", error.what());
      }
      Game::LevelsBlock read;
      for (std::size_t index = 0; items != nullptr && index < items->size(); ++index) {
        const auto& raw = (*items)[index];
        try {
          read.Levels.push_back(
              std::make_shared<Game::LevelContent>(Corvath::Configs::ReadJson<Game::LevelContent>(raw)));
          // The address can serve as a map key because the level sits behind a shared pointer and
          // does not move when its block or the vectors around it do.
          sortKeys_[read.Levels.back().get()] = key;
        } catch (const std::exception& error) {
          Error(key, RawId(raw, "LvlId", index), error.what());
        }
      }
      blocks.push_back(std::move(read));
    });
    return blocks;
  }

  // Visits the changed copies before the ordinary levels and gives each of the two lists its own
  // `seen` map. An id may therefore stand once in each list, while a repeat within one list is
  // caught even across blocks.
  template <typename Visit>
  void ForEachSortLevel(Visit visit) const {
    for (const auto* blocks : {&sortConfigs_.ChangedLevelsBlocks, &sortConfigs_.LevelsBlocks}) {
      std::map<std::string, bool> seen;
      for (const auto& block : *blocks) {
        for (const auto& level : block.Levels) {
          visit(*level, seen);
        }
      }
    }
  }

  void ReadSortLevels() {
    // "ChangedSortLevels_" does not begin with "SortLevels_", so the two prefixes pick separate
    // keys. The challenge key does begin with "SortLevels_" and lands among the ordinary blocks.
    sortConfigs_.ChangedLevelsBlocks = ReadSortBlocks(ContentKeys::kChangedSortLevelsPrefix);
    sortConfigs_.LevelsBlocks = ReadSortBlocks(ContentKeys::kSortLevelsPrefix);
    ForEachSortLevel([&](const LevelContent& level, std::map<std::string, bool>& seen) {
      if (!seen.emplace(Lower(level.LevelId), true).second) {
        Error(sortKeys_.at(&level), level.LevelId, "the id is used twice");
      }
    });
  }

  // A number above 0 is the place at which the order plays the level. With 0 the level lies
  // outside the order: it gets the general rules, but no number comparison, no tutorial check and
  // no entry in sortLengths.
  void CheckSortLevel(const LevelContent& level, int number) {
    const std::string& key = sortKeys_.at(&level);
    if (number > 0 && level.Level != number) {
      Error(key, level.LevelId,
            "\"Lvl\" is " + std::to_string(level.Level) + " but the order plays it as level " + std::to_string(number));
    }
    // The qualifier is needed because the member of the same name hides the free function inside
    // this class.
    const auto result = levelgen::CheckSortLevel(level, rules_);
    for (const auto& problem : result.problems) {
      Error(key, level.LevelId, problem);
    }
    if (number == 1 || number == 2) {
      const auto tutorial = number == 1 ? FirstTutorialProblems(level, rules_) : SecondTutorialProblems(level, rules_);
      for (const auto& problem : tutorial) {
        Error(key, level.LevelId, "tutorial level " + std::to_string(number) + ": " + problem);
      }
    }
    ++report_.sortLevels;
    report_.shortestProofs += result.shortest ? 1 : 0;
    if (number > 0) {
      report_.sortLengths.push_back(result.solutionLength);
    }
  }

  void CheckSortOrder() {
    const char* key = ContentKeys::kSortLevelsOrder;
    std::vector<std::string> played;
    if (const auto value = ParseKey(key)) {
      try {
        const auto order = SortLevelsOrderFromJson(*value);
        if (static_cast<int>(order.Vantrel.TutorialLevelsOrder.size()) != kSortTutorialLevels) {
          Error(key, "", "the sort mode's tutorials are levels 1 and 2, so it needs two tutorial ids");
        }
        if (order.Vantrel.MainLevelsOrder.empty()) {
          Error(key, "", "the main list is empty");
        }
        // Tutorials come first, so the position in this list plus one is the level number: after
        // two tutorials the first main id is level 3.
        played = order.Vantrel.TutorialLevelsOrder;
        played.insert(played.end(), order.Vantrel.MainLevelsOrder.begin(), order.Vantrel.MainLevelsOrder.end());
      } catch (const ContentError& error) {
        Error(key, "", error.what());
      }
    }
    // Each id through the game's own lookup: a changed copy first, then the ordinary blocks.
    std::map<const LevelContent*, bool> checked;
    // An id played more than once is checked at its first place only, so its "Lvl" is compared
    // with that number and its solution is counted once.
    for (std::size_t i = 0; i < played.size(); ++i) {
      bool changed = false;
      const auto level = sortConfigs_.FindLevelContent(played[i], changed);
      if (level == nullptr) {
        Error(key, played[i], "no sort level has this id");
      } else if (checked.emplace(level.get(), true).second) {
        CheckSortLevel(*level, static_cast<int>(i) + 1);
      }
    }
    // Levels the order does not reach are checked too, such as an ordinary level hidden behind its
    // changed copy. If the order does not parse, every level that was read comes through here.
    ForEachSortLevel([&](const LevelContent& level, std::map<std::string, bool>&) {
      if (checked.emplace(&level, true).second) {
        CheckSortLevel(level, 0);
      }
    });
    CheckDifficultyRises();
  }

  // Challenge 1 plays this level whatever its configured level is, and its tutorial guides the first pour.
  void CheckChallengeLevel() {
    const std::string id = Game::ChallengesLevelLoadingService::ChallengeTutorialLevelModelId;
    bool changed = false;
    const auto level = sortConfigs_.FindLevelContent(id, changed);
    if (level == nullptr) {
      Error(ContentKeys::kSortLevelsPrefix, id, "no sort level has the id that challenge 1 plays");
      return;
    }
    for (const auto& problem : ChallengeTutorialProblems(*level, rules_)) {
      Error(sortKeys_.at(level.get()), id, "challenge 1: " + problem);
    }
  }

  void CheckDifficultyRises() {
    constexpr std::size_t kGroup = 100;
    double previous = 0.0;
    // Only full groups are compared: 250 lengths give averages for 1 to 100 and 101 to 200, and
    // the last 50 are left out. Below 200 lengths there is no pair of groups, since the first
    // average meets just the starting 0.
    for (std::size_t first = 0; first + kGroup <= report_.sortLengths.size(); first += kGroup) {
      double sum = 0.0;
      for (std::size_t i = first; i < first + kGroup; ++i) {
        sum += report_.sortLengths[i];
      }
      const double average = sum / kGroup;
      if (average < previous) {
        Error(ContentKeys::kSortLevelsOrder, "",
              "solution lengths fall at levels " + std::to_string(first + 1) + " to " + std::to_string(first + kGroup));
      }
      // The next comparison is with the group just before it, even after a fall: averages of 12,
      // 10 and 11 give one error, at the second group.
      previous = average;
    }
  }

  void ReadFigures() {
    std::map<std::string, bool> seen;
    ForEachPrefixed(ContentKeys::kGatheredFigurePrefix,
                    [&](const std::string& key, const json& raw, std::size_t index) {
                      try {
                        auto figure = GatheredFigureFromJson(raw);
                        if (!seen.emplace(Lower(figure.GatheredFigureId), true).second) {
                          Error(key, figure.GatheredFigureId, "the id is used twice");
                        }
                        for (const auto& problem : FigureProblems(figure, shapesRules_)) {
                          Error(key, figure.GatheredFigureId, problem);
                        }
                        ++report_.shapesFigures;
                        // A figure with problems or a repeated id is still kept, so that an order
                        // naming it does not report it as missing on top. The move comes last
                        // because the messages above use the figure.
                        figures_.push_back({key, std::move(figure)});
                      } catch (const ContentError& error) {
                        Error(key, RawId(raw, "GatheredFigureId", index), error.what());
                      }
                    });
  }

  // Ignores case and returns the first match, or null. The pointer leads into figures_, so adding
  // a figure can invalidate it; callers run after ReadFigures has filled the list.
  const GatheredFigureConfig* FindFigure(const std::string& id) const {
    const auto found = std::find_if(figures_.begin(), figures_.end(), [&](const auto& located) {
      return Lower(located.item.GatheredFigureId) == Lower(id);
    });
    return found == figures_.end() ? nullptr : &found->item;
  }

  void CheckShapesOrder() {
    const char* key = ContentKeys::kMordaneLevelsOrder;
    const auto value = ParseKey(key);
    if (!value) {
      return;
    }
    try {
      const auto order = MordaneLevelsOrderFromJson(*value);
      if (order.Mordane.MainLevelsOrder.empty()) {
        Error(key, "", "has no \"Mordane\" main list");
        return;
      }
      auto ids = order.Mordane.TutorialLevelsOrder;
      ids.insert(ids.end(), order.Mordane.MainLevelsOrder.begin(), order.Mordane.MainLevelsOrder.end());
      for (const auto& id : ids) {
        if (FindFigure(id) == nullptr) {
          Error(key, id, "no gathered figure has this id");
        }
      }
      // ids.front() exists because an empty main list has already returned above. If its figure is
      // missing, the loop has reported that and the size check is skipped.
      if (const auto* first = FindFigure(ids.front())) {
        const auto pieces = PiecesOf(*first);
        if (pieces.size() > kFirstShapesLevelMaxPieces || WorstTrayRows(pieces, TrayGeometry{}) != 1) {
          Error(key, ids.front(), "the first level is too big for its tutorial (at most 3 pieces in one tray row)");
        }
      }
    } catch (const ContentError& error) {
      Error(key, "", error.what());
    }
  }

  void ReadLevelConfigs() {
    std::map<std::string, bool> seen;
    ForEachPrefixed(ContentKeys::kLevelConfigPrefix, [&](const std::string& key, const json& raw, std::size_t index) {
      try {
        auto config = LevelConfigFromJson(raw);
        // Ids are compared with their case here, unlike those of sort levels and figures, in line
        // with the exact lookup in CheckModeOrder.
        if (!seen.emplace(config.LevelId, true).second) {
          Error(key, config.LevelId, "the id is used twice");
        }
        // A record may leave its figure id empty; only an id that is given has to exist.
        if (!config.GatheredFigureId.empty() && FindFigure(config.GatheredFigureId) == nullptr) {
          Error(key, config.LevelId, "names the missing gathered figure " + config.GatheredFigureId);
        }
        levelConfigs_.push_back({key, std::move(config)});
      } catch (const ContentError& error) {
        Error(key, RawId(raw, "LevelId", index), error.what());
      }
    });
  }

  void CheckModeOrder(const StraightLevelsOrder& order, const std::optional<ModeLevelsOrder>& lists, const char* mode,
                      const std::vector<std::string>* areas) {
    const char* key = ContentKeys::kLevelsOrder;
    if (!lists || lists->MainLevelsOrder.empty()) {
      Error(key, "", std::string("has no \"") + mode + "\" main list");
      return;
    }
    const int mainCount = static_cast<int>(lists->MainLevelsOrder.size());
    // Start numbers count from 1 within the main list, tutorials left out: with 12 main ids, 12
    // passes and 13 is reported. The number of a disabled option is not looked at.
    const bool cyclingOutside =
        order.CyclingEnabled && (order.CyclingStartNumber < 1 || order.CyclingStartNumber > mainCount);
    const bool randomOutside =
        order.RandomEnabled && (order.RandomStartNumber < 1 || order.RandomStartNumber > mainCount);
    if (cyclingOutside || randomOutside) {
      Error(key, "", std::string("a start number lies outside the \"") + mode + "\" main list");
    }
    auto ids = lists->TutorialLevelsOrder;
    ids.insert(ids.end(), lists->MainLevelsOrder.begin(), lists->MainLevelsOrder.end());
    for (const auto& id : ids) {
      // The shell looks records up by exact id.
      const auto found = std::find_if(levelConfigs_.begin(), levelConfigs_.end(),
                                      [&](const auto& located) { return located.item.LevelId == id; });
      if (found == levelConfigs_.end()) {
        Error(key, id, "no \"level_\" record has this id");
      } else if (areas != nullptr && std::find(areas->begin(), areas->end(), found->item.AreaId) == areas->end()) {
        Error(found->key, id, std::string("its area ") + found->item.AreaId + " is not a " + mode + " level area");
      }
    }
  }

  void CheckShellOrder() {
    const auto value = ParseKey(ContentKeys::kLevelsOrder);
    if (!value) {
      return;
    }
    try {
      const auto order = StraightLevelsOrderFromJson(*value);
      // A null area list turns off only the area test of each record; CheckAreas reports the
      // missing areas once for all of them.
      CheckModeOrder(order, order.Mordane, "Mordane", areas_ ? &areas_->Mordane : nullptr);
      CheckModeOrder(order, order.Vantrel, "Vantrel", areas_ ? &areas_->Sort : nullptr);
    } catch (const ContentError& error) {
      Error(ContentKeys::kLevelsOrder, "", error.what());
    }
  }

  void CheckLevelSettings() {
    const auto value = ParseKey(ContentKeys::kLevelsSettings);
    if (!value) {
      return;
    }
    try {
      const auto settings = LevelSettingsFromJson(*value);
      for (float delay :
           {settings.LevelLoadingDelay, settings.LevelEndDelay, settings.LevelFailDelay, settings.LevelCompleteDelay}) {
        if (delay < 0.0f) {
          Error(ContentKeys::kLevelsSettings, "", "a delay is negative");
        }
      }
    } catch (const ContentError& error) {
      Error(ContentKeys::kLevelsSettings, "", error.what());
    }
  }

  void CheckAreas() {
    if (!areas_) {
      Error(ContentKeys::kLevelAreasPath, "", "missing or unreadable");
      return;
    }
    // The area template cache is keyed by area id alone, so ids are unique across the modes.
    std::map<std::string, bool> seen;
    for (const auto* list : {&areas_->Mordane, &areas_->Sort}) {
      for (const auto& id : *list) {
        if (!seen.emplace(id, true).second) {
          Error(ContentKeys::kLevelAreasPath, id, "the area id is used twice");
        }
      }
    }
  }

  const ConfigTextTable& configs_;
  const std::optional<LevelAreas>& areas_;
  SortRules rules_;
  ShapesRules shapesRules_;
  ValidationReport report_;
  Game::SortModeConfigs sortConfigs_;
  std::map<const LevelContent*, std::string> sortKeys_;  // the key each sort level came from
  std::vector<Located<GatheredFigureConfig>> figures_;
  std::vector<Located<LevelConfig>> levelConfigs_;
};

}  // namespace

ValidationReport ValidateContent(const ConfigTextTable& configs, const std::optional<LevelAreas>& areas,
                                 const SkinColours& colours) {
  return ContentValidator(configs, areas, colours).Run();
}

ValidationReport ValidateResources(const std::filesystem::path& resources) {
  // Stays empty when the file is absent or does not read, which CheckAreas turns into an error
  // while the other checks still run. An empty file ends the same way, because empty text does not
  // parse.
  std::optional<LevelAreas> areas;
  std::ifstream input(resources / ContentKeys::kLevelAreasPath, std::ios::binary);
  if (input) {
    std::ostringstream text;
    text << input.rdbuf();
    try {
      areas = LevelAreasFromJson(json::parse(text.str()));
    } catch (const std::exception&) {
      areas.reset();
    }
  }
  try {
    // An exception while loading the configuration folder or the skins becomes a report with that
    // single error, so the caller sees a failed validation instead of a throw.
    return ValidateContent(ConfigTextTable::LoadFolder(resources / "Configs"), areas, ReadSkinColours(resources));
  } catch (const std::exception& error) {
    ValidationReport report;
    report.errors.push_back(std::string("Configs: ") + error.what());
    return report;
  }
}

}  // namespace levelgen
