// The colour sort mode played in process as a new player would: the Sort button, then taps on the bottles
// at the places the UI dump gives, each move solved on the dumped field with the game's own rules and
// tapped once the previous move's cubes have landed.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "app/GameHost.h"
#include "app/UiDump.h"
#include "app/testing/GameRunSteps.h"
#include "engine/io/testing/TempDir.h"
#include "framework/Scripts/Context/AppContext.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/Shared/Views/Windows/LevelCompletedWindow.h"
#include "game/SortGame/SortField.h"
#include "game/SortGame/SortSignals.h"
#include "game/SortGame/Views/BottleSelection.h"

namespace app {
namespace {

struct DumpedBottle {
  int index = 0;
  std::vector<std::int32_t> cubes;
  int capacity = 0;
  engine::Vector2 centre;
  bool completed = false;
};

struct PlannedMove {
  int from = 0;
  int to = 0;
};

std::vector<DumpedBottle> BottlesIn(const nlohmann::json& dump) {
  std::vector<DumpedBottle> bottles;
  for (const auto& entry : dump) {
    if (!entry.contains("capacity")) continue;
    const auto rect = entry["rect"].get<std::vector<float>>();
    bottles.push_back({entry["index"].get<int>(), entry["cubes"].get<std::vector<std::int32_t>>(),
                       entry["capacity"].get<int>(), {rect[0] + rect[2] / 2, rect[1] + rect[3] / 2},
                       entry["Completed"].get<bool>()});
  }
  std::sort(bottles.begin(), bottles.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
  return bottles;
}

Game::SortField FieldOf(const std::vector<DumpedBottle>& bottles) {
  std::vector<Game::Glass> glasses;
  for (const DumpedBottle& bottle : bottles) {
    Game::Glass glass{.Colors = bottle.cubes};
    glass.Colors.resize(static_cast<std::size_t>(bottle.capacity), -1);
    glasses.push_back(std::move(glass));
  }
  return Game::SortField(glasses);
}

std::vector<std::vector<std::int32_t>> KeyOf(const Game::SortField& field) {
  std::vector<std::vector<std::int32_t>> key;
  for (const auto& bottle : field.Bottles()) key.push_back(bottle.Cubes());
  return key;
}

// The shortest run of pours that wins the field, by breadth-first search over the rule book's moves.
std::vector<PlannedMove> Solve(const Game::SortField& start) {
  using Key = std::vector<std::vector<std::int32_t>>;
  std::map<Key, std::pair<Key, PlannedMove>> cameFrom;
  std::queue<Game::SortField> open;
  open.push(start);
  cameFrom[KeyOf(start)] = {{}, {}};
  while (!open.empty()) {
    const Game::SortField field = open.front();
    open.pop();
    if (field.AllBottlesCompleted()) {
      std::vector<PlannedMove> moves;
      for (Key key = KeyOf(field); key != KeyOf(start); key = cameFrom[key].first) moves.insert(moves.begin(), cameFrom[key].second);
      return moves;
    }
    for (int from = 0; from < field.BottleCount(); ++from) {
      for (int to = 0; to < field.BottleCount(); ++to) {
        if (!field.CanPour(from, to, false)) continue;
        Game::SortField next = field;
        next.Move(from, to, false);
        if (cameFrom.emplace(KeyOf(next), std::make_pair(KeyOf(field), PlannedMove{from, to})).second) open.push(next);
      }
    }
  }
  return {};
}

class SortRun : public ::testing::Test {
 protected:
  void SetUp() override {
    Options options;
    options.headless = true;
    options.dataDir = data_.Path().string();
    host_ = std::make_unique<GameHost>(options);
    host_->Engine().Scenes().LoadScene("Splash");
    testing::RunUntil(*host_, [this] { return HomeShown(); }, std::chrono::seconds(30));
    completing_ = Signals().Subscribe<Game::LevelCompleting>([this] { ++levelCompletings_; });
    testing::RunFrames(*host_, 30);
  }
  void TearDown() override {
    completing_ = {};
    host_.reset();
  }

  engine::DiContainer& Container() { return Corvath::Core::AppContext::Current()->Container(); }
  engine::SignalBus& Signals() { return *Container().Resolve<engine::SignalBus>(); }
  Game::BottleSelection& Selection() { return *Container().Resolve<Game::BottleSelection>(); }
  template <class T>
  T* Window() {
    if (Corvath::Core::AppContext::Current() == nullptr) return nullptr;
    T* window = Container().Resolve<Corvath::Ui::UiBuilder>()->FindWindow<T>();
    return window != nullptr && window->GetGameObject().ActiveInHierarchy() ? window : nullptr;
  }
  bool HomeShown() { return Window<Game::HomeWindow>() != nullptr; }

  void Tap(engine::Vector2 at) {
    host_->Input().Sink().PointerDown(at);
    host_->Input().Sink().PointerUp(at);
    testing::RunFrames(*host_, 3);
  }
  // The centre of the interactable UI element whose path ends so.
  std::optional<engine::Vector2> UiCentre(const std::string& pathEnd) {
    for (const auto& entry : DumpUi()) {
      const std::string path = entry["path"];
      if (!entry.value("interactable", false) || !path.ends_with(pathEnd)) continue;
      const auto rect = entry["rect"].get<std::vector<float>>();
      return engine::Vector2{rect[0] + rect[2] / 2, rect[1] + rect[3] / 2};
    }
    return std::nullopt;
  }
  void TapUi(const std::string& pathEnd) {
    std::optional<engine::Vector2> centre;
    testing::RunUntil(*host_, [&] { return (centre = UiCentre(pathEnd)).has_value(); }, std::chrono::seconds(20));
    Tap(*centre);
  }
  std::vector<DumpedBottle> WaitForBottles() {
    std::vector<DumpedBottle> bottles;
    testing::RunUntil(*host_, [&] { return !(bottles = BottlesIn(DumpUi())).empty(); }, std::chrono::seconds(20));
    testing::RunFrames(*host_, 10);
    return BottlesIn(DumpUi());
  }
  void WaitForLanding() {
    testing::RunUntil(*host_, [this] { return !Selection().LastMoveRunning(); });
  }
  // Solves the field in place and taps it to the win.
  void Win() {
    const std::vector<DumpedBottle> bottles = WaitForBottles();
    const std::vector<PlannedMove> moves = Solve(FieldOf(bottles));
    ASSERT_FALSE(moves.empty());
    for (const PlannedMove& move : moves) {
      Tap(bottles[static_cast<std::size_t>(move.from)].centre);
      Tap(bottles[static_cast<std::size_t>(move.to)].centre);
      WaitForLanding();
    }
  }
  int LevelNumberShown() {
    for (const auto& entry : DumpUi()) {
      const std::string path = entry["path"];
      if (path.ends_with("SortProgressWindow/Safe/LevelNumber") && entry["text"].is_string()) {
        const std::string text = entry["text"];
        const auto digits = text.find_first_of("0123456789");
        return digits == std::string::npos ? 0 : std::stoi(text.substr(digits));
      }
    }
    return 0;
  }

  engine::testing::TempDir data_;
  std::unique_ptr<GameHost> host_;
  engine::Subscription completing_;
  int levelCompletings_ = 0;
};

TEST_F(SortRun, ANewPlayerWinsTheFirstThreeSortLevelsAndTheFourthIsBuilt) {
  TapUi("Home/SortButton");
  for (int level = 1; level <= 3; ++level) {
    testing::RunUntil(*host_, [&] { return LevelNumberShown() == level; }, std::chrono::seconds(20));
    Win();
    testing::RunUntil(*host_, [this] { return Window<Game::LevelCompletedWindow>() != nullptr; },
                      std::chrono::seconds(20));
    EXPECT_EQ(levelCompletings_, level);
    TapUi("LevelCompletedWindow/Panel/Buttons/ContinueButton");
  }
  testing::RunUntil(*host_, [&] { return LevelNumberShown() == 4; }, std::chrono::seconds(20));
  const std::vector<DumpedBottle> fourth = WaitForBottles();
  EXPECT_FALSE(fourth.empty());
  EXPECT_FALSE(Solve(FieldOf(fourth)).empty());
}

}  // namespace
}  // namespace app
