// The colour sort mode played in process as a new player would: the Sort button, then taps on the bottles
// at the places the UI dump gives, each move solved on the dumped field by the level tool's solver (which
// plays by the game's rules) and tapped once the previous move's cubes have landed.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "ads/Advertiser/AdSignals.h"
#include "ads/Advertiser/IAdvertiser.h"
#include "app/GameHost.h"
#include "app/UiDump.h"
#include "app/testing/GameRunSteps.h"
#include "engine/io/Files.h"
#include "engine/async/testing/LogCapture.h"
#include "engine/io/testing/TempDir.h"
#include "engine/render/ImageCodec.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "framework/saves/SavePipeline.h"
#include "framework/saves/testing/TestSaveSystem.h"
#include "framework/Scripts/Context/AppContext.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/Shared/Wallet/IWallet.h"
#include "framework/Shared/Wallet/Transaction.h"
#include "game/InAppPurchases/Bundles/IapBundlesController.h"
#include "game/InAppPurchases/Bundles/Views/BundleButton.h"
#include "game/InAppPurchases/Bundles/Views/BundleViews.h"
#include "game/InAppPurchases/IapSignals.h"
#include "game/InAppPurchases/Saves/PurchasesSaveModel.h"
#include "game/JigsawPuzzle/JigsawGallery.h"
#include "game/JigsawPuzzle/JigsawPuzzleChipProvider.h"
#include "game/JigsawPuzzle/JigsawSaver.h"
#include "game/JigsawPuzzle/JigsawTutorialStatus.h"
#include "game/JigsawPuzzle/Tutorials/JigsawGalleryTutorial.h"
#include "game/Shared/Currencies/Coin.h"
#include "game/Shared/GameActionPointsController/GameParametersSaver.h"
#include "game/Shared/GiftBox/GiftBoxSave.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/Shared/LevelProvider.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/GiftBox/GiftBoxWindow.h"
#include "game/Shared/Views/Progress/ScorePointsTextAnimation.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/Shared/Views/Windows/LevelCompletedWindow.h"
#include "game/Shop/Logic/IShop.h"
#include "game/Shop/Settings/ShopIconSettings.h"
#include "game/Shop/Settings/ShopSkinSettings.h"
#include "game/Shop/Views/ReceivedShopItemPreviewWindow.h"
#include "game/SortGame/Boosters/ISortLevelField.h"
#include "game/SortGame/Boosters/SortSave.h"
#include "game/SortGame/Boosters/SortStageProgressSaver.h"
#include "game/SortGame/ColorHint/ColorHintWindow.h"
#include "game/SortGame/Boosters/UndoSystem.h"
#include "game/SortGame/Hud/SortPauseWindow.h"
#include "game/SortGame/Rules/SortField.h"
#include "game/SortGame/SortLevelModel.h"
#include "game/SortGame/Settings/SortBottleSelectionSettings.h"
#include "game/SortGame/SortSignals.h"
#include "game/SortGame/Views/Bottle.h"
#include "game/SortGame/Views/BottleCompletedCubesAnimation.h"
#include "game/SortGame/Views/BottleSelection.h"
#include "game/SortGame/Views/CubeHider.h"
#include "game/SortGame/Views/LevelInitialization.h"
#include "game/SortGame/Views/VantrelLevel.h"
#include "platform/analytics/testing/RecordedCalls.h"
#include "platform/http/testing/DateHeaderServer.h"
#include "tools/levelgen/SortSolver.h"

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

// A shortest run of pours that wins the field, as the level tool's solver finds it.
std::vector<PlannedMove> Solve(const Game::SortField& start) {
  const levelgen::SortSolution solution =
      levelgen::SortSolver().Solve(levelgen::SortState::FromGlasses(start.Snapshot(0).Glasses));
  std::vector<PlannedMove> moves;
  for (const levelgen::SortMove& move : solution.moves) moves.push_back({move.from, move.to});
  return moves;
}

class SortRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The level tutorials guide other taps than these runs make.
    overlay_.Write("Configs/tutorials_config.json", TutorialsConfig());
    // Slow flights, so that taps land while the cubes are still in the air on a loaded machine too.
    overlay_.Write("Settings/Sort/SortCubeAnimationsSettings.json",
                   R"({"CubeRaiseDuration": 0.3, "CubePutDownDuration": 0.3, "CubeMoveToAnotherBottleDuration": 2,
                       "CubeMoveDownDuration": 1})");
    // The level-end interstitial of the third level would take the taps meant for the level-end window.
    if (!WithInterstitials()) overlay_.Write("Configs/interstitial.json", R"({"InterstitialsEnabled": false})");
    // The remove-ads offer of a level start from level 10 on would take the taps meant for the level.
    overlay_.Write("Configs/no_ads_offer.json", R"({"IsOfferEnabled": false})");
    // The offer of a bundle started at an early level end would take the taps meant for the level.
    overlay_.Write("Configs/product_bundles_offers.json", BundleOffers());
    StartGame();
  }
  virtual bool WithInterstitials() const { return false; }
  virtual std::string BundleOffers() const { return R"({"BundleOfferConfigs": []})"; }
  virtual std::string TutorialsConfig() const {
    return R"({"homePageTutorialConfig": {"isGameStartTutorialEnabled": true, "isHomePageTutorialEnabled": true}})";
  }
  // The game started on the test's data folder, up to the home window.
  void StartGame() {
    Options options = testing::RunOptions(data_.Path(), overlay_.Path());
    std::tie(options.screenWidth, options.screenHeight) = ScreenSize();
    host_ = std::make_unique<GameHost>(options);
    host_->Engine().Scenes().LoadScene("Splash");
    testing::RunUntil(*host_, [this] { return HomeShown(); }, std::chrono::seconds(30));
    completing_ = Signals().Subscribe<Game::LevelCompleting>([this] { ++levelCompletings_; });
    testing::RunFrames(*host_, 30);
  }
  virtual std::pair<int, int> ScreenSize() const { return {1080, 1920}; }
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
  std::optional<engine::Vector2> UiCentre(const std::string& pathEnd) { return testing::InteractableCentre(pathEnd); }
  // The text of the UI element whose path ends so; empty when there is none.
  std::string UiText(const std::string& pathEnd) {
    for (const auto& entry : DumpUi()) {
      const std::string path = entry["path"];
      if (path.ends_with(pathEnd) && entry["text"].is_string()) return entry["text"];
    }
    return "";
  }
  void EnterSort() {
    if (const std::optional<engine::Vector2> centre = testing::WaitForSortModeEntry(*host_)) Tap(*centre);
  }
  // Enters the sort mode at `level`, as a player whose progress stands there.
  void EnterSortAt(int level) {
    Container().Resolve<Game::LevelProvider>()->CurrentSortLevelNumber().SetTo(level);
    EnterSort();
    testing::RunUntil(*host_, [&] { return LevelNumberShown() == level; }, std::chrono::seconds(20));
  }
  Corvath::Saves::SaveParsingResult ReadSave() {
    Corvath::Saves::testing::TestSaveSystem reader(data_.Path());
    return reader.Resolve<Corvath::Saves::SavePipeline>()->GetSaveModel(
        *reader.Resolve<Corvath::Saves::ISaveIoWorker>("Local"));
  }
  // The game quits, as the player closing it.
  void Quit() {
    completing_ = {};
    host_.reset();
  }
  void TapUi(const std::string& pathEnd) {
    std::optional<engine::Vector2> centre;
    testing::RunUntil(*host_, [&] { return (centre = UiCentre(pathEnd)).has_value(); }, std::chrono::seconds(20));
    Tap(*centre);
  }
  // The dumped bottles once they are those of the level in place (the last level's area may linger a frame).
  std::vector<DumpedBottle> WaitForBottles() {
    std::vector<DumpedBottle> bottles;
    testing::RunUntil(
        *host_, [&] { return !(bottles = BottlesIn(DumpUi())).empty() && MatchesLevel(bottles); },
        std::chrono::seconds(20));
    return bottles;
  }
  bool MatchesLevel(const std::vector<DumpedBottle>& bottles) {
    auto* view = Container().Resolve<Game::ILevelViewProvider<Game::VantrelLevel>>()->Level();
    if (view == nullptr || view->Bottles().size() != bottles.size()) return false;
    for (std::size_t i = 0; i < bottles.size(); ++i) {
      if (view->Bottles()[i]->Stack().Cubes() != bottles[i].cubes) return false;
    }
    return true;
  }
  // Taps the pour until the target holds what it should (a tap the loading level has not yet taken is
  // tapped again), then waits for its cubes to land.
  void Pour(const std::vector<DumpedBottle>& bottles, PlannedMove move, const std::vector<std::int32_t>& expected) {
    for (int attempt = 0; attempt < 5 && CubesOf(move.to) != expected; ++attempt) {
      Tap(bottles[static_cast<std::size_t>(move.from)].centre);
      Tap(bottles[static_cast<std::size_t>(move.to)].centre);
      for (int frame = 0; frame < 2 * testing::kTestFps && CubesOf(move.to) != expected; ++frame) {
        testing::RunFrames(*host_, 1);
      }
    }
    ASSERT_EQ(CubesOf(move.to), expected);
    WaitForLanding();
  }
  void WaitForLanding() {
    testing::RunUntil(*host_, [this] { return !Selection().LastMoveRunning(); }, std::chrono::seconds(20));
  }
  // Solves the field in place and taps it to the win.
  void Win() {
    const std::vector<DumpedBottle> bottles = WaitForBottles();
    const std::vector<PlannedMove> moves = Solve(FieldOf(bottles));
    ASSERT_FALSE(moves.empty());
    Game::SortField field = FieldOf(bottles);
    for (const PlannedMove& move : moves) {
      field.Move(move.from, move.to, false);
      Pour(bottles, move, field.Bottles()[static_cast<std::size_t>(move.to)].Cubes());
    }
  }
  // Leads on from a won level as a player does, whatever the win opened: the rank box claimed, the stage
  // box declined (its ad is not watched), the level-completed window continued; until `next` is shown.
  void LeaveLevelEnd(int next) {
    testing::RunUntil(
        *host_,
        [&] {
          for (const std::string& button : testing::LevelEndLeadOnButtons()) {
            if (const std::optional<engine::Vector2> centre = UiCentre(button)) {
              Tap(*centre);
              return false;
            }
          }
          return LevelNumberShown() == next && !BottlesIn(DumpUi()).empty();
        },
        std::chrono::seconds(40));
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

  Game::VantrelLevel& Level() { return *Container().Resolve<Game::ILevelViewProvider<Game::VantrelLevel>>()->Level(); }
  Game::Bottle& BottleAt(int index) { return *Level().Bottles().at(static_cast<std::size_t>(index)); }
  void TapBottle(int index, const std::vector<DumpedBottle>& bottles) { Tap(bottles.at(static_cast<std::size_t>(index)).centre); }
  // The first level: [0 0 0], [0], [1 1], [1 1] from the bottom up.
  std::vector<DumpedBottle> StartFirstLevel() {
    EnterSort();
    testing::RunUntil(*host_, [&] { return LevelNumberShown() == 1; }, std::chrono::seconds(20));
    return WaitForBottles();
  }
  std::vector<std::int32_t> CubesOf(int index) { return BottleAt(index).Stack().Cubes(); }

  engine::testing::TempDir data_;
  engine::testing::TempDir overlay_;
  std::unique_ptr<GameHost> host_;
  engine::Subscription completing_;
  int levelCompletings_ = 0;
};

TEST_F(SortRun, ANewPlayerWinsTheFirstThreeSortLevelsAndTheFourthIsBuilt) {
  EnterSort();
  testing::RunUntil(*host_, [&] { return LevelNumberShown() == 1; }, std::chrono::seconds(20));
  for (int level = 1; level <= 3; ++level) {
    Win();
    EXPECT_EQ(levelCompletings_, level);
    LeaveLevelEnd(level + 1);
  }
  EXPECT_FALSE(Solve(FieldOf(WaitForBottles())).empty());
  const std::vector<DumpedBottle> fourth = WaitForBottles();
  EXPECT_FALSE(fourth.empty());
  EXPECT_FALSE(Solve(FieldOf(fourth)).empty());
}

// A wide stagger of the score texts, so that the win's wait for them shows.
class SortRunWithSlowScoreTexts : public SortRun {
 protected:
  void SetUp() override {
    overlay_.Write("Settings/Sort/SortBottleAnimationsSettings.json",
                   R"({"EmptyBottleScaleDuration": 0.3, "EmptyBottleScaleEase": "OutBack", "DelayBetweenBottles": 2})");
    SortRun::SetUp();
  }
};

// With the score on, the level-completed step waits for the texts over the completed bottles: on the first
// level two bottles end complete (the empty ones show none), so the last text starts 2 s after the first,
// which comes 1 s after the win.
TEST_F(SortRunWithSlowScoreTexts, TheWinWaitsForTheScoreTextsOfTheCompletedBottles) {
  const std::vector<DumpedBottle> bottles = StartFirstLevel();
  const engine::IClock& clock = host_->Engine().Clock();
  std::optional<double> completing;
  std::optional<double> opening;
  engine::Subscription won =
      Signals().Subscribe<Game::LevelCompleting>([&] { completing = clock.RealtimeSeconds(); });
  engine::Subscription window =
      Signals().Subscribe<Game::LevelCompletedWindowOpening>([&] { opening = clock.RealtimeSeconds(); });
  int scored = 0;
  engine::Subscription score = Signals().Subscribe<Game::ScoreUpdated>([&] { ++scored; });
  Win();
  testing::RunUntil(*host_, [&] { return opening.has_value(); }, std::chrono::seconds(20));
  ASSERT_TRUE(completing.has_value());
  EXPECT_EQ(scored, 1);
  EXPECT_GE(*opening - *completing, 2.9);
}

// While a move's cubes fly, a tap on its target selects nothing (its top cube is moving) and a tap on its
// emptied source does nothing; the stacks show the move at once, and the winning move ends the level once
// however often the win is checked again.
TEST_F(SortRun, TapsWhileCubesFlyChangeNothingAndTheLevelEndsOnce) {
  const std::vector<DumpedBottle> bottles = StartFirstLevel();
  int rightTaps = 0;
  engine::Subscription right = Signals().Subscribe<Game::RightBottleSelected>([&] { ++rightTaps; });
  TapBottle(1, bottles);
  TapBottle(0, bottles);
  ASSERT_TRUE(Selection().LastMoveRunning());
  TapBottle(0, bottles);
  TapBottle(1, bottles);
  EXPECT_EQ(rightTaps, 3);  // the pick, the pour, and the tap on the moving top cube
  EXPECT_EQ(Selection().SelectedCube(), nullptr);
  EXPECT_THAT(CubesOf(0), ::testing::ElementsAre(0, 0, 0, 0));
  EXPECT_TRUE(CubesOf(1).empty());
  WaitForLanding();
  EXPECT_TRUE(BottleAt(0).Completed());
  EXPECT_FALSE(BottleAt(0).TakesTaps());

  TapBottle(3, bottles);
  TapBottle(2, bottles);
  TapBottle(2, bottles);
  WaitForLanding();
  EXPECT_EQ(levelCompletings_, 1);
  Level().CheckIsLevelCompleted();
  EXPECT_EQ(levelCompletings_, 1);
  for (Game::Bottle* bottle : Level().Bottles()) EXPECT_FALSE(bottle->TakesTaps());
  LeaveLevelEnd(2);
  EXPECT_EQ(levelCompletings_, 1);
}

// The tap rule step by step on the first level: each tap, the signals it fires and what is lifted after it.
TEST_F(SortRun, EachTapFollowsTheTapRule) {
  const std::vector<DumpedBottle> bottles = StartFirstLevel();
  std::vector<std::string> fired;
  engine::Subscription right = Signals().Subscribe<Game::RightBottleSelected>(
      [&](const Game::RightBottleSelected& info) { fired.push_back(info.IsSelectedToPut ? "Right put" : "Right"); });
  engine::Subscription wrong = Signals().Subscribe<Game::WrongBottleSelected>([&] { fired.push_back("Wrong"); });
  struct Step {
    int bottle;
    std::vector<std::string> fired;
    int selected;  // -1: none
    const char* what;
  };
  const std::vector<Step> steps = {
      {2, {"Right"}, 2, "nothing lifted: the blue cube is lifted"},
      {0, {"Wrong"}, 0, "red cannot take blue: the red one is lifted instead"},
      {0, {"Right"}, -1, "the lifted bottle again: the cube goes back"},
      {3, {}, 3, "after a drop, another bottle is lifted silently"},
      {2, {"Right put"}, 3, "blue onto blue pours; the source stays selected"},
  };
  for (const Step& step : steps) {
    fired.clear();
    TapBottle(step.bottle, bottles);
    EXPECT_EQ(fired, step.fired) << step.what;
    Game::Bottle* selected = Selection().SelectedBottle();
    EXPECT_EQ(selected ? selected->Index() : -1, step.selected) << step.what;
    WaitForLanding();
  }
  EXPECT_THAT(CubesOf(2), ::testing::ElementsAre(1, 1, 1, 1));
  EXPECT_TRUE(CubesOf(3).empty());
}

// A tap lifts what a pour from the bottle moves, whichever choice the HUD's selection toggle shows: the
// whole top run, in its shape. A pour takes as much of it as the target has room for and the rest goes
// back down; a re-tap or another bottle's lift puts the whole run back.
class SortLiftRun : public SortRun, public ::testing::WithParamInterface<bool> {
 protected:
  // Per cube of the bottle, from the bottom up, whether it stands off its slot.
  std::vector<bool> Lifted(int index) {
    const Game::Bottle& bottle = BottleAt(index);
    std::vector<bool> lifted;
    const std::vector<Game::SortCube*> cubes = bottle.CubesStack();
    for (std::size_t slot = 0; slot < cubes.size(); ++slot) {
      const engine::Vector3 off =
          cubes[slot]->GetTransform().Position() - bottle.SlotPosition(static_cast<int>(slot));
      lifted.push_back(off.Magnitude() > 0.01f);
    }
    return lifted;
  }
  // Frames until the cubes of the bottle stand as `lifted` says, at rest.
  void ExpectLifted(int index, const std::vector<bool>& lifted, const char* what) {
    testing::RunUntil(*host_, [&] { return Lifted(index) == lifted && !AnyCubeTweening(index); }, std::chrono::seconds(10));
    EXPECT_EQ(Lifted(index), lifted) << what;
  }
  bool AnyCubeTweening(int index) {
    const Game::Bottle& bottle = BottleAt(index);
    const std::vector<Game::SortCube*> cubes = bottle.CubesStack();
    const std::vector<Game::SortCube*> run = bottle.SelectSameColorCubes();
    for (std::size_t below = 0; below < run.size(); ++below) {
      const engine::Vector3 at = run[below]->GetTransform().Position();
      const bool atSlot = (at - bottle.SlotPosition(static_cast<int>(cubes.size() - 1 - below))).Magnitude() <= 0.01f;
      const bool atHover = (at - bottle.LiftedCubePosition(static_cast<int>(below))).Magnitude() <= 0.01f;
      if (!atSlot && !atHover) return true;
    }
    return false;
  }
};

TEST_P(SortLiftRun, TheLiftedCubesAreTheOnesThePourMoves) {
  StartFirstLevel();
  Container().Resolve<Game::SortBottleSelectionSettings>()->TakeAllBlocks = GetParam();
  // A run of two blue cubes over a red bottle with room for one blue cube.
  Level().Initialization()->CurrentSortLevelContent()->Glasses = {
      {.Colors = {0, 1, 1, -1}}, {.Colors = {0, 0, 1, -1}}, {.Colors = {0, -1, -1, -1}}, {.Colors = {1, -1, -1, -1}}};
  Container().Resolve<Game::ISortLevelField>()->Rebuild();
  const std::vector<DumpedBottle> bottles = WaitForBottles();

  TapBottle(0, bottles);
  ExpectLifted(0, {false, true, true}, "the run of two rises, the red cube under it stays");
  TapBottle(1, bottles);
  EXPECT_EQ(CubesOf(1), (std::vector<std::int32_t>{0, 0, 1, 1}));
  EXPECT_EQ(CubesOf(0), (std::vector<std::int32_t>{0, 1}));
  WaitForLanding();
  ExpectLifted(0, {false, false}, "the blue cube the target had no room for is back in its slot");
  ExpectLifted(1, {false, false, false, false}, "the poured cube has landed");

  TapBottle(1, bottles);
  ExpectLifted(1, {false, false, true, true}, "the full bottle's run of two rises");
  TapBottle(2, bottles);
  ExpectLifted(1, {false, false, false, false}, "another bottle's lift puts the whole run back");
  ExpectLifted(2, {true}, "the red cube is lifted");
  TapBottle(2, bottles);
  ExpectLifted(2, {false}, "a re-tap puts it back");
}

INSTANTIATE_TEST_SUITE_P(BothSelectionChoices, SortLiftRun, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "TakeAllBlocks" : "OneBlock"; });

// A completed bottle is sealed by its cap; taken back (as undo does) it loses the cap and takes taps again.
TEST_F(SortRun, ABottleTakenBackFromCompletionLosesItsCap) {
  const std::vector<DumpedBottle> bottles = StartFirstLevel();
  Pour(bottles, {1, 0}, {0, 0, 0, 0});
  Game::BottleCap& cap = *BottleAt(0).Cap();
  testing::RunUntil(*host_, [&] { return cap.IsInSealedPosition(); }, std::chrono::seconds(20));
  EXPECT_GT(cap.Target()->LocalScale().x, 0.0f);

  Selection().SelectByUndo(BottleAt(0));
  EXPECT_FALSE(BottleAt(0).Completed());
  EXPECT_FALSE(cap.IsInSealedPosition());
  EXPECT_EQ(cap.Target()->LocalScale().x, 0.0f);
  EXPECT_TRUE(BottleAt(0).TakesTaps());
}

// Covers on a hidden level: every cube but each bottle's top one covered; a pour uncovers what it exposes
// and a completed bottle all of its cubes; the undo's pour covers nothing again. Snapshots record them.
TEST_F(SortRun, CoversComeOffAsPlayExposesTheCubesAndAnUndoLeavesThemOff) {
  const std::vector<DumpedBottle> bottles = StartFirstLevel();
  Level().Initialization()->CurrentSortLevelContent()->Parameters.Hidden.IsEnabled = 1;
  Signals().Fire<Game::LevelRestarted>();  // covers are laid when a hidden level is built or restarted
  using Covers = std::vector<std::vector<bool>>;
  const auto covered = [&] {
    Covers covers;
    for (const Game::Bottle* bottle : Level().Bottles()) {
      std::vector<bool>& cubes = covers.emplace_back();
      for (const Game::SortCube* cube : bottle->CubesStack()) {
        cubes.push_back(cube->GetGameObject().GetComponent<Game::CubeHider>()->CubeHidden());
      }
    }
    return covers;
  };
  EXPECT_EQ(covered(), (Covers{{true, true, false}, {false}, {true, false}, {true, false}}));
  EXPECT_EQ(Level().GetCurrentBottlesData().Glasses[0].Hidden, (std::vector<bool>{true, true, false}));

  Pour(bottles, {1, 0}, {0, 0, 0, 0});  // the move the level's tutorial guides
  EXPECT_EQ(covered(), (Covers{{false, false, false, false}, {}, {true, false}, {true, false}}));

  Container().Resolve<Game::IUndoSystem>()->Undo();
  WaitForLanding();
  EXPECT_EQ(CubesOf(1), (std::vector<std::int32_t>{0}));
  EXPECT_EQ(covered(), (Covers{{false, false, false}, {false}, {true, false}, {true, false}}));
}

// The HUD's pause button opens the sort pause window, whose home button and the HUD's pause button the
// tutorials find.
TEST_F(SortRun, TheHudPauseButtonOpensTheSortPauseWindow) {
  StartFirstLevel();
  EXPECT_NE(Container().Resolve<Game::ISortGameWindowButtonsProvider>()->PauseButton(), nullptr);
  TapUi("SortProgressWindow/Safe/PauseButton");
  testing::RunUntil(*host_, [this] { return Window<Game::SortPauseWindow>() != nullptr; }, std::chrono::seconds(10));
  EXPECT_NE(Window<Game::SortPauseWindow>()->HomeButton(), nullptr);
}

// The level on screen wears the applied skins, and a skin applied while it plays re-skins it at once.
TEST_F(SortRun, TheLevelWearsTheAppliedSkinsAndASkinAppliedInPlayReskinsAtOnce) {
  EnterSort();
  WaitForBottles();
  const Game::VantrelLevel* level = Container().Resolve<Game::ILevelViewProvider<Game::VantrelLevel>>()->Level();
  ASSERT_NE(level, nullptr);
  const auto cubeSkins = Container().Resolve<Game::Shop::ShopSortCubesSettings>();
  const auto expectSkins = [&](const std::string& cubeSkin, const std::string& frameSprite) {
    const auto& sprites = cubeSkins->GetItem(cubeSkin)->GetSkinData().Sprites;
    for (const Game::Bottle* bottle : level->Bottles()) {
      ASSERT_NE(bottle->Frame(), nullptr);
      EXPECT_EQ(bottle->Frame()->FrameSprite()->Sprite(), frameSprite + std::to_string(bottle->MaxStackSize()));
      for (const Game::SortCube* cube : bottle->CubesStack()) {
        const auto* sprite = cube->GetGameObject().GetComponentInChildren<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->Sprite(), sprites.at(static_cast<std::size_t>(cube->Id()))) << cubeSkin;
      }
    }
  };
  // The bottles are built while the level loads; the skins come with its start.
  const Game::SortCube* first = level->Bottles().front()->CubesStack().front();
  testing::RunUntil(*host_, [&] {
    return !first->GetGameObject().GetComponentInChildren<engine::SpriteRenderer>()->Sprite().empty();
  }, std::chrono::seconds(20));
  expectSkins("SortCubes_Classic", "BottleFrameClassic");
  const auto shop = Container().Resolve<Game::Shop::IShop>();
  shop->ApplyItem("SortCubes_Pastel", Game::Shop::ShopGroup::SortCubes);
  shop->ApplyItem("SortBottles_Glass", Game::Shop::ShopGroup::SortBottles);
  expectSkins("SortCubes_Pastel", "BottleFrameGlass");
}

// The pending rank boxes of the saved gift box record.
std::size_t PendingRankBoxes(const Corvath::Saves::SaveParsingResult& save) {
  if (!save.model) return 0;
  const auto* record = save.model->Get<Game::GiftBoxSave>();
  if (record == nullptr) return 0;
  const auto& boxes = record->GiftBoxes;
  return static_cast<std::size_t>(std::count_if(
      boxes.begin(), boxes.end(), [](const auto& box) { return box.GiftSource == Game::GiftSource::RankUpdate; }));
}

// The first win ranks a new player up. Quitting on the rank box's window before its gifts come keeps the box
// in the save; the next level end offers it, and once its gifts are granted it is gone.
TEST_F(SortRun, ARankBoxLeftByAQuitIsOfferedAtTheNextLevelEnd) {
  std::vector<Game::GiftType> granted;
  engine::Subscription gifts =
      Signals().Subscribe<Game::ClaimGift>([&](const Game::ClaimGift& gift) { granted.push_back(gift.Gift); });
  StartFirstLevel();
  Win();
  testing::RunUntil(*host_, [this] { return Window<Game::GiftBoxWindow>() != nullptr; }, std::chrono::seconds(20));
  ASSERT_TRUE(granted.empty());  // the gifts come at the end of the box's opening
  gifts = {};
  Quit();
  ASSERT_EQ(PendingRankBoxes(ReadSave()), 1u);

  StartGame();
  gifts = Signals().Subscribe<Game::ClaimGift>([&](const Game::ClaimGift& gift) { granted.push_back(gift.Gift); });
  EnterSort();
  testing::RunUntil(*host_, [&] { return LevelNumberShown() == 2; }, std::chrono::seconds(20));
  Win();
  testing::RunUntil(*host_, [&] { return !granted.empty(); }, std::chrono::seconds(30));
  LeaveLevelEnd(3);
  gifts = {};
  Quit();
  EXPECT_EQ(PendingRankBoxes(ReadSave()), 0u);
}

// Level 15 of a player who played from level 1 is the first to end with a rank-up box and a stage box at
// once: the window's coins and rank points wait for the stage box's outcome (until then they read "+0"), and
// once the stage box is declined the level's coins are counted up and paid.
TEST_F(SortRun, ALevelEndWithARankBoxAndAStageBoxPaysItsCoinsOnceTheStageBoxIsDecided) {
  std::vector<std::int32_t> coins;
  engine::Subscription paid = Signals().Subscribe<Game::LevelEndedCoins>(
      [&](const Game::LevelEndedCoins& ended) { coins.push_back(ended.CoinsOnLevel); });
  Container().Resolve<Game::SortStageProgressSaver>()->CurrentSave().CurrentGoal = 16;  // the goal at level 15
  EnterSortAt(15);  // a new player's 200 points of level 15 rank up
  Win();
  testing::RunUntil(*host_, [this] { return Window<Game::GiftBoxWindow>() != nullptr; }, std::chrono::seconds(20));
  TapUi("/StageBox/Buttons/DeclineButton");
  testing::RunUntil(*host_, [&] { return !coins.empty(); }, std::chrono::seconds(20));
  ASSERT_EQ(coins.size(), 1u);
  EXPECT_GE(coins.front(), 10);
  EXPECT_LE(coins.front(), 15);
  EXPECT_EQ(UiText("GiftBoxWindow/Panel/Coins/Row/Number"), std::to_string(coins.front()));
}

// The packaged ad settings, but with a between-interstitials time longer than any machine takes for two levels.
class SortInterstitialsRun : public SortRun {
 protected:
  void SetUp() override {
    overlay_.Write("Configs/interstitials_capping.json",
                   R"({"ShouldUseGlobalCapping": false, "BetweenInterstitialsCapping": 3600,
                       "BetweenRewardedAndInterstitialCapping": 30})");
    SortRun::SetUp();
  }
  bool WithInterstitials() const override { return true; }
};

// Sort levels 7 and 8 back to back in a fresh run: the first level end shows its interstitial, the second is
// kept back because the first is nearer than the between-interstitials time.
TEST_F(SortInterstitialsRun, TheSecondOfTwoLevelEndsInARowIsKeptBack) {
  std::vector<std::pair<int, std::string>> levelEnds;
  engine::Subscription watched = Signals().Subscribe<Corvath::Ads::InterstitialAdWatched>(
      [&](const Corvath::Ads::InterstitialAdWatched& ad) {
        if (ad.Placement.ends_with("LevelComplete")) levelEnds.emplace_back(ad.Level, ad.Placement + " " + ad.Result);
      });
  EnterSortAt(7);
  Win();
  LeaveLevelEnd(8);
  Win();
  LeaveLevelEnd(9);
  EXPECT_THAT(levelEnds, ::testing::ElementsAre(std::pair{7, std::string("SortLevelComplete Watched")},
                                                std::pair{8, std::string("SortLevelComplete Cooldown")}));
}

struct Screen {
  int width = 0;
  int height = 0;
};

// A player with one extra bottle in store plays the third level's boosters by tapping the HUD.
class SortBoostersRun : public SortRun, public ::testing::WithParamInterface<Screen> {
 protected:
  using Key = std::vector<std::vector<std::int32_t>>;

  void SetUp() override {
    data_.Write("preferences.json", R"({"local:StoredAdditionalBottlesCount": "1"})");
    // Networks that never fill a rewarded ad: the ad paths of the boosters stay closed. The density keeps the
    // screen 411 dp wide, as phones of both sizes are, so the level banner keeps to the bottom edge.
    const std::string density = std::to_string(static_cast<float>(GetParam().width) / 411.0f);
    for (const char* network : {"Settings/PrimaryAdNetworkSettings.json", "Settings/SecondaryAdNetworkSettings.json"}) {
      overlay_.Write(network, R"({"initializationDelaySeconds": 0.5, "consentDialogState": "DoesNotApply",
        "density": )" + density + R"(,
        "formats": {"Interstitial": {"loadDelaySeconds": 0.5, "lengthSeconds": 5},
                    "Rewarded": {"loadDelaySeconds": 0.5, "lengthSeconds": 8, "rewardSeconds": 6, "fillRate": 0.0},
                    "AppOpen": {"loadDelaySeconds": 0.5, "lengthSeconds": 4},
                    "Banner": {"loadDelaySeconds": 0.3}, "Mrec": {"loadDelaySeconds": 0.3}}})");
    }
    SortRun::SetUp();
  }
  std::pair<int, int> ScreenSize() const override { return {GetParam().width, GetParam().height}; }

  void ReachTheThirdLevel() {
    // These networks start late, and the game-start tutorial (which leads into the sort mode) comes over the
    // home page once the first one's start ends the consent step: a tap on the home page before is lost.
    testing::RunUntil(
        *host_,
        [&] {
          const std::vector<std::string> lines = log_.Lines();
          return std::find(lines.begin(), lines.end(), "[GameStartTutorial]: started.") != lines.end();
        },
        std::chrono::seconds(20));
    EnterSort();
    testing::RunUntil(*host_, [&] { return LevelNumberShown() == 1; }, std::chrono::seconds(20));
    for (int level = 1; level <= 2; ++level) {
      Win();
      LeaveLevelEnd(level + 1);
    }
  }
  Key FieldNow() { return KeyOf(FieldOf(WaitForBottles())); }
  // The picture on screen now, decoded: it has the screen's size.
  void Screenshot(const std::string& name) {
    const std::string file =
        name + "-" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png";
    host_->Renderer().Screenshot(host_->Engine().GetWorld(), shots_ / file);
    const engine::FrameBuffer frame = engine::ImageCodec::Decode(engine::files::ReadAllBytes(shots_ / file), file);
    EXPECT_EQ(frame.Width(), GetParam().width);
    EXPECT_EQ(frame.Height(), GetParam().height);
  }
  // Every bottle's centre on screen, and no two bottles on one spot (their tap targets reach over the
  // next row's, so only the centres tell).
  void ExpectLaidOut(const std::vector<DumpedBottle>& bottles) {
    for (std::size_t i = 0; i < bottles.size(); ++i) {
      const engine::Vector2 a = bottles[i].centre;
      EXPECT_TRUE(a.x > 0 && a.x < static_cast<float>(GetParam().width) && a.y > 0 &&
                  a.y < static_cast<float>(GetParam().height)) << i;
      for (std::size_t j = i + 1; j < bottles.size(); ++j) {
        const engine::Vector2 b = bottles[j].centre;
        EXPECT_GT(std::abs(a.x - b.x) + std::abs(a.y - b.y), 50.0f) << i << " and " << j;
      }
    }
  }

  engine::testing::LogCapture log_{engine::LogLevel::Info};  // from before the start
  engine::testing::TempDir shots_;
};

TEST_P(SortBoostersRun, UndoExtraBottleRestartAndAQuitMidLevelOnTheThirdLevel) {
  ReachTheThirdLevel();
  const std::vector<DumpedBottle> bottles = WaitForBottles();
  const Key authored = KeyOf(FieldOf(bottles));
  const std::vector<PlannedMove> plan = Solve(FieldOf(bottles));
  ASSERT_GT(plan.size(), 2u);

  // Two pours, then the undo takes the second back.
  Game::SortField field = FieldOf(bottles);
  std::vector<Key> afterPour;
  for (std::size_t i = 0; i < 2; ++i) {
    field.Move(plan[i].from, plan[i].to, false);
    Pour(bottles, plan[i], field.Bottles()[static_cast<std::size_t>(plan[i].to)].Cubes());
    afterPour.push_back(KeyOf(field));
  }
  EXPECT_EQ(UiText("UndoButton/Count"), "3");
  TapUi("SortProgressWindow/Safe/UndoButton");
  WaitForLanding();
  EXPECT_EQ(UiText("UndoButton/Count"), "2");
  EXPECT_EQ(FieldNow(), afterPour[0]);
  Screenshot("after-undo");

  // The stored bottle: one more bottle, grown in from nothing, and the field laid out again for it.
  const std::string stored = UiText("AdditionalBottleButton/Count");
  ASSERT_FALSE(stored.empty());
  const engine::Vector2 firstBefore = WaitForBottles().front().centre;
  std::optional<float> addedScale;
  engine::Subscription used = Signals().Subscribe<Game::AdditionalBottleUsed>(
      [&] { addedScale = Level().Bottles().back()->GetTransform().LocalScale().x; });
  TapUi("SortProgressWindow/Safe/AdditionalBottleButton");
  ASSERT_EQ(Level().Bottles().size(), bottles.size() + 1);
  ASSERT_TRUE(addedScale.has_value());
  EXPECT_EQ(*addedScale, 0.0f);
  const float fullScale = Level().Bottles().front()->GetTransform().LocalScale().x;
  testing::RunUntil(
      *host_, [&] { return std::abs(Level().Bottles().back()->GetTransform().LocalScale().x - fullScale) < 1e-4f; },
      std::chrono::seconds(10));
  EXPECT_EQ(UiText("AdditionalBottleButton/Count"), std::to_string(std::stoi(stored) - 1));
  const std::vector<DumpedBottle> withExtra = WaitForBottles();
  EXPECT_NE(withExtra.front().centre.x, firstBefore.x);
  ExpectLaidOut(withExtra);
  EXPECT_TRUE(withExtra.back().cubes.empty());
  Screenshot("after-extra-bottle");

  // Level 3 has a colour hint, and no rewarded ad is ready: the hint button shows its ad mark and a tap
  // opens nothing.
  const nlohmann::json hud = DumpUi();
  EXPECT_TRUE(std::any_of(hud.begin(), hud.end(), [](const nlohmann::json& entry) {
    return entry["path"].get<std::string>().ends_with("HintButtons/ColorHintButton/AdMark");
  }));
  TapUi("SortProgressWindow/Safe/HintButtons/ColorHintButton");
  testing::RunFrames(*host_, 20);
  EXPECT_EQ(Window<Game::ColorHintWindow>(), nullptr);
  EXPECT_FALSE(UiCentre("AdPlaceholder/Close").has_value());

  // The level loop's restart (what the HUD's restart button fires): the field as authored, the extra
  // bottle gone.
  Signals().Fire<Game::LevelRestarting>();
  testing::RunUntil(*host_, [&] { return KeyOf(FieldOf(BottlesIn(DumpUi()))) == authored; }, std::chrono::seconds(10));
  EXPECT_EQ(Level().Bottles().size(), bottles.size());

  // A pour, then the game quits mid-level: the save holds the level's two states.
  field = FieldOf(WaitForBottles());
  field.Move(plan[0].from, plan[0].to, false);
  Pour(WaitForBottles(), plan[0], field.Bottles()[static_cast<std::size_t>(plan[0].to)].Cubes());
  Quit();
  const Corvath::Saves::SaveParsingResult save = ReadSave();
  ASSERT_TRUE(save.model);
  const auto* sort = save.model->Get<Game::SortSave>();
  ASSERT_NE(sort, nullptr);
  ASSERT_EQ(sort->LevelStates.size(), 2u);
  for (const Game::LevelContent& state : sort->LevelStates) EXPECT_EQ(state.Level, 3);
  EXPECT_EQ(KeyOf(Game::SortField(sort->LevelStates.front().Glasses)), authored);
  EXPECT_EQ(KeyOf(Game::SortField(sort->LevelStates.back().Glasses)), KeyOf(field));

  // The next run builds the level from its content: one state, the default undo stock.
  StartGame();
  EnterSort();
  testing::RunUntil(*host_, [&] { return LevelNumberShown() == 3; }, std::chrono::seconds(20));
  EXPECT_EQ(FieldNow(), authored);
  EXPECT_EQ(Container().Resolve<Game::SortLevelModel>()->LevelStates.size(), 1u);
  EXPECT_EQ(UiText("UndoButton/Count"), "3");
}

INSTANTIATE_TEST_SUITE_P(Screens, SortBoostersRun, ::testing::Values(Screen{1080, 1920}, Screen{720, 1280}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// The bottles stand where the HUD leaves the screen free, below its top row and above the booster buttons,
// on the first level of each new bottle count of two and three rows, and with the stored extra bottle added.
class SortFieldRun : public SortBoostersRun {
 protected:
  // The rows of the HUD on screen: the lowest edge of the top row, the highest of the bottom row.
  std::pair<float, float> FreeBand() {
    float top = 0;
    float bottom = static_cast<float>(GetParam().height);
    for (const auto& entry : DumpUi()) {
      const std::string path = entry["path"];
      const auto rect = entry["rect"].get<std::vector<float>>();
      for (const char* part : {"/Safe/PauseButton", "/Safe/SelectionToggle", "/Safe/LevelNumber"}) {
        if (path.find(part) != std::string::npos) top = std::max(top, rect[1] + rect[3]);
      }
      for (const char* part : {"/Safe/UndoButton", "/Safe/AdditionalBottleButton", "/Safe/HintButtons/",
                               "/Safe/ChallengeButtons/"}) {
        if (path.find(part) != std::string::npos) bottom = std::min(bottom, rect[1]);
      }
    }
    return {top, bottom};
  }
  void ExpectBottlesInFreeBand(const char* when) {
    const auto [top, bottom] = FreeBand();
    ASSERT_GT(top, 0.0f);
    ASSERT_LT(bottom, static_cast<float>(GetParam().height));
    const engine::Camera& camera = *engine::Camera::Main();
    for (const Game::Bottle* bottle : Level().Bottles()) {
      // The bounds of the frame, the cubes and the cap; z runs up the screen.
      const engine::Vector3 upper = camera.WorldToScreenPoint(bottle->Bounds()->GetMaxPoint());
      const engine::Vector3 lower = camera.WorldToScreenPoint(bottle->Bounds()->GetMinPoint());
      EXPECT_GT(std::min(upper.y, lower.y), top) << "bottle " << bottle->Index() << " " << when;
      EXPECT_LT(std::max(upper.y, lower.y), bottom) << "bottle " << bottle->Index() << " " << when;
      EXPECT_GT(std::min(upper.x, lower.x), 0.0f) << "bottle " << bottle->Index() << " " << when;
      EXPECT_LT(std::max(upper.x, lower.x), static_cast<float>(GetParam().width)) << "bottle " << bottle->Index() << " " << when;
    }
  }
  // A tap on the home page before the start-up gate opens is taken by the game-start tutorial that then
  // comes over it (on a new player's first start): the entry is tapped again until the level shows.
  void StartSortLevel(int number) {
    Container().Resolve<Game::LevelProvider>()->CurrentSortLevelNumber().SetTo(number);
    for (int attempt = 0; attempt < 3 && LevelNumberShown() != number; ++attempt) {
      EnterSort();
      for (int frame = 0; frame < 5 * testing::kTestFps && LevelNumberShown() != number; ++frame) {
        host_->StepFixedFrame();
      }
    }
    testing::RunUntil(*host_, [&] { return LevelNumberShown() == number; }, std::chrono::seconds(20));
    WaitForBottles();
  }
};

TEST_P(SortFieldRun, BottlesStayClearOfTheHudRowsAlsoWithTheExtraBottle) {
  struct Case {
    int level;
    std::size_t bottles;
  };
  // The first levels of 7, 10 and 13 bottles; the extra bottle takes the last two into more rows.
  for (const Case test : {Case{13, 7}, Case{91, 10}, Case{451, 13}}) {
    SCOPED_TRACE("level " + std::to_string(test.level));
    StartSortLevel(test.level);
    ASSERT_EQ(Level().Bottles().size(), test.bottles);
    ExpectBottlesInFreeBand("as built");
    Screenshot("level-" + std::to_string(test.level));

    TapUi("SortProgressWindow/Safe/AdditionalBottleButton");
    ASSERT_EQ(Level().Bottles().size(), test.bottles + 1);
    const float fullScale = Level().Bottles().front()->GetTransform().LocalScale().x;
    testing::RunUntil(
        *host_, [&] { return std::abs(Level().Bottles().back()->GetTransform().LocalScale().x - fullScale) < 1e-4f; },
        std::chrono::seconds(10));
    ExpectBottlesInFreeBand("with the extra bottle");
    Screenshot("level-" + std::to_string(test.level) + "-extra");
    if (test.level != 451) {
      TearDown();
      data_.Write("preferences.json", R"({"local:StoredAdditionalBottlesCount": "1"})");
      StartGame();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, SortFieldRun, ::testing::Values(Screen{1080, 1920}, Screen{720, 1280}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });


// A completed bottle's show plays through once and leaves nothing on screen: the shine rises from the
// bottom edge and stops, the confetti bursts over the bottle and goes, the cap settles on it, and the frame,
// bounced with the cap under the completed-bottle animation, is back under its bottle at its size.
TEST_F(SortRun, ACompletedBottlesShowPlaysThroughOnceAndLeavesNothingBehind) {
  const std::vector<DumpedBottle> bottles = StartFirstLevel();
  engine::testing::LogCapture log(engine::LogLevel::Info);
  Pour(bottles, {1, 0}, {0, 0, 0, 0});
  Game::Bottle& bottle = BottleAt(0);
  ASSERT_TRUE(bottle.CompletingAnimationStarted());
  ASSERT_NE(bottle.Shine(), nullptr);
  EXPECT_TRUE(bottle.Shine()->IsActive());
  const auto confetti = [&] { return bottle.GetTransform().Find("BottleConfetti") != nullptr; };
  bool confettiShown = false;
  testing::RunUntil(
      *host_,
      [&] {
        confettiShown = confettiShown || confetti();
        const Game::BottleFrame* frame = bottle.Frame();
        const Game::BottleCompletedCubesAnimation* bounce = frame ? frame->CompletedCubesAnimation() : nullptr;
        return bounce != nullptr && frame->GetTransform().Parent() == &bottle.GetTransform() && !confetti();
      },
      std::chrono::seconds(10));
  testing::RunFrames(*host_, testing::kTestFps);
  EXPECT_TRUE(confettiShown);
  EXPECT_FALSE(bottle.Shine()->IsActive());
  for (const engine::ParticleSystem* system :
       bottle.Shine()->GetGameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
    EXPECT_TRUE(system->Particles().empty());
  }
  ASSERT_NE(bottle.Cap(), nullptr);
  EXPECT_TRUE(bottle.Cap()->IsInSealedPosition());
  const Game::BottleCompletedCubesAnimation& bounce = *bottle.Frame()->CompletedCubesAnimation();
  EXPECT_EQ(bottle.Cap()->GetTransform().Parent(), &bounce.GetTransform());  // the cap stays with it
  EXPECT_EQ(bounce.GetTransform().LocalScale(), engine::Vector3::One());
  const std::vector<std::string> lines = log.Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) {
                            return line.find("[Haptics] preset Success") != std::string::npos;
                          }),
            1);  // the show's end, once
  for (std::size_t slot = 0; slot < bottle.CubesStack().size(); ++slot) {
    const engine::Vector3 at = bottle.CubesStack()[slot]->GetTransform().Position();
    EXPECT_NEAR((at - bottle.SlotPosition(static_cast<int>(slot))).Magnitude(), 0, 1e-3) << slot;
  }
}

// At the win each completed bottle floats its "+points" label (a bottle's points and four cubes' worth), an
// empty one none, and by the time the level-end window opens every label is back at its bottle, unseen.
TEST_F(SortRun, TheWinFloatsEachCompletedBottlesLabelAndTheWindowOpensWithNoneShowing) {
  StartFirstLevel();
  const auto labelOf = [&](std::size_t index) {
    const engine::GameObject& bottle = BottleAt(static_cast<int>(index)).GetGameObject();
    return bottle.GetComponentInChildren<Game::ScorePointsTextAnimation>(true)->GetText();
  };
  const std::size_t count = Level().Bottles().size();
  bool opening = false;
  engine::Subscription window = Signals().Subscribe<Game::LevelCompletedWindowOpening>([&] {
    opening = true;
    for (std::size_t index = 0; index < count; ++index) {
      EXPECT_EQ(labelOf(index)->GetColor().a, 0) << index;
      EXPECT_EQ(labelOf(index)->GetTransform().LocalPosition(), engine::Vector3::Zero()) << index;
    }
  });
  Win();
  std::vector<bool> shown(count, false);
  testing::RunUntil(
      *host_,
      [&] {
        for (std::size_t index = 0; index < count; ++index) {
          shown[index] = shown[index] || labelOf(index)->GetColor().a > 0.5f;
        }
        return opening;
      },
      std::chrono::seconds(20));
  for (std::size_t index = 0; index < count; ++index) {
    const Game::Bottle& bottle = BottleAt(static_cast<int>(index));
    EXPECT_EQ(shown[index], !bottle.Empty()) << index;
    if (!bottle.Empty()) EXPECT_EQ(labelOf(index)->GetText(), "+40") << index;
  }
}

}  // namespace
// A new player with the rank system off and the jigsaw tutorial from the first sort level: the won level's
// window points at its gallery button, the gallery at the glowing tile, and the opened tile leads back to the
// sort level.
class SortJigsawTutorialRun : public SortRun {
 protected:
  void SetUp() override {
    overlay_.Write("Configs/rank_system.json", R"({"IsEnabled": false})");
    SortRun::SetUp();
  }
  std::string TutorialsConfig() const override {
    return R"({"homePageTutorialConfig": {"isGameStartTutorialEnabled": true, "isHomePageTutorialEnabled": true},
               "jigsawTutorialConfig": {"isGiftBoxTutorialEnabled": true, "isJigsawGalleryTutorialEnabled": true,
                                        "ModeJigsawConfigs": [{"GameMode": "Sort", "IsActive": true,
                                                               "TutorialLevel": 1}]}})";
  }
  bool Shown(const std::string& pathEnd) {
    for (const auto& entry : DumpUi()) {
      if (std::string(entry["path"]).ends_with(pathEnd)) return true;
    }
    return false;
  }
  // The screen centre of the one tile with a tap target: the glowing one.
  std::optional<engine::Vector2> GlowingTile() {
    for (const auto& entry : DumpUi()) {
      if (!entry.contains("layer") || std::string(entry["path"]).find("Chip") == std::string::npos) continue;
      const auto rect = entry["rect"].get<std::vector<float>>();
      return engine::Vector2{rect[0] + rect[2] / 2, rect[1] + rect[3] / 2};
    }
    return std::nullopt;
  }
};

TEST_F(SortJigsawTutorialRun, TheWonLevelLeadsToTheGalleryWithAChipAndTheOpenedTileBackToTheSortLevel) {
  StartFirstLevel();
  Win();
  testing::RunUntil(*host_, [&] { return Shown("LevelCompletedWindow/JigsawTutorial/Hand"); },
                    std::chrono::seconds(30));
  auto* wallet = Container().Resolve<Game::IJigsawPuzzleChipProvider>().get();
  EXPECT_EQ(wallet->ChipsCount(), 0);
  EXPECT_FALSE(Shown("LevelCompletedWindow/Panel/Buttons/HomeButton"));

  TapUi("LevelCompletedWindow/Panel/Buttons/JigsawGalleryButton");
  EXPECT_EQ(wallet->ChipsCount(), 1);
  EXPECT_TRUE(Container().Resolve<Game::JigsawTutorialStatus>()->GiftBoxJigsawTutorialShown());
  testing::RunUntil(*host_, [&] { return Shown("JigsawGalleryTutorial/Hand") && GlowingTile().has_value(); },
                    std::chrono::seconds(30));
  EXPECT_TRUE(Container().Resolve<Game::JigsawTutorialStatus>()->JigsawGalleryTutorialShown());

  Tap(*GlowingTile());
  testing::RunUntil(*host_, [&] { return LevelNumberShown() == 2 && !BottlesIn(DumpUi()).empty(); },
                    std::chrono::seconds(30));
  EXPECT_EQ(wallet->ChipsCount(), 0);
  EXPECT_EQ(Window<Game::JigsawGalleryTutorial>(), nullptr);
}

// A stage goal reached on the tutorial level, rank system off and an empty wallet: declining the stage box does
// not close the gift-box window; its gallery button comes with the hand, gives a chip and opens the gallery over
// the glowing tile, and the opened tile leads back to the sort level.
TEST_F(SortJigsawTutorialRun, ADeclinedStageBoxOnTheTutorialLevelLeadsToTheGalleryWithAChip) {
  Container().Resolve<Game::SortStageProgressSaver>()->CurrentSave().CurrentGoal = 2;  // the goal at level 1
  StartFirstLevel();
  Win();
  testing::RunUntil(*host_, [this] { return Window<Game::GiftBoxWindow>() != nullptr; }, std::chrono::seconds(20));
  TapUi("GiftBoxWindow/Panel/StageBox/Buttons/DeclineButton");
  testing::RunUntil(*host_, [&] { return Shown("GiftBoxWindow/JigsawTutorial/Hand"); }, std::chrono::seconds(20));
  auto* wallet = Container().Resolve<Game::IJigsawPuzzleChipProvider>().get();
  EXPECT_EQ(wallet->ChipsCount(), 0);
  EXPECT_NE(Window<Game::GiftBoxWindow>(), nullptr);
  EXPECT_TRUE(Shown("GiftBoxWindow/Panel/StageBox/Title"));  // the declined box stays under the hand

  TapUi("GiftBoxWindow/Panel/JigsawButtons/GalleryButton");
  EXPECT_EQ(wallet->ChipsCount(), 1);
  EXPECT_TRUE(Container().Resolve<Game::JigsawTutorialStatus>()->GiftBoxJigsawTutorialShown());
  EXPECT_TRUE(Container().Resolve<Game::JigsawSaver>()->CurrentSave().IsTutorialPassed);
  testing::RunUntil(*host_, [&] { return Shown("JigsawGalleryTutorial/Hand") && GlowingTile().has_value(); },
                    std::chrono::seconds(30));
  EXPECT_EQ(Window<Game::GiftBoxWindow>(), nullptr);

  Tap(*GlowingTile());
  testing::RunUntil(*host_, [&] { return LevelNumberShown() == 2 && !BottlesIn(DumpUi()).empty(); },
                    std::chrono::seconds(30));
  EXPECT_EQ(wallet->ChipsCount(), 0);
}

// The rank system on: the first win's rank-up box opens, and once it has the hand points at the gift-box
// window's gallery button while the claim stays off; the tap leads to the gallery and gives no chip.
class SortGiftBoxJigsawTutorialRun : public SortJigsawTutorialRun {
 protected:
  void SetUp() override { SortRun::SetUp(); }
};

TEST_F(SortGiftBoxJigsawTutorialRun, TheRankUpBoxOpensThenTheGalleryButtonLeadsToTheGalleryWithoutAChip) {
  StartFirstLevel();
  Win();
  testing::RunUntil(*host_, [&] { return Shown("GiftBoxWindow/JigsawTutorial/Hand"); }, std::chrono::seconds(30));
  testing::RunFrames(*host_, 6 * testing::kTestFps);  // the box's gifts shown and granted, its buttons back
  EXPECT_FALSE(UiCentre("GiftBoxWindow/Panel/RankBox/Buttons/ClaimButton").has_value());
  auto* wallet = Container().Resolve<Game::IJigsawPuzzleChipProvider>().get();
  const std::int32_t chips = wallet->ChipsCount();

  TapUi("GiftBoxWindow/Panel/JigsawButtons/GalleryButton");
  EXPECT_TRUE(Container().Resolve<Game::JigsawTutorialStatus>()->GiftBoxJigsawTutorialShown());
  EXPECT_FALSE(Container().Resolve<Game::JigsawSaver>()->CurrentSave().IsTutorialPassed);
  testing::RunUntil(*host_, [&] { return Container().Resolve<Game::JigsawGallery>()->Active(); },
                    std::chrono::seconds(30));
  EXPECT_EQ(Window<Game::GiftBoxWindow>(), nullptr);
  EXPECT_EQ(wallet->ChipsCount(), chips);
}

// A new player with the network date from a local server and the starter bundle starting at the second level
// end, at both phone sizes.
class SortBundlesRun : public SortRun, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    overlay_.Write("Settings/GlobalDateTimeSettings.json", date_.Settings());
    SortRun::SetUp();
  }
  // The starter bundle starts at the second level end.
  std::string BundleOffers() const override {
    return testing::StarterBundleOffers([](nlohmann::json& starter) {
      starter["OfferStartSettings"]["BundleShowCountersFirst"]["LevelsOverallCounter"] = 2;
    });
  }
  std::pair<int, int> ScreenSize() const override { return {GetParam().width, GetParam().height}; }

  Game::InAppPurchases::IapBundlesController& Bundles() {
    return *Container().Resolve<Game::InAppPurchases::IapBundlesController>();
  }
  int Coins() {
    return static_cast<int>(Container().Resolve<Corvath::Wallet::IWallet>()->GetAmountOf(Game::Coin::Instance()).Value());
  }
  void Shoot(const std::string& name) {
    const char* folder = std::getenv("MORDANE_BUNDLE_SHOTS");
    const std::filesystem::path path = (folder != nullptr ? std::filesystem::path(folder) : shots_.Path()) /
                                       (name + "-" + std::to_string(GetParam().width) + "x" +
                                        std::to_string(GetParam().height) + ".png");
    host_->Renderer().Screenshot(host_->Engine().GetWorld(), path);
    EXPECT_TRUE(std::filesystem::exists(path));
  }
  // The ids of the scheduled notifications of the starter bundle's run.
  std::vector<std::int64_t> StarterNotifications() {
    std::vector<std::int64_t> ids;
    const nlohmann::json file = nlohmann::json::parse(engine::files::ReadAllText(data_.Path() / "notifications.json"));
    for (const nlohmann::json& entry : file["scheduled"]) {
      if (entry["title"] == "Starter bundle") ids.push_back(entry["id"].get<std::int64_t>());
    }
    return ids;
  }
  bool ButtonShown() {
    auto* button = Window<Game::InAppPurchases::BundleButtonWindow>();
    return button != nullptr && button->IsButtonShown();
  }
  // The offer window closed and its fade-out over: nothing of it is left to take a tap.
  bool OfferGone() {
    for (const auto& entry : DumpUi()) {
      if (entry["path"].get<std::string>().ends_with("/IapBundleOfferWindow")) return false;
    }
    return true;
  }
  bool OfferOpen() {
    auto* offer = Window<Game::InAppPurchases::IapBundleOfferWindow>();
    return offer != nullptr && offer->HasOpened();
  }
  // Levels 1 and 2 won, up to the offer of the bundle that starts at the second level end, its opening played.
  void WinTheFirstTwoLevelsUpToTheOffer() {
    StartFirstLevel();
    Win();
    LeaveLevelEnd(2);
    Win();
    testing::RunUntil(*host_, [&] { return OfferOpen(); }, std::chrono::seconds(20));
    testing::RunFrames(*host_, testing::kTestFps);
  }

  platform::testing::DateHeaderServer date_;
  engine::testing::TempDir shots_;
};

// Levels 1 and 2 won: the starter bundle's offer opens a second after its run starts (the show waits half a
// second, then the window half a second more); closed, the next level shows its button in a free corner, whose
// tap opens the offer again; at home the home page's button counts the run down, and its tap, Buy and the
// store dialog's Buy pay the contents once, end the run and queue the next bundle.
TEST_P(SortBundlesRun, TheStarterBundleRunsFromTheSecondLevelEndUntilItIsBought) {
  const engine::IClock& clock = host_->Engine().Clock();
  std::optional<double> started;
  std::optional<double> opened;
  std::vector<std::string> ended;
  int purchases = 0;
  std::vector<engine::Subscription> follow;
  follow.push_back(Signals().Subscribe<Game::BundleOfferStarted>([&] { started = clock.RealtimeSeconds(); }));
  follow.push_back(Signals().Subscribe<Game::InAppPurchases::BundleWindowOpened>([&] { opened = clock.RealtimeSeconds(); }));
  follow.push_back(Signals().Subscribe<Game::BundleOfferEnded>(
      [&](const Game::BundleOfferEnded& end) { ended.push_back(end.IapBundleProduct); }));
  follow.push_back(Signals().Subscribe<Game::ProductPurchased>([&] { ++purchases; }));
  StartFirstLevel();
  Win();
  LeaveLevelEnd(2);
  Win();
  testing::RunUntil(*host_, [&] { return opened.has_value(); }, std::chrono::seconds(20));
  ASSERT_TRUE(started && opened);
  EXPECT_NEAR(*opened - *started, 1.0, 0.05);
  testing::RunFrames(*host_, testing::kTestFps);
  EXPECT_EQ(UiText("IapBundleOfferWindow/Panel/BuyButton/Price"), "4,99 €");
  EXPECT_EQ(UiText("IapBundleOfferWindow/Panel/Discount/OldPrice"), "9.99$");
  EXPECT_EQ(UiText("IapBundleOfferWindow/Panel/Discount/Badge/Text"), "-50%");
  EXPECT_THAT(UiText("IapBundleOfferWindow/Panel/Timer"), ::testing::StartsWith("11:59:"));
  Shoot("bundle-offer");
  TapUi("IapBundleOfferWindow/Panel/CloseButton");
  testing::RunUntil(*host_, [&] { return OfferGone(); });
  ASSERT_EQ(Bundles().StartedBundles().size(), 1u);
  EXPECT_EQ(Bundles().StartedBundles().front()->Id(), "starter_bundle");
  EXPECT_EQ(StarterNotifications().size(), 1u) << "one for the timed run";

  LeaveLevelEnd(3);
  testing::RunUntil(*host_, [&] { return ButtonShown(); }, std::chrono::seconds(10));
  const std::optional<engine::Vector2> corner = UiCentre("BundleButtonWindow/Button");
  ASSERT_TRUE(corner);
  const auto [width, height] = ScreenSize();
  EXPECT_TRUE(corner->x < width / 4.0f || corner->x > width * 3 / 4.0f) << corner->x;
  EXPECT_TRUE(corner->y < height / 4.0f || corner->y > height * 3 / 4.0f) << corner->y;
  for (const DumpedBottle& bottle : WaitForBottles()) {
    EXPECT_GT(std::abs(bottle.centre.x - corner->x) + std::abs(bottle.centre.y - corner->y), 100.0f);
  }
  Shoot("bundle-in-level");
  Tap(*corner);
  testing::RunUntil(*host_, [&] { return OfferOpen(); });
  testing::RunFrames(*host_, testing::kTestFps);
  TapUi("IapBundleOfferWindow/Panel/CloseButton");
  testing::RunUntil(*host_, [&] { return OfferGone(); });

  // Home through the pause window: the home page's button counts the run down.
  TapUi("SortProgressWindow/Safe/PauseButton");
  TapUi("SortPauseWindow/Panel/HomeButton");
  testing::RunUntil(*host_, [&] { return HomeShown() && UiCentre("Home/BundleButton/Button").has_value(); },
                    std::chrono::seconds(20));
  EXPECT_EQ(Window<Game::InAppPurchases::BundleButtonWindow>(), nullptr) << "the in-level button went with the level";
  const std::string countDown = UiText("Home/BundleButton/Button/Timer");
  testing::RunFrames(*host_, 2 * testing::kTestFps);
  EXPECT_THAT(countDown, ::testing::StartsWith("11:5"));
  EXPECT_NE(UiText("Home/BundleButton/Button/Timer"), countDown) << "it counts down";
  Shoot("bundle-home-button");

  const int coinsBefore = Coins();
  TapUi("Home/BundleButton/Button");
  testing::RunUntil(*host_, [&] { return OfferOpen(); });
  testing::RunFrames(*host_, testing::kTestFps);  // its opening played
  TapUi("IapBundleOfferWindow/Panel/BuyButton");
  TapUi("StoreDialog/Sheet/Buy");
  testing::RunUntil(*host_, [&] { return purchases > 0; }, std::chrono::seconds(10));
  testing::RunFrames(*host_, testing::kTestFps);
  EXPECT_EQ(purchases, 1);
  EXPECT_EQ(Coins(), coinsBefore + 500);
  EXPECT_THAT(ended, ::testing::ElementsAre("starter_bundle"));
  EXPECT_TRUE(Bundles().StartedBundles().empty()) << "the helper bundle is queued, not started";
  EXPECT_FALSE(UiCentre("Home/BundleButton/Button").has_value()) << "no bundle runs";
  EXPECT_TRUE(StarterNotifications().empty()) << "the run's notification is cancelled";
}

// A 12 h run started in a first lifetime is over when the game is opened again 30 h later by the network's
// date: the start-up pass saves its end at that date, shows it nowhere and queues the next bundle of its
// category, which waits for its own first show. The run never resumed in the second lifetime, so its end there
// is not announced.
TEST_P(SortBundlesRun, ATwelveHourRunIsEndedAtTheStartOfALifetimeThirtyHoursLater) {
  WinTheFirstTwoLevelsUpToTheOffer();
  TapUi("IapBundleOfferWindow/Panel/CloseButton");
  testing::RunUntil(*host_, [&] { return OfferGone(); });
  ASSERT_EQ(Bundles().StartedBundles().size(), 1u);
  const std::optional<Corvath::Saves::UtcTime> started =
      Game::ParseInvariantDateTime(Bundles().StartedBundles().front()->Save().StartDateTime.value_or(""));
  ASSERT_TRUE(started);
  Quit();

  date_.MoveOn(std::chrono::hours(30));
  const engine::testing::LogCapture log(engine::LogLevel::Info);
  StartGame();
  // The run's start was stamped on the first lifetime's network clock, which ran on with the game's fixed clock.
  const auto resumeLine = ::testing::Contains(::testing::MatchesRegex(
      R"(\[Iap bundles\] hoursLeft = -1[78](\.[0-9]+)? bundle = starter_bundle bundleLimit = 12)"));
  ASSERT_THAT(log.Lines(), ::testing::Not(resumeLine)) << "the start-up pass waits for the store";
  std::vector<std::string> ended;
  const engine::Subscription ends = Signals().Subscribe<Game::BundleOfferEnded>(
      [&](const Game::BundleOfferEnded& end) { ended.push_back(end.IapBundleProduct); });
  testing::RunUntil(*host_, [&] { return Bundles().IsInitialized(); }, std::chrono::seconds(10));
  testing::RunFrames(*host_, 2 * testing::kTestFps);
  EXPECT_THAT(log.Lines(), resumeLine);
  EXPECT_TRUE(Bundles().StartedBundles().empty());
  EXPECT_TRUE(ended.empty());
  std::vector<std::string> followed;
  for (const auto& timer : Bundles().BundleTimers()) {
    followed.push_back(timer->TrackedId());
    EXPECT_FALSE(timer->IsRunning()) << timer->TrackedId() << " waits for its first show";
  }
  EXPECT_THAT(followed, ::testing::Contains("helper_bundle"));
  EXPECT_THAT(followed, ::testing::Not(::testing::Contains("starter_bundle")));
  EXPECT_EQ(Window<Game::InAppPurchases::IapBundleOfferWindow>(), nullptr);
  EXPECT_FALSE(UiCentre("Home/BundleButton/Button").has_value());
  EXPECT_TRUE(StarterNotifications().empty());

  const Corvath::Saves::SaveParsingResult save = ReadSave();
  ASSERT_TRUE(save.model);
  const auto* purchases = save.model->Get<Game::InAppPurchases::PurchasesSaveModel>();
  ASSERT_NE(purchases, nullptr);
  const auto starter = std::find_if(purchases->BundlesSaves.begin(), purchases->BundlesSaves.end(),
                                    [](const auto& record) { return record.ProductId == "starter_bundle"; });
  ASSERT_NE(starter, purchases->BundlesSaves.end());
  EXPECT_EQ(starter->BundleStartCount, 1);
  const std::optional<Corvath::Saves::UtcTime> end = Game::ParseInvariantDateTime(starter->EndDateTime.value_or(""));
  ASSERT_TRUE(end) << starter->EndDateTime.value_or("");
  EXPECT_LT(std::chrono::abs(*end - *started - std::chrono::hours(30)), std::chrono::minutes(10))
      << starter->StartDateTime.value_or("") << " - " << *starter->EndDateTime;
}

INSTANTIATE_TEST_SUITE_P(Screens, SortBundlesRun, ::testing::Values(Screen{1080, 1920}, Screen{720, 1280}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// The same player with the master bundle, in a category of its own, starting at the second level end.
class SortMasterBundleRun : public SortBundlesRun {
 protected:
  std::string BundleOffers() const override {
    return testing::BundleOffersWith("master_bundle", [](nlohmann::json& master) {
      master["OfferStartSettings"]["BundleShowCountersFirst"]["LevelsOverallCounter"] = 2;
    });
  }
  // The ids of the bottle skins the player owns.
  std::vector<std::string> OwnedBottleSkins() {
    std::vector<std::string> owned;
    for (const auto& item : Container().Resolve<Game::Shop::IShop>()->GetItemsOfGroup(Game::Shop::ShopGroup::SortBottles)) {
      if (item->IsUnlocked()) owned.push_back(item->Id());
    }
    return owned;
  }
  // The sprites the received-item preview shows.
  std::vector<std::string> PreviewSprites() {
    std::vector<std::string> sprites;
    if (auto* preview = Window<Game::Shop::ReceivedShopItemPreviewWindow>()) {
      for (const engine::Image* image : preview->GetGameObject().GetComponentsInChildren<engine::Image>()) {
        sprites.push_back(image->Sprite());
      }
    }
    return sprites;
  }
};

// Bought through the store dialog, the master bundle pays its coins and gifts a bottle skin; the claim window
// then lists what it granted, and claiming it opens the shop's preview of the skin it gave.
TEST_P(SortMasterBundleRun, ItsPurchaseOpensTheClaimWindowThenThePreviewOfTheGiftedBottleSkin) {
  WinTheFirstTwoLevelsUpToTheOffer();
  ASSERT_EQ(Bundles().StartedBundles().size(), 1u);
  EXPECT_EQ(Bundles().StartedBundles().front()->Id(), "master_bundle");
  const std::vector<std::string> ownedBefore = OwnedBottleSkins();
  int purchases = 0;
  std::vector<int> purchaseCoins;
  std::vector<engine::Subscription> follow;
  follow.push_back(Signals().Subscribe<Game::ProductPurchased>([&] { ++purchases; }));
  follow.push_back(Signals().Subscribe<Corvath::Wallet::TransactionCompleted>(
      [&](const Corvath::Wallet::TransactionCompleted& done) {
        if (done.Transaction.Info == "IapPurchase") purchaseCoins.push_back(static_cast<int>(done.Transaction.Amount.Value()));
      }));
  TapUi("IapBundleOfferWindow/Panel/BuyButton");
  TapUi("StoreDialog/Sheet/Buy");
  testing::RunUntil(*host_, [&] { return Window<Game::InAppPurchases::BundleClaimRewardWindow>() != nullptr; });
  testing::RunFrames(*host_, testing::kTestFps);  // its opening played and its products scaled in
  EXPECT_EQ(purchases, 1);
  EXPECT_THAT(purchaseCoins, ::testing::ElementsAre(3000));
  std::vector<std::string> gifted;
  for (const std::string& skin : OwnedBottleSkins()) {
    if (std::find(ownedBefore.begin(), ownedBefore.end(), skin) == ownedBefore.end()) gifted.push_back(skin);
  }
  ASSERT_EQ(gifted.size(), 1u);
  EXPECT_TRUE(Bundles().StartedBundles().empty()) << "the bought run ended";
  Shoot("bundle-claim");

  TapUi("BundleClaimRewardWindow/Panel/ClaimButton");
  testing::RunUntil(*host_, [&] { return Window<Game::Shop::ReceivedShopItemPreviewWindow>() != nullptr; });
  testing::RunFrames(*host_, 20);
  EXPECT_EQ(Window<Game::InAppPurchases::BundleClaimRewardWindow>(), nullptr);
  const std::string icon = Container().Resolve<Game::Shop::ShopIconSettings>()->GetSpriteFor(
      gifted.front(), Game::Shop::IconType::ShopSmallEnabled);
  EXPECT_THAT(PreviewSprites(), ::testing::Contains(icon)) << gifted.front();
  Shoot("bundle-claimed-skin-preview");
}

INSTANTIATE_TEST_SUITE_P(Screens, SortMasterBundleRun, ::testing::Values(Screen{1080, 1920}, Screen{720, 1280}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// What the analytics and attribution services were told in a run, as their stand-ins recorded it: each call
// {"call", "name", "params": [{"key", "type", "value"}...]}.
using RecordedCall = nlohmann::json;
using platform::analytics::testing::ParameterOf;
using platform::analytics::testing::ReadRecordedCalls;

std::string NameOf(const RecordedCall& call) { return call.at("name").get<std::string>(); }

// The text of a call's parameter, or empty.
std::string ParamText(const RecordedCall& call, const std::string& key) {
  const nlohmann::json value = ParameterOf(call, key);
  return value.is_string() ? value.get<std::string>() : value.is_null() ? "" : value.dump();
}

// An event by its name; the ad revenue, named after its network, by its call; both of them and a paid
// impression with the ad's format.
std::string LabelOf(const RecordedCall& call) {
  if (call.at("call") == "logAdRevenue") return "logAdRevenue:" + ParamText(call, "adFormat");
  if (NameOf(call) == "ad_impression") return "ad_impression:" + ParamText(call, "ad_format");
  return NameOf(call);
}

// The labels of the calls from the first one labelled `from` on, leaving out the calls of other labels.
std::vector<std::string> LabelsFrom(const std::vector<RecordedCall>& calls, const std::string& from,
                                    const std::vector<std::string>& labels) {
  std::vector<std::string> found;
  for (const RecordedCall& call : calls) {
    if (found.empty() && LabelOf(call) != from) continue;
    if (std::find(labels.begin(), labels.end(), LabelOf(call)) != labels.end()) found.push_back(LabelOf(call));
  }
  return found;
}

// The parameters of a call as "key:type:value" texts.
std::vector<std::string> ParamsOf(const RecordedCall& call) {
  std::vector<std::string> params;
  for (const auto& param : call.at("params")) {
    const nlohmann::json& value = param.at("value");
    params.push_back(param.at("key").get<std::string>() + ":" + param.at("type").get<std::string>() + ":" +
                     (value.is_string() ? value.get<std::string>() : value.dump()));
  }
  return params;
}

// The ads of sort level 7 as the services see them: the level banner, the extra bottle's rewarded ad watched
// and then closed early, and the interstitial after the win. Short ads, and no capping between them.
class SortAdAnalyticsRun : public SortRun {
 protected:
  void SetUp() override {
    data_.Write("preferences.json", R"({"local:StoredAdditionalBottlesCount": "0"})");
    overlay_.Write("Configs/interstitials_capping.json",
                   R"({"ShouldUseGlobalCapping": false, "BetweenInterstitialsCapping": 0,
                       "BetweenRewardedAndInterstitialCapping": 0})");
    SortRun::SetUp();
  }
  bool WithInterstitials() const override { return true; }

  std::vector<RecordedCall> Service() {
    return ReadRecordedCalls(data_.Path() / "analytics" / "analytics-service.jsonl");
  }
  std::vector<RecordedCall> Attribution() {
    return ReadRecordedCalls(data_.Path() / "analytics" / "attribution.jsonl");
  }
  static std::vector<const RecordedCall*> AllOf(const std::vector<RecordedCall>& calls, const std::string& label) {
    std::vector<const RecordedCall*> found;
    for (const RecordedCall& call : calls) {
      if (LabelOf(call) == label) found.push_back(&call);
    }
    return found;
  }
  // The first call of that label from the first of `from` on, or none.
  static const RecordedCall* Find(const std::vector<RecordedCall>& calls, const std::string& label,
                                  const std::string& from = {}) {
    bool reached = from.empty();
    for (const RecordedCall& call : calls) {
      reached = reached || LabelOf(call) == from;
      if (reached && LabelOf(call) == label) return &call;
    }
    return nullptr;
  }
  // The extra bottle's rewarded ad, until its outcome; closed at once when `closeEarly`.
  std::string WatchExtraBottleAd(bool closeEarly) {
    testing::RunUntil(
        *host_, [this] { return Container().Resolve<Corvath::Ads::IAdvertiser>()->IsRewardedAdReady(); },
        std::chrono::seconds(20));
    std::optional<std::string> result;
    engine::Subscription watched = Signals().Subscribe<Corvath::Ads::RewardedAdWatched>(
        [&](const Corvath::Ads::RewardedAdWatched& ad) { result = ad.Result; });
    TapUi("SortProgressWindow/Safe/AdditionalBottleButton");
    if (closeEarly) TapUi("AdPlaceholder/Close");
    testing::RunUntil(
        *host_, [&] { return result.has_value(); }, std::chrono::seconds(20));
    return result.value_or("");
  }
};

TEST_F(SortAdAnalyticsRun, EachAdOfALevelIsReportedToBothServicesInTheOrderItHappened) {
  EnterSortAt(7);
  ASSERT_EQ(WatchExtraBottleAd(false), "Watched");
  const std::string skipped = WatchExtraBottleAd(true);
  ASSERT_NE(skipped, "Watched");
  std::optional<std::string> interstitial;
  engine::Subscription watched = Signals().Subscribe<Corvath::Ads::InterstitialAdWatched>(
      [&](const Corvath::Ads::InterstitialAdWatched& ad) { interstitial = ad.Placement + " " + ad.Result; });
  Win();
  testing::RunUntil(
      *host_, [&] { return interstitial.has_value(); }, std::chrono::seconds(30));
  EXPECT_EQ(interstitial, "SortLevelComplete Watched");
  Quit();

  const std::vector<RecordedCall> service = Service();
  const std::vector<RecordedCall> attribution = Attribution();
  // The level's banner, on the level.
  const RecordedCall* banner = Find(service, "ShowBanner");
  ASSERT_NE(banner, nullptr);
  EXPECT_THAT(ParamsOf(*banner), ::testing::IsSupersetOf({"level:long:7", "mode:string:Sort"}));

  // The watched ad, the one closed early and the interstitial: each attempt, display, paid impression and
  // outcome, to each service in order.
  EXPECT_THAT(
      LabelsFrom(service, "PotentialShowAdRewarded",
                 {"PotentialShowAdRewarded", "PotentialShowAdInt", "AdDisplayed", "ad_impression:Rewarded",
                  "ad_impression:Interstitial", "ShowAdRewarded", "ShowAdInt"}),
      ::testing::ElementsAre("PotentialShowAdRewarded", "AdDisplayed", "ad_impression:Rewarded", "ShowAdRewarded",
                             "PotentialShowAdRewarded", "AdDisplayed", "ad_impression:Rewarded", "ShowAdRewarded",
                             "PotentialShowAdInt", "AdDisplayed", "ad_impression:Interstitial", "ShowAdInt"));
  const std::string failed = "reward_failed_" + skipped;
  EXPECT_THAT(
      LabelsFrom(attribution, "potential_show_reward_SortAddBottle",
                 {"potential_show_reward_SortAddBottle", "reward_impression_SortAddBottle", "logAdRevenue:Rewarded",
                  "reward_closed_SortAddBottle", failed, "potential_show_inter_SortLevelComplete",
                  "inter_impression_SortLevelComplete", "logAdRevenue:Interstitial", "inter_closed_SortLevelComplete"}),
      ::testing::ElementsAre(
          "potential_show_reward_SortAddBottle", "reward_impression_SortAddBottle", "logAdRevenue:Rewarded",
          "reward_closed_SortAddBottle", "potential_show_reward_SortAddBottle", "reward_impression_SortAddBottle",
          "logAdRevenue:Rewarded", failed, "potential_show_inter_SortLevelComplete",
          "inter_impression_SortLevelComplete", "logAdRevenue:Interstitial", "inter_closed_SortLevelComplete"));

  const std::vector<const RecordedCall*> rewarded = AllOf(service, "ShowAdRewarded");
  ASSERT_EQ(rewarded.size(), 2u);
  EXPECT_THAT(ParamsOf(*rewarded[0]),
              ::testing::ElementsAre("placement:string:SortAddBottle", "result:string:Watched",
                                     ::testing::StartsWith("ad_source:string:"), "ad_provider:string:AppLovinMax",
                                     ::testing::StartsWith("time:double:"), ::testing::StartsWith("creative_name:"),
                                     ::testing::StartsWith("ad_unit_name:"), "level:long:7", "mode:string:Sort",
                                     "isAdsRemoved:string:False", "revenue:double:0.025"));
  EXPECT_THAT(ParamsOf(*rewarded[1]),
              ::testing::IsSupersetOf(std::vector<std::string>{"result:string:" + skipped, "level:long:7",
                                                               "potential_revenue:double:0.025"}));
  const RecordedCall* closed = Find(attribution, "reward_closed_SortAddBottle");
  ASSERT_NE(closed, nullptr);
  EXPECT_THAT(ParamsOf(*closed),
              ::testing::ElementsAre("level:string:7", "mode:string:Sort", "ad_provider:string:AppLovinMax",
                                     ::testing::StartsWith("ad_source:string:"), "revenue:string:0.025",
                                     ::testing::StartsWith("creative_name:"), ::testing::StartsWith("time:string:")));
  const RecordedCall* failedAttribution = Find(attribution, failed);
  ASSERT_NE(failedAttribution, nullptr);
  EXPECT_THAT(ParamsOf(*failedAttribution),
              ::testing::ElementsAre("level:string:7", "mode:string:Sort", "placement:string:SortAddBottle",
                                     "RC_Reason:string:" + skipped));
  const RecordedCall* revenue = Find(attribution, "logAdRevenue:Rewarded");
  ASSERT_NE(revenue, nullptr);
  EXPECT_THAT(ParamsOf(*revenue), ::testing::IsSupersetOf({"mediationNetwork:string:AppLovinMax", "currency:string:USD",
                                                           "revenue:double:0.025", "adFormat:string:Rewarded",
                                                           "placement:string:SortAddBottle"}));

  // The interstitial of the won level: the level it was shown for.
  const std::vector<const RecordedCall*> interstitials = AllOf(service, "ShowAdInt");
  ASSERT_FALSE(interstitials.empty());
  EXPECT_THAT(ParamsOf(*interstitials.back()),
              ::testing::IsSupersetOf({"placement:string:SortLevelComplete", "result:string:Watched", "level:long:7",
                                       "mode:string:Sort", "revenue:double:0.01"}));
}

// The frame-time sample of a level: 1200 frames of it, reported on the next.
TEST_F(SortRun, TwelveHundredAndOneFramesOnALevelGiveOneFrameTimeReport) {
  EnterSortAt(2);
  testing::RunFrames(*host_, 1201);
  Quit();
  const std::vector<RecordedCall> reports = platform::analytics::testing::CallsOf(
      ReadRecordedCalls(data_.Path() / "analytics" / "analytics-service.jsonl"), "logEvent", "FPS");
  ASSERT_EQ(reports.size(), 1u);
  std::vector<std::string> keys;
  for (const auto& param : reports[0].at("params")) {
    keys.push_back(param.at("key").get<std::string>() + ":" + param.at("type").get<std::string>());
  }
  EXPECT_THAT(keys, ::testing::ElementsAre("avgFrameLength:double", "maxFrameLenght:double", "medFrameLenght:double",
                                           "percentile_80:double", "percentile_95:double"));
  // The fixed clock's frames are 1/60 s each.
  EXPECT_NEAR(ParameterOf(reports[0], "avgFrameLength").get<double>(), 1000.0 / testing::kTestFps, 0.01);
}

// The home start reports the reminders that came while the game was closed: reminders due a second after the
// start, at any hour, and a second run once they are. (The desktop's notification centre never names a
// notification the game was opened from, so no "NotificationIntended" follows.)
class SortRemindersRun : public SortRun {
 protected:
  void SetUp() override {
    overlay_.Write("Configs/notification_time_rule.json", R"({"startTime": "00:00:00", "endTime": "23:59:59"})");
    overlay_.Write("Configs/retention_notifications.json",
                   R"([{"TitleKey": "retention_title_1", "TextKey": "retention_text_1", "TimeInterval": "00:00:01",
                        "SmallIcon": "icon_small", "LargeIcon": "icon_large"},
                       {"TitleKey": "retention_title_2", "TextKey": "retention_text_2", "TimeInterval": "00:00:01",
                        "SmallIcon": "icon_small", "LargeIcon": "icon_large"}])");
    // The championship's reminders would be scheduled after these, and only the last one scheduled can be the
    // one the game was opened from.
    overlay_.Write("Configs/daily_championship_notifications.json", "[]");
    started_ = std::chrono::system_clock::now();
    SortRun::SetUp();
  }
  // Until the reminders are due on the device's calendar, which went on with the run's frames from its start.
  void WaitUntilTheRemindersAreDue() {
    const auto ranFor = std::chrono::duration<double>(host_->Engine().GetTime().unscaledTime);
    std::this_thread::sleep_until(started_ + std::chrono::duration_cast<std::chrono::milliseconds>(ranFor) +
                                  std::chrono::seconds(2));
  }

  std::chrono::system_clock::time_point started_;
};

TEST_F(SortRemindersRun, TheNextHomeStartReportsTheRemindersDeliveredInBetween) {
  WaitUntilTheRemindersAreDue();
  Quit();
  StartGame();
  Quit();
  const std::vector<RecordedCall> service = ReadRecordedCalls(data_.Path() / "analytics" / "analytics-service.jsonl");
  std::vector<const RecordedCall*> reminders;
  for (const RecordedCall& call : service) {
    if (NameOf(call).starts_with("Notification")) reminders.push_back(&call);
  }
  ASSERT_EQ(reminders.size(), 2u);
  for (int id = 0; id < 2; ++id) {
    const RecordedCall& reminder = *reminders[static_cast<std::size_t>(id)];
    EXPECT_EQ(NameOf(reminder), "NotificationDelivered");
    EXPECT_THAT(
        ParamsOf(reminder),
        ::testing::ElementsAre("id:long:" + std::to_string(id),
                               id == 0 ? "title:string:Your puzzles miss you" : "title:string:A fresh level is waiting",
                               ::testing::StartsWith("text:string:"), ::testing::StartsWith("timestamp:long:"),
                               ::testing::StartsWith("showTime:string:")));
  }
}

}  // namespace app
