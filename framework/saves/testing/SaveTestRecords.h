/*
 * Gives the save tests three record types and one service template that works over each of them. A
 * service keeps its record in `state`, returns a copy from Serialize and overwrites it in
 * Deserialize, while counters and flags let a test observe the calls or make them throw. The
 * registrations at the end tie the record types to their names in the save document.
 */
#pragma once

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"
#include "framework/saves/SaveableComponent.h"
#include "framework/saves/testing/ManualUtcClock.h"

// Record types and services that exist only in tests.
namespace Corvath::Saves::testing {

enum class Mood { Calm = 0, Eager = 1 };

// Mixes a number, optional values, an enum, time types and a list, so one record covers several
// kinds of field.
struct CounterSave : ISaveComponent {
  int count = 0;
  std::optional<std::string> note;
  Mood mood = Mood::Calm;
  std::optional<UtcTime> lastVisit;
  TimeSpan played{};
  std::vector<int> history;
};
CORVATH_SAVE_FIELDS(CounterSave, count, note, mood, lastVisit, played, history)

struct CoinsSave : ISaveComponent {
  long long coins = 0;
};
CORVATH_SAVE_FIELDS(CoinsSave, coins)

struct LevelSave : ISaveComponent {
  int level = 1;
};
CORVATH_SAVE_FIELDS(LevelSave, level)

// A persistent service that counts what the save system does with it and fails on request.
template <class Record>
class RecordingService : public SaveableComponent<Record> {
 public:
  explicit RecordingService(std::shared_ptr<SaveableServices> services) : SaveableComponent<Record>(std::move(services)) {}

  Record Serialize() override {
    if (failSerialize) throw std::runtime_error("cannot serialize");
    return state;
  }
  void Deserialize(const Record& save, UtcTime lastSaveTime) override {
    // Thrown before anything changes, so a refused record leaves `state` and deserializeCalls as
    // they were.
    if (failDeserialize) throw std::runtime_error("bad record");
    state = save;
    lastSaveTimeSeen = lastSaveTime;
    ++deserializeCalls;
  }
  void PrepareInitial() override {
    // Counted before the base class runs, so the call is recorded even if the base throws.
    ++prepareInitialCalls;
    SaveableComponent<Record>::PrepareInitial();
  }
  void OnPostLoad(TimeSpan timeSinceSave, UtcTime) override {
    ++postLoadCalls;
    lastTimeSinceSave = timeSinceSave;
  }

  Record state;
  bool failSerialize = false;
  bool failDeserialize = false;
  int deserializeCalls = 0;
  int prepareInitialCalls = 0;
  int postLoadCalls = 0;
  UtcTime lastSaveTimeSeen{};
  TimeSpan lastTimeSinceSave{};
};

using CounterService = RecordingService<CounterSave>;
using CoinsService = RecordingService<CoinsSave>;
using LevelService = RecordingService<LevelSave>;

}  // namespace Corvath::Saves::testing

MORDANE_ENUM_NAMES(Corvath::Saves::testing::Mood, {Corvath::Saves::testing::Mood::Calm, "Calm"},
                   {Corvath::Saves::testing::Mood::Eager, "Eager"});
// Tests look records up in documents by these names, so renaming one breaks them.
CORVATH_SAVE_COMPONENT(Corvath::Saves::testing::CounterSave, "CounterSave");
CORVATH_SAVE_COMPONENT(Corvath::Saves::testing::CoinsSave, "CoinsSave");
CORVATH_SAVE_COMPONENT(Corvath::Saves::testing::LevelSave, "LevelSave");
