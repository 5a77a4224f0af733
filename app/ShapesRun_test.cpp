// The shapes mode played in process as a new player would: the Shapes button, then each piece dragged from
// the point of its first cube that the board listing gives to the listed drop point.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/GameHost.h"
#include "app/testing/GameRunSteps.h"
#include "game/InAppPurchases/Bundles/Views/BundleButton.h"
#include "game/InAppPurchases/Bundles/Views/BundleViews.h"
#include "engine/core/Log.h"
#include "engine/io/testing/TempDir.h"
#include "engine/math/Random.h"
#include "engine/world/Camera.h"
#include "framework/Scripts/Context/AppContext.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/Shared/LevelProvider.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/ShapesGame/Animation/EffectsProvider.h"
#include "game/ShapesGame/Animation/FigureAnimation.h"
#include "game/ShapesGame/Animation/OutOfMovesSpawner.h"
#include "game/ShapesGame/Figures/Cube.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Level/MordaneLevel.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"
#include "platform/http/testing/DateHeaderServer.h"

namespace app {
namespace {

// One line of the board listing: "Figure_4 Unselected cube 422,1473 drop 540,681".
struct ListedPiece {
  std::string name;
  std::string state;
  engine::Vector2 cube;
  engine::Vector2 drop;
};

engine::Vector2 PointOf(const std::string& text) {
  const auto comma = text.find(',');
  return {std::stof(text.substr(0, comma)), std::stof(text.substr(comma + 1))};
}

class ShapesRun : public ::testing::Test {
 protected:
  void SetUp() override {
    overlay_.Write("Configs/tutorials_config.json",
                   R"({"homePageTutorialConfig": {"isGameStartTutorialEnabled": false, "isHomePageTutorialEnabled": false}})");
    overlay_.Write("Configs/interstitial.json", R"({"InterstitialsEnabled": false})");
  }
  void TearDown() override { Quit(); }

  void StartGame(int screenWidth = 1080, int screenHeight = 1920) {
    engine::Random::Shared().InitState(7);  // as --seed 7 does
    Options options = testing::RunOptions(data_.Path(), overlay_.Path());
    options.screenWidth = screenWidth;
    options.screenHeight = screenHeight;
    host_ = std::make_unique<GameHost>(options);
    listener_ = std::make_unique<engine::ScopedLogListener>([this](const engine::LogEntry& entry) {
      const std::string prefix = "[ShapesBoard] ";
      if (!entry.message.starts_with(prefix)) return;
      const std::lock_guard lock(mutex_);
      listing_.push_back(entry.message.substr(prefix.size()));
    });
    host_->Engine().Scenes().LoadScene("Splash");
    testing::RunUntil(*host_, [this] { return HomeShown(); }, std::chrono::seconds(30));
  }
  void Quit() {
    listener_.reset();
    host_.reset();
  }
  // The level of that number, from the home page's Shapes button, once its tray is listed.
  void StartLevel(int number) {
    Container().Resolve<Game::LevelProvider>()->CurrentMordaneLevelNumber().SetTo(number);
    std::optional<engine::Vector2> button;
    testing::RunUntil(*host_, [&] { return (button = testing::InteractableCentre("Home/ShapesButton")).has_value(); },
                      std::chrono::seconds(20));
    Tap(*button);
    testing::RunUntil(*host_, [&] { return Level() != nullptr && !Listing().empty(); }, std::chrono::seconds(20));
  }

  engine::DiContainer& Container() { return Corvath::Core::AppContext::Current()->Container(); }
  engine::SignalBus& Signals() { return *Container().Resolve<engine::SignalBus>(); }
  bool HomeShown() {
    if (Corvath::Core::AppContext::Current() == nullptr) return false;
    const auto* home = Container().Resolve<Corvath::Ui::UiBuilder>()->FindWindow<Game::HomeWindow>();
    return home != nullptr && home->GetGameObject().ActiveInHierarchy();
  }
  Game::Shapes::MordaneLevel* Level() {
    return Container().Resolve<Game::ILevelViewProvider<Game::Shapes::MordaneLevel>>()->Level();
  }
  // The pieces of the latest listing.
  std::vector<ListedPiece> Listing() {
    const std::lock_guard lock(mutex_);
    std::vector<ListedPiece> pieces;
    for (const std::string& line : listing_) {
      std::istringstream words(line);
      std::string name, state, word, cube, drop;
      words >> name >> state;
      if (state == "pieces") {
        pieces.clear();
        continue;
      }
      while (words >> word) {
        if (word == "cube") words >> cube;
        if (word == "drop") words >> drop;
      }
      pieces.push_back({name, state, PointOf(cube), PointOf(drop)});
    }
    return pieces;
  }
  // Each piece's state and where it comes to rest, by name.
  std::map<std::string, std::pair<Game::Shapes::FigureState, engine::Vector3>> Pieces() {
    std::map<std::string, std::pair<Game::Shapes::FigureState, engine::Vector3>> pieces;
    for (const Game::Shapes::Figure* piece : Level()->Figures()) {
      pieces[piece->GetGameObject().Name()] = {piece->GetFigureState(), piece->RestingPosition()};
    }
    return pieces;
  }
  void Tap(engine::Vector2 at) {
    host_->Input().Sink().PointerDown(at);
    host_->Input().Sink().PointerUp(at);
    testing::RunFrames(*host_, 3);
  }
  // A finger pressed on `from`, moved to `to` over `steps` frames and lifted there.
  void Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
    host_->Input().Sink().PointerDown(from);
    testing::RunFrames(*host_, 1);
    for (int step = 1; step <= steps; ++step) {
      host_->Input().Sink().PointerMove(engine::Vector2::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
      testing::RunFrames(*host_, 1);
    }
    host_->Input().Sink().PointerUp(to);
  }

  // Drags the listed pieces, in that order, each to its drop point, and waits for each to settle.
  void Place(const std::vector<std::string>& order, int frames) {
    engine::Subscription back = Signals().Subscribe<Game::Shapes::FigurePartDeselectionDone>([&] { ++returned_; });
    engine::Subscription in = Signals().Subscribe<Game::Shapes::FigurePartIsPutInHole>([&] { ++placed_; });
    engine::Subscription winning = Signals().Subscribe<Game::LevelCompleting>([&] { ++won_; });
    for (const std::string& name : order) {
      std::optional<ListedPiece> next;
      for (const ListedPiece& piece : Listing()) {
        if (piece.name == name && piece.state == "Unselected") next = piece;
      }
      ASSERT_TRUE(next.has_value()) << name;
      const int before = placed_;
      Drag(next->cube, next->drop, frames);
      if (quitAtRelease_) {
        testing::RunFrames(*host_, 2);
        return;
      }
      testing::RunUntil(*host_, [&] { return placed_ > before; }, std::chrono::seconds(10));
      testing::RunFrames(*host_, 30);
    }
  }

  bool quitAtRelease_ = false;
  engine::testing::TempDir data_;
  engine::testing::TempDir overlay_;
  int returned_ = 0;
  int placed_ = 0;
  int won_ = 0;
  std::unique_ptr<GameHost> host_;
  std::unique_ptr<engine::ScopedLogListener> listener_;
  std::mutex mutex_;
  std::vector<std::string> listing_;
};

// A player on shapes level 5 while the starter bundle runs: it starts at the level's start, its offer is
// closed, and the level shows the bundle's button.
class ShapesBundleButtonRun : public ShapesRun, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override {
    ShapesRun::SetUp();
    overlay_.Write("Settings/GlobalDateTimeSettings.json", date_.Settings());
    overlay_.Write("Configs/product_bundles_offers.json", testing::StarterBundleOffers([](nlohmann::json& starter) {
                     starter["OfferStartSettings"]["StartPointsFirst"] = {{"LevelStart", true}};
                     starter["OfferStartSettings"]["BundleShowCountersFirst"]["LevelsOverallCounter"] = -1;
                   }));
  }
  void Shoot(const std::string& name) {
    const char* folder = std::getenv("MORDANE_BUNDLE_SHOTS");
    const std::filesystem::path path = (folder != nullptr ? std::filesystem::path(folder) : data_.Path()) /
                                       (name + "-" + std::to_string(GetParam().first) + "x" +
                                        std::to_string(GetParam().second) + ".png");
    host_->Renderer().Screenshot(host_->Engine().GetWorld(), path);
    EXPECT_TRUE(std::filesystem::exists(path));
  }
  template <class T>
  T* Shown() {
    T* window = Container().Resolve<Corvath::Ui::UiBuilder>()->FindWindow<T>();
    return window != nullptr && window->GetGameObject().ActiveInHierarchy() ? window : nullptr;
  }

  platform::testing::DateHeaderServer date_;
};

// The button sits in a corner the board leaves free: none of the board's cells lies under it.
TEST_P(ShapesBundleButtonRun, TheBundleButtonSitsInACornerTheBoardLeavesFree) {
  StartGame(GetParam().first, GetParam().second);
  // The bundles follow the level starts once their start-up pass is done.
  testing::RunUntil(*host_, [&] { return Container().Resolve<Game::InAppPurchases::IapBundlesController>()->IsInitialized(); },
                    std::chrono::seconds(20));
  StartLevel(5);
  std::optional<engine::Vector2> close;
  testing::RunUntil(*host_, [&] { return (close = testing::InteractableCentre("IapBundleOfferWindow/Panel/CloseButton")).has_value(); },
                    std::chrono::seconds(20));
  testing::RunFrames(*host_, testing::kTestFps);
  close = testing::InteractableCentre("IapBundleOfferWindow/Panel/CloseButton");
  ASSERT_TRUE(close);
  Tap(*close);
  testing::RunUntil(*host_, [&] {
    auto* button = Shown<Game::InAppPurchases::BundleButtonWindow>();
    return button != nullptr && button->IsButtonShown() && Shown<Game::InAppPurchases::IapBundleOfferWindow>() == nullptr;
  }, std::chrono::seconds(10));
  testing::RunFrames(*host_, 10);
  const std::optional<engine::Vector2> button = testing::InteractableCentre("BundleButtonWindow/Button");
  ASSERT_TRUE(button);
  const engine::Camera& camera = *engine::Camera::Main();
  for (const Game::Shapes::Figure* piece : Level()->Figures()) {
    for (const Game::Shapes::Cube* cube : piece->Cubes()) {
      const engine::Vector3 at = camera.WorldToScreenPoint(cube->GetTransform().Position());
      EXPECT_GT(std::abs(at.x - button->x) + std::abs(at.y - button->y), 90.0f) << piece->GetGameObject().Name();
    }
  }
  Shoot("bundle-in-shapes-level");
}

INSTANTIATE_TEST_SUITE_P(Screens, ShapesBundleButtonRun, ::testing::Values(std::pair{1080, 1920}, std::pair{720, 1280}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

struct DragCase {
  std::vector<std::string> order;
  int frames;
};

class ShapesDragRun : public ShapesRun, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ShapesDragRun, LevelFiveIsWonByDroppingEachPieceAtItsListedPointWithNoPieceKnockedBack) {
  StartGame();
  StartLevel(5);
  Place(GetParam().order, GetParam().frames);
  EXPECT_EQ(returned_, 0);
  EXPECT_EQ(won_, 1);
}

// Left with a piece placed, the level comes back with that piece on its cells and the rest in the tray,
// also when the game quits right as the drop is accepted (the piece still gliding into place); the other
// pieces dropped at their listed points then win it, knocking nothing back.
class ShapesResumeRun : public ShapesRun, public ::testing::WithParamInterface<bool> {};

TEST_P(ShapesResumeRun, LevelFiveLeftWithAPiecePlacedComesBackWithItAndIsWon) {
  StartGame();
  StartLevel(5);
  Place({"Figure_3"}, 20);
  quitAtRelease_ = GetParam();
  Place({"Figure_8"}, 20);
  quitAtRelease_ = false;
  const auto before = Pieces();
  ASSERT_EQ(before.at("Figure_8").first, Game::Shapes::FigureState::PutInHole);
  Quit();
  listing_.clear();
  StartGame();
  StartLevel(5);
  const auto after = Pieces();
  for (const auto& [name, piece] : before) {
    EXPECT_EQ(after.at(name).first, piece.first) << name;
    if (piece.first != Game::Shapes::FigureState::PutInHole) continue;
    EXPECT_LT((after.at(name).second - piece.second).Magnitude(), 1e-3f) << name;
  }
  Place({"Figure_0"}, 20);
  EXPECT_EQ(returned_, 0);
  EXPECT_EQ(won_, 1);
}

// The composed effects of the shapes mode over a real level with two of its three pieces placed, on every
// standard screen: a filled row hops and falls to pieces, then the failed field greys under the out-of-moves
// text and every piece falls apart. Each ends once and leaves nothing of itself on screen. With
// MORDANE_EFFECT_SHOTS naming a folder, the moments are kept there as screenshots.
class ShapesEffectsRun : public ShapesRun, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void Shoot(const std::string& name) {
    const char* folder = std::getenv("MORDANE_EFFECT_SHOTS");
    const std::filesystem::path path = (folder != nullptr ? std::filesystem::path(folder) : data_.Path()) /
                                       (name + "-" + std::to_string(GetParam().first) + ".png");
    host_->Renderer().Screenshot(host_->Engine().GetWorld(), path);
    EXPECT_TRUE(std::filesystem::exists(path));
  }
  static bool OnScreen(const Game::Shapes::Cube* cube) {
    const engine::Vector3 at = engine::Camera::Main()->WorldToViewportPoint(cube->GetTransform().Position());
    return at.x > -0.05f && at.x < 1.05f && at.y > -0.05f && at.y < 1.05f;
  }
  std::vector<Game::Shapes::Cube*> AllCubes() {
    std::vector<Game::Shapes::Cube*> cubes;
    for (const Game::Shapes::Figure* piece : Level()->Figures()) {
      for (Game::Shapes::Cube* cube : piece->Cubes()) cubes.push_back(cube);
    }
    return cubes;
  }
  // The placed cubes of the lowest row of the board.
  std::vector<Game::Shapes::Cube*> LowestPlacedRow() {
    std::vector<Game::Shapes::Cube*> placed;
    for (const Game::Shapes::Figure* piece : Level()->Figures()) {
      if (piece->GetFigureState() != Game::Shapes::FigureState::PutInHole) continue;
      for (Game::Shapes::Cube* cube : piece->Cubes()) placed.push_back(cube);
    }
    float lowest = 1e9f;
    for (const auto* cube : placed) lowest = std::min(lowest, cube->GetTransform().Position().z);
    std::erase_if(placed, [lowest](const auto* cube) { return cube->GetTransform().Position().z > lowest + 0.01f; });
    return placed;
  }
};

TEST_P(ShapesEffectsRun, ARowFallsToPiecesThenTheFailedFieldGreysAndFallsOffTheScreen) {
  StartGame(GetParam().first, GetParam().second);
  StartLevel(5);
  Place({"Figure_3", "Figure_8"}, 20);
  Game::Shapes::FigureAnimation& animation = *Container().Resolve<Game::Shapes::FigureAnimation>();
  const auto* spawner = dynamic_cast<Game::Shapes::OutOfMovesSpawner*>(
      Container().Resolve<Game::Shapes::IEffectsProvider>()->OutOfMovesSpawner());
  ASSERT_NE(spawner, nullptr);  // the shapes HUD's, registered when it opened
  Shoot("placed");

  const std::vector<Game::Shapes::Cube*> row = LowestPlacedRow();
  ASSERT_GE(row.size(), 2u);
  int rowEnded = 0;
  animation.RowIsFilledAnimation(row).AppendCallback([&] { ++rowEnded; });
  testing::RunFrames(*host_, 27);  // risen, waited, and a few frames into the fall
  Shoot("row-filled");
  testing::RunUntil(*host_, [&] { return rowEnded > 0; });
  testing::RunFrames(*host_, 120);
  EXPECT_EQ(rowEnded, 1);
  for (const auto* cube : row) EXPECT_FALSE(OnScreen(cube));

  int failEnded = 0;
  animation.LevelFailedAnimation(AllCubes()).AppendCallback([&] {
    animation.FallToPieces(Level()->Figures()).AppendCallback([&] { ++failEnded; });
  });
  testing::RunFrames(*host_, 24);
  EXPECT_EQ(spawner->GetTransform().ChildCount(), 1);
  Shoot("level-failed");
  testing::RunFrames(*host_, 45);  // the field grey, the first pieces falling apart
  Shoot("falling");
  testing::RunUntil(*host_, [&] { return failEnded > 0; });
  testing::RunFrames(*host_, 120);
  EXPECT_EQ(failEnded, 1);
  for (const auto* cube : AllCubes()) EXPECT_FALSE(OnScreen(cube));
  EXPECT_EQ(spawner->GetTransform().ChildCount(), 0);
  Shoot("after");
}

INSTANTIATE_TEST_SUITE_P(Screens, ShapesEffectsRun, ::testing::Values(std::pair{1080, 1920}, std::pair{720, 1280}),
                         [](const auto& info) { return "Width" + std::to_string(info.param.first); });

INSTANTIATE_TEST_SUITE_P(Quits, ShapesResumeRun, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AtTheRelease" : "OnceSettled"; });

INSTANTIATE_TEST_SUITE_P(
    Orders, ShapesDragRun,
    ::testing::Values(DragCase{{"Figure_3", "Figure_0", "Figure_8"}, 20}, DragCase{{"Figure_8", "Figure_0", "Figure_3"}, 20},
                      DragCase{{"Figure_8", "Figure_3", "Figure_0"}, 20}, DragCase{{"Figure_0", "Figure_8", "Figure_3"}, 20},
                      DragCase{{"Figure_0", "Figure_3", "Figure_8"}, 20}, DragCase{{"Figure_3", "Figure_8", "Figure_0"}, 20},
                      DragCase{{"Figure_8", "Figure_0", "Figure_3"}, 1}, DragCase{{"Figure_3", "Figure_0", "Figure_8"}, 1}));

}  // namespace
}  // namespace app
