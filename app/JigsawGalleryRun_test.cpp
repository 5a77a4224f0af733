// The jigsaw gallery played in process at both phone sizes, from a wallet of nine chips: the Gallery tab shows
// the first picture, each tap on the glowing tile opens it and the next one glows, the last tile shows the whole
// picture and brings the jigsaw gift box, whose claim scrolls the row to the second picture. The save keeps the
// first picture passed and the second current, and the next run shows them so. From three chips the page shows
// the first picture's progress, and a long swipe the second picture under its cover. Taps land where the UI
// dump shows the tab, the glowing tile and the claim button.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/UiDump.h"
#include "app/testing/GameRunSteps.h"
#include "engine/io/testing/TempDir.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/Scripts/Context/AppContext.h"
#include "framework/Scripts/Context/Provider.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/JigsawPuzzle/JigsawGallery.h"
#include "game/JigsawPuzzle/JigsawGalleryParent.h"
#include "game/JigsawPuzzle/JigsawPuzzleChipProvider.h"
#include "game/JigsawPuzzle/JigsawPuzzleParent.h"
#include "game/JigsawPuzzle/JigsawSave.h"
#include "game/JigsawPuzzle/JigsawSignals.h"
#include "game/JigsawPuzzle/PuzzleScroller.h"
#include "game/JigsawPuzzle/Views/JigsawPageViews.h"
#include "game/Shared/Views/GiftBox/JigsawGalleryGiftBoxWindow.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/Shared/testing/StoredRecord.h"

namespace app {
namespace {

struct ScreenSize {
  int width;
  int height;
};

// The tiles of the first picture: a 3 x 3 setup.
constexpr int kFirstPictureTiles = 9;

class JigsawGalleryRun : public ::testing::TestWithParam<ScreenSize> {
 protected:
  void SetUp() override {
    overlay_.Write(
        "Configs/tutorials_config.json",
        R"({"homePageTutorialConfig": {"isGameStartTutorialEnabled": false, "isHomePageTutorialEnabled": false}})");
    data_.Write("preferences.json", std::string(R"({"local:StoredChipsCount": ")") + StoredChips() + "\"}");
    Start();
  }
  void TearDown() override { Stop(); }
  virtual const char* StoredChips() const { return "9"; }

  void Start() {
    Options options = testing::RunOptions(data_.Path(), overlay_.Path());
    options.screenWidth = GetParam().width;
    options.screenHeight = GetParam().height;
    host_ = std::make_unique<GameHost>(options);
    host_->Engine().Scenes().LoadScene("Splash");
    testing::RunUntil(
        *host_, [this] { return Shown<Game::HomeWindow>() != nullptr; }, std::chrono::seconds(30));
    opened = 0;
    confetti = 0;
    nextPuzzleOpened = false;
    auto& bus = Signals();
    subscriptions_.push_back(bus.Subscribe<Game::ChipOpened>([this] { ++opened; }));
    subscriptions_.push_back(bus.Subscribe<Game::ShowJigsawConfetti>([this] { ++confetti; }));
    subscriptions_.push_back(bus.Subscribe<Game::Flow::OpenedNextPuzzle>([this] { nextPuzzleOpened = true; }));
    testing::RunFrames(*host_, 30);
  }
  // Ends the run; what it saved is in the data folder.
  void Stop() {
    if (!host_) return;
    testing::RunFrames(*host_, testing::kTestFps);
    subscriptions_.clear();
    host_.reset();
  }

  engine::DiContainer& Container() { return Corvath::Core::AppContext::Current()->Container(); }
  engine::SignalBus& Signals() { return *Container().Resolve<engine::SignalBus>(); }
  int Chips() { return Container().Resolve<Game::IJigsawPuzzleChipProvider>()->ChipsCount(); }
  std::vector<Game::JigsawPuzzleParent*> Puzzles() { return Container().Resolve<Game::JigsawGallery>()->Puzzles(); }
  Game::JigsawPuzzleParent* PuzzleInView() { return Container().Resolve<Game::PuzzleScroller>()->GetCurrentScrollPuzzle(); }
  template <class T>
  T* Shown() {
    if (Corvath::Core::AppContext::Current() == nullptr) return nullptr;
    T* window = Container().Resolve<Corvath::Ui::UiBuilder>()->FindWindow<T>();
    return window != nullptr && window->GetGameObject().ActiveInHierarchy() ? window : nullptr;
  }

  void Tap(engine::Vector2 at) { testing::TapAt(*host_, at); }
  void TapUi(const std::string& pathEnd) { testing::TapUiWhenReady(*host_, pathEnd); }
  // The screen centre of the one tile with a tap target: the glowing one.
  static std::optional<engine::Vector2> GlowingTile() {
    for (const auto& entry : DumpUi()) {
      if (!entry.contains("layer") || std::string(entry["path"]).find("Chip") == std::string::npos) continue;
      const auto rect = entry["rect"].get<std::vector<float>>();
      return engine::Vector2{rect[0] + rect[2] / 2, rect[1] + rect[3] / 2};
    }
    return std::nullopt;
  }
  // Opens the Gallery tab and waits for the pictures of the row.
  void OpenGallery() {
    TapUi("Tabs/Gallery");
    testing::RunUntil(
        *host_, [this] { return Container().Resolve<Game::JigsawGallery>()->Active() && !Puzzles().empty(); },
        std::chrono::seconds(10));
    testing::RunFrames(*host_, testing::kTestFps);
  }
  // Taps the glowing tile once it glows and waits for its opening to spend a chip.
  void OpenGlowingTile() {
    std::optional<engine::Vector2> tile;
    testing::RunUntil(*host_, [&] { return (tile = GlowingTile()).has_value(); });
    ASSERT_TRUE(tile.has_value());
    const int before = opened;
    Tap(*tile);
    testing::RunUntil(*host_, [&] { return opened == before + 1; });
  }
  void ExpectFirstPassedSecondCurrent() {
    const std::vector<Game::JigsawPuzzleParent*> puzzles = Puzzles();
    ASSERT_GE(puzzles.size(), 2u);
    EXPECT_EQ(puzzles[0]->State, Game::PuzzleState::Passed);
    EXPECT_EQ(puzzles[1]->State, Game::PuzzleState::Current);
    EXPECT_EQ(PuzzleInView(), puzzles[1]);
  }

  int opened = 0;
  int confetti = 0;
  bool nextPuzzleOpened = false;
  engine::testing::TempDir data_;
  engine::testing::TempDir overlay_;
  std::unique_ptr<GameHost> host_;
  std::vector<engine::Subscription> subscriptions_;
};

TEST_P(JigsawGalleryRun, TheLastTileCompletesThePictureAndTheClaimMovesOnToTheNextOneForGood) {
  OpenGallery();
  ASSERT_FALSE(Puzzles().empty());
  Game::JigsawPuzzleParent* first = Puzzles().front();
  EXPECT_EQ(PuzzleInView(), first);
  EXPECT_EQ(first->State, Game::PuzzleState::Current);
  ASSERT_EQ(first->ChipsCount, kFirstPictureTiles);

  for (int tile = 1; tile < kFirstPictureTiles; ++tile) {
    OpenGlowingTile();
    EXPECT_EQ(first->FindOpenedChips().size(), static_cast<std::size_t>(tile));
    EXPECT_EQ(Chips(), kFirstPictureTiles - tile);
  }
  EXPECT_EQ(confetti, 0);
  OpenGlowingTile();
  EXPECT_EQ(Chips(), 0);
  EXPECT_EQ(confetti, 1);
  EXPECT_EQ(first->State, Game::PuzzleState::Passed);
  EXPECT_TRUE(first->Chips().empty());
  ASSERT_NE(first->FullImage, nullptr);
  EXPECT_TRUE(first->FullImage->GetGameObject().ActiveInHierarchy());
  EXPECT_FALSE(GlowingTile().has_value());

  testing::RunUntil(
      *host_, [this] { return Shown<Game::JigsawGalleryGiftBoxWindow>() != nullptr; }, std::chrono::seconds(10));
  ASSERT_NE(Shown<Game::JigsawGalleryGiftBoxWindow>(), nullptr);
  EXPECT_FALSE(nextPuzzleOpened);
  TapUi("Panel/Buttons/ClaimButton");
  testing::RunUntil(*host_, [this] { return nextPuzzleOpened; }, std::chrono::seconds(10));
  EXPECT_EQ(Shown<Game::JigsawGalleryGiftBoxWindow>(), nullptr);
  ExpectFirstPassedSecondCurrent();
  Stop();

  const std::optional<Game::JigsawSave> stored = Game::testing::StoredRecord<Game::JigsawSave>(data_.Path());
  ASSERT_TRUE(stored.has_value());
  ASSERT_TRUE(stored->GalleryState.PuzzlesModels.has_value());
  const std::vector<Game::PuzzleModel>& models = *stored->GalleryState.PuzzlesModels;
  ASSERT_GE(models.size(), 2u);
  EXPECT_EQ(models[0].State, Game::PuzzleState::Passed);
  EXPECT_EQ(models[1].State, Game::PuzzleState::Current);
  EXPECT_TRUE(models[1].OpenedChips.empty());

  Start();
  OpenGallery();
  ExpectFirstPassedSecondCurrent();
}

// From three chips: the first picture covered but for its glowing tile, with its name, a dot per picture and
// "0/9"; the tile's tap makes it "1/9" for a chip; a long swipe brings the second picture in under its cover and
// fades the progress panel away.
class JigsawGalleryThreeChipsRun : public JigsawGalleryRun {
 protected:
  const char* StoredChips() const override { return "3"; }
  static std::optional<nlohmann::json> UiEntry(const std::string& pathEnd) {
    for (const auto& entry : DumpUi()) {
      if (std::string(entry["path"]).ends_with(pathEnd)) return entry;
    }
    return std::nullopt;
  }
  static std::string UiText(const std::string& pathEnd) {
    const std::optional<nlohmann::json> entry = UiEntry(pathEnd);
    return entry && (*entry)["text"].is_string() ? std::string((*entry)["text"]) : std::string();
  }
  static std::size_t Dots() {
    std::size_t dots = 0;
    for (const auto& entry : DumpUi()) dots += std::string(entry["path"]).ends_with("JigsawGalleryViews/Dots/Dot");
    return dots;
  }
  // A player's long swipe from right to left across the middle of the screen.
  void SwipeLeft() {
    const auto width = static_cast<float>(GetParam().width);
    const float y = static_cast<float>(GetParam().height) * 0.45f;
    host_->Input().Sink().PointerDown({width * 0.88f, y});
    for (int step = 1; step <= 10; ++step) {
      host_->Input().Sink().PointerMove({width * (0.88f - 0.076f * static_cast<float>(step)), y});
      testing::RunFrames(*host_, 1);
    }
    host_->Input().Sink().PointerUp({width * 0.12f, y});
    testing::RunFrames(*host_, 3);
  }
  float PanelAlpha() {
    Game::JigsawPanel* panel = Container().Resolve<Corvath::Core::IProvider<Game::JigsawPanel>>()->Instance();
    return panel->GetGameObject().GetComponent<engine::CanvasGroup>()->Alpha();
  }
};

TEST_P(JigsawGalleryThreeChipsRun, TheFirstPictureShowsItsProgressAndALongSwipeShowsTheSecondUnderItsCover) {
  OpenGallery();
  const std::vector<Game::JigsawPuzzleParent*> puzzles = Puzzles();
  ASSERT_GE(puzzles.size(), 3u);
  EXPECT_EQ(UiText("JigsawGalleryViews/Name"), puzzles[0]->Name);
  EXPECT_FALSE(puzzles[0]->Name.empty());
  EXPECT_EQ(Dots(), puzzles.size());
  EXPECT_EQ(UiText("Panel/Bar/Counter"), "0/9");
  EXPECT_TRUE(GlowingTile().has_value());

  OpenGlowingTile();
  testing::RunFrames(*host_, testing::kTestFps);
  EXPECT_EQ(UiText("Panel/Bar/Counter"), "1/9");
  EXPECT_EQ(Chips(), 2);
  EXPECT_FLOAT_EQ(PanelAlpha(), 1.0f);

  SwipeLeft();
  testing::RunUntil(*host_, [&] { return PuzzleInView() == puzzles[1]; }, std::chrono::seconds(5));
  testing::RunFrames(*host_, testing::kTestFps);
  ASSERT_NE(puzzles[1]->Overlay.root, nullptr);
  EXPECT_TRUE(puzzles[1]->Overlay.root->ActiveInHierarchy());
  EXPECT_EQ(puzzles[1]->State, Game::PuzzleState::NotPassed);
  EXPECT_FLOAT_EQ(PanelAlpha(), 0.0f);
  EXPECT_EQ(Chips(), 2);
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, JigsawGalleryThreeChipsRun,
                         ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{720, 1280}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

INSTANTIATE_TEST_SUITE_P(PhoneSizes, JigsawGalleryRun, ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{720, 1280}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace app
