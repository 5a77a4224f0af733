// The sort mode's level tutorials in the real game, played in process as a new player would: the taps go to
// the bottles' places on the screen and the guidance is read from the UI dump.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/GameHost.h"
#include "app/UiDump.h"
#include "app/testing/GameRunSteps.h"
#include "engine/io/Files.h"
#include "engine/io/testing/TempDir.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "framework/Scripts/Context/AppContext.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/Shared/Views/Reminders/RemindedButton.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/Shared/Views/GiftBox/GiftBoxWindow.h"
#include "game/Shared/Views/Windows/LevelCompletedWindow.h"
#include "game/SortGame/Hud/SortGameWindowButtonsProvider.h"
#include "game/SortGame/Tutorials/AdditionalFlaskTutorialView.h"
#include "game/SortGame/Tutorials/FirstSortLevelTutorialView.h"
#include "game/SortGame/Tutorials/SecondSortLevelTutorialView.h"
#include "game/SortGame/Views/Bottle.h"
#include "game/SortGame/Views/BottleSelection.h"
#include "game/SortGame/Views/VantrelLevel.h"

namespace app {
namespace {

using ::testing::ElementsAre;

// Seconds, equal to the additionalFlaskTutorialWaitTime that Start writes into the overlay, so the
// two change together. The test waits up to this plus 10, so 12 seconds is a ceiling and the wait
// ends as soon as the hint is up.
constexpr float HintWait = 2;
// The same pairing with SortDelay in the reminder settings that Start writes: both are 2, and the
// test's ceiling is again 10 seconds more.
constexpr float RemindDelay = 2;

// The host is built in Start and not in SetUp, because a test first chooses its stored bottle and,
// through screen_, its screen size. From there each helper works on the running game: a lookup
// finds a bottle or a dumped element, Tap sends the pointer to its place, and RunUntil drives
// frames until the effect can be seen.
class SortTutorialsRun : public ::testing::Test {
 protected:
  // Overlay, preferences and options must all be in place before the GameHost is made from them;
  // screen_ is read here too, so a later change to it has no effect on the run. On return the home
  // window has been seen and the sort mode's entry has been tapped if one was offered.
  void Start(bool storedBottle) {
    overlay_.Write("Configs/tutorials_config.json", R"({
      "sortTutorialConfig": {"isAdditionalFlaskTutorialEnabled": true, "maxAdditionalFlaskTutorialCount": 3,
                             "additionalFlaskTutorialWaitTime": 2, "isFirstLevelTutorialEnabled": true,
                             "isSecondLevelTutorialEnabled": true, "isTapToSelectBlockTextEnabled": true,
                             "isTapToMoveBlockTextEnabled": true, "isPlaceBlocksSameColorTextEnabled": true},
      "homePageTutorialConfig": {"isGameStartTutorialEnabled": true, "isHomePageTutorialEnabled": true}})");
    // A level-end interstitial would take the taps meant for the level-end windows.
    overlay_.Write("Configs/interstitial.json", R"({"InterstitialsEnabled": false})");
    overlay_.Write("Settings/Shared/AFKReminderSettings.json", R"({"MordaneDelay": 10, "SortDelay": 2})");
    // The stored bottle comes in as saved player state, written to the data directory ahead of the
    // host, so the game starts with it as if it had been earned in an earlier session.
    if (storedBottle) {
      std::filesystem::create_directories(data_.Path());
      engine::files::WriteAllBytes(data_.Path() / "preferences.json", R"({"local:StoredAdditionalBottlesCount": "1"})");
    }
    Options options = testing::RunOptions(data_.Path(), overlay_.Path());
    std::tie(options.screenWidth, options.screenHeight) = screen_;
    host_ = std::make_unique<GameHost>(options);
    host_->Engine().Scenes().LoadScene("Splash");
    // Polling can begin before the game has a context, as Window gives nullptr until there is one.
    testing::RunUntil(*host_, [this] { return Window<Game::HomeWindow>() != nullptr; }, std::chrono::seconds(30));
    testing::RunFrames(*host_, 30);
    EnterSort();
  }
  // The host goes while both temporary directories still exist. The order of the members, with
  // host_ last, keeps the same rule on destruction.
  void TearDown() override { host_.reset(); }

  // Needs a current AppContext, as the pointer is used unchecked; code that may run earlier goes
  // through Window, which checks first.
  engine::DiContainer& Container() { return Corvath::Core::AppContext::Current()->Container(); }
  // Gives nullptr for three cases alike: no context yet, no such window, or a window that is
  // inactive in the hierarchy. Null therefore means "not on show", which is what the waits and the
  // closing checks rely on.
  template <class T>
  T* Window() {
    if (Corvath::Core::AppContext::Current() == nullptr) return nullptr;
    T* window = Container().Resolve<Corvath::Ui::UiBuilder>()->FindWindow<T>();
    return window != nullptr && window->GetGameObject().ActiveInHierarchy() ? window : nullptr;
  }
  template <class T>
  T& WaitForWindow() {
    testing::RunUntil(*host_, [this] { return Window<T>() != nullptr; }, std::chrono::seconds(30));
    return *Window<T>();
  }
  Game::BottleSelection& Selection() { return *Container().Resolve<Game::BottleSelection>(); }
  Game::VantrelLevel& Level() { return *Container().Resolve<Game::ILevelViewProvider<Game::VantrelLevel>>()->Level(); }
  // Indexes count from 0, while some comments in the tests count bottles from 1, so "bottle 2"
  // there is index 1. An index out of range, negative ones included, throws from at().
  Game::Bottle& BottleAt(int index) { return *Level().Bottles().at(static_cast<std::size_t>(index)); }
  std::vector<std::int32_t> CubesOf(int index) { return BottleAt(index).Stack().Cubes(); }

  // Down and up go in at the same point with no frame between them; the three frames after that
  // let the game act on the tap before the caller looks at the result.
  void Tap(engine::Vector2 at) {
    host_->Input().Sink().PointerDown(at);
    host_->Input().Sink().PointerUp(at);
    testing::RunFrames(*host_, 3);
  }
  // The path is matched by its end and the first match in the dump wins, so pathEnd has to be long
  // enough to tell elements apart. The rectangle is x, y, width, height: {100, 200, 80, 40} gives
  // the centre (140, 220). With interactable set, an entry that lacks the flag counts as not
  // interactable; without it, things that take no taps, such as the hand, are found too.
  std::optional<engine::Vector2> UiCentre(const std::string& pathEnd, bool interactable) {
    for (const auto& entry : DumpUi()) {
      const std::string path = entry["path"];
      if ((interactable && !entry.value("interactable", false)) || !path.ends_with(pathEnd)) continue;
      const auto rect = entry["rect"].get<std::vector<float>>();
      return engine::Vector2{rect[0] + rect[2] / 2, rect[1] + rect[3] / 2};
    }
    return std::nullopt;
  }
  void EnterSort() {
    if (const std::optional<engine::Vector2> centre = testing::WaitForSortModeEntry(*host_)) Tap(*centre);
  }
  void TapUi(const std::string& pathEnd) {
    std::optional<engine::Vector2> centre;
    testing::RunUntil(*host_, [&] { return (centre = UiCentre(pathEnd, true)).has_value(); }, std::chrono::seconds(20));
    Tap(*centre);
  }
  // The middle of the bottle's tap target on the screen, whether or not it takes taps now.
  engine::Vector2 BottleCentre(int index) {
    const auto* collider = BottleAt(index).GetGameObject().GetComponentInChildren<engine::BoxCollider>(true);
    // The bounds are in world space, so the centre goes through the main camera; the pointer needs
    // only x and y of the result.
    const engine::Vector3 centre = collider->GetBounds().center;
    const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(centre);
    return {screen.x, screen.y};
  }
  void TapBottle(int index) { Tap(BottleCentre(index)); }
  void WaitForLanding() {
    testing::RunUntil(*host_, [this] { return !Selection().LastMoveRunning(); }, std::chrono::seconds(20));
  }
  // The first tap lifts and the second names the target, so no bottle may be selected on entry, or
  // the first tap would be taken as a target. Waiting for the landing lets the next pour or check
  // start from settled stacks.
  void Pour(int from, int to) {
    TapBottle(from);
    TapBottle(to);
    WaitForLanding();
  }
  // The level is read from the provider and checked for null here, since Level() would dereference
  // it between levels. The bottle count alone can't tell levels 1 and 2 apart, as both have four,
  // so callers first wait for the tutorial view of the level they want.
  void WaitForLevel(std::size_t bottles) {
    testing::RunUntil(*host_, [&] {
      auto* level = Container().Resolve<Game::ILevelViewProvider<Game::VantrelLevel>>()->Level();
      return level != nullptr && level->Bottles().size() == bottles;
    }, std::chrono::seconds(30));
    testing::RunFrames(*host_, 20);
  }
  // Leads on from a won level as a player does, whatever the win opened (the gift box window, the
  // level-completed window), until neither is open any more.
  void Continue() {
    // Before the win's windows open, neither is on show, which looks just like being done. This
    // flag keeps the wait going until at least one lead-on button has been tapped.
    bool tapped = false;
    testing::RunUntil(
        *host_,
        [&] {
          for (const std::string& button : testing::LevelEndLeadOnButtons()) {
            if (const std::optional<engine::Vector2> centre = UiCentre(button, true)) {
              Tap(*centre);
              tapped = true;
              // The tap may have opened or closed a window, so the buttons are searched afresh on
              // the next poll.
              return false;
            }
          }
          return tapped && Window<Game::LevelCompletedWindow>() == nullptr && Window<Game::GiftBoxWindow>() == nullptr;
        },
        std::chrono::seconds(40));
  }
  // The hand's place in the dump, once shown.
  std::optional<engine::Vector2> Hand(const std::string& view) { return UiCentre(view + "/Hand", false); }

  // Level 1: [0 0 0], [0], [1 1], [1 1] from the bottom up.
  void PlayFirstLevel() {
    WaitForWindow<Game::FirstSortLevelTutorialView>();
    WaitForLevel(4);
    // Index 1's single 0 tops up [0 0 0] to four, then the two halves of colour 1 join in index 3;
    // two pours win the level.
    Pour(1, 0);
    Pour(2, 3);
    Continue();
  }
  // Level 2 ([0 1 1 1], [1 0 0], [0], empty) as the guidance leads it, then the rest of the win.
  void PlaySecondLevel() {
    WaitForWindow<Game::SecondSortLevelTutorialView>();
    WaitForLevel(4);
    // The two 0s on top of [1 0 0] go to index 2, leaving [1] and [0 0 0]. The next pour puts 1 1
    // 1 on that [1], and the last moves the remaining 0, so indexes 1 and 2 end full with one
    // colour each. In any other order the colours would block one another or need the empty
    // bottle.
    Pour(1, 2);
    Pour(0, 1);
    Pour(0, 2);
    Continue();
  }

  engine::testing::TempDir data_;
  engine::testing::TempDir overlay_;
  // Width, then height, in pixels; to take effect it must be set before Start.
  std::pair<int, int> screen_{1080, 1920};
  std::unique_ptr<GameHost> host_;
};

TEST_F(SortTutorialsRun, TheFirstTwoLevelsAreGuidedToTheirWins) {
  Start(false);
  auto& first = WaitForWindow<Game::FirstSortLevelTutorialView>();
  WaitForLevel(4);
  // The hand on bottle 2; bottle 1 refuses taps until bottle 2 is lifted.
  testing::RunUntil(*host_, [&] { return Hand("FirstSortLevelTutorialView").has_value(); }, std::chrono::seconds(10));
  // Only x is compared, with 80 pixels of play on a screen 1080 wide, so the hand need not sit
  // exactly on the bottle's centre.
  EXPECT_NEAR(Hand("FirstSortLevelTutorialView")->x, BottleCentre(1).x, 80);
  EXPECT_FALSE(BottleAt(0).TakesTaps());
  TapBottle(0);
  // The tap was really sent to the bottle's place, so this shows that the refusal holds for input
  // and not just in the TakesTaps flag.
  EXPECT_EQ(Selection().SelectedBottle(), nullptr);
  TapBottle(1);
  ASSERT_EQ(Selection().SelectedBottle(), &BottleAt(1));
  EXPECT_TRUE(BottleAt(0).TakesTaps());
  // Lifting the bottle moves the hand on to the one it should be poured into.
  EXPECT_NEAR(Hand("FirstSortLevelTutorialView")->x, BottleCentre(0).x, 80);
  TapBottle(0);
  WaitForLanding();
  EXPECT_THAT(CubesOf(0), ElementsAre(0, 0, 0, 0));
  // The tutorial is complete after its one guided pour, though the level is not yet won: indexes 2
  // and 3 still have to be joined, now without a hand.
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_FALSE(Hand("FirstSortLevelTutorialView").has_value());
  Pour(2, 3);
  Continue();

  // Level 2: markers over the other bottles while a cube is held.
  // Level 2: [0 1 1 1], [1 0 0], [0] and an empty bottle.
  auto& second = WaitForWindow<Game::SecondSortLevelTutorialView>();
  WaitForLevel(4);
  EXPECT_FALSE(BottleAt(0).TakesTaps());
  EXPECT_FALSE(BottleAt(2).TakesTaps());
  TapBottle(1);
  ASSERT_EQ(Selection().SelectedBottle(), &BottleAt(1));
  EXPECT_TRUE(second.IsFirstTutorialStagePassed());
  int markers = 0;
  for (const auto& entry : DumpUi()) {
    const std::string path = entry["path"];
    // Entries with Glyph in their path are left out, so a marker with a glyph beneath it counts
    // once.
    if (path.find("SecondSortLevelTutorialView/Markers/") != std::string::npos && path.find("Glyph") == std::string::npos) {
      ++markers;
    }
  }
  EXPECT_EQ(markers, 2);  // a wrong one over bottle 1, a target over bottle 3; none over the empty one
  TapBottle(2);
  WaitForLanding();
  // The guided pour has opened index 0 to taps again, which the next pour needs as it starts from
  // there.
  EXPECT_TRUE(BottleAt(0).TakesTaps());
  Pour(0, 1);
  Pour(0, 2);
  Continue();
}

TEST_F(SortTutorialsRun, OnLevelThreeAnIdlePlayerWithAStoredBottleIsShownTheExtraBottleButton) {
  Start(true);
  PlayFirstLevel();
  PlaySecondLevel();
  auto& hint = WaitForWindow<Game::AdditionalFlaskTutorialView>();
  WaitForLevel(5);
  // Two taps on one bottle name no second bottle, so no pour starts and the level stays as it was
  // before the idle wait.
  TapBottle(0);
  TapBottle(0);
  testing::RunUntil(*host_, [&] { return hint.IsHintShown(); }, std::chrono::seconds(static_cast<int>(HintWait) + 10));
  const auto buttons = Container().Resolve<Corvath::Core::IProvider<Game::SortGameWindowButtonsProvider>>();
  const std::optional<engine::Vector2> button = UiCentre("SortProgressWindow/Safe/AdditionalBottleButton", true);
  ASSERT_TRUE(button.has_value());
  testing::RunFrames(*host_, 5);
  EXPECT_NEAR(Hand("AdditionalFlaskTutorialView")->x, button->x, 120);
  // Summing the slots covers extra room in either form, a new bottle or a larger one. Five bottles
  // of 4 slots would make 20, and even 21 afterwards would pass.
  const auto capacity = [this] {
    int slots = 0;
    for (const Game::Bottle* bottle : Level().Bottles()) slots += bottle->MaxStackSize();
    return slots;
  };
  // Has to be read before the tap, which is what changes it.
  const int before = capacity();
  Tap(*button);
  testing::RunFrames(*host_, 10);
  EXPECT_EQ(Window<Game::AdditionalFlaskTutorialView>(), nullptr);
  EXPECT_FALSE(Hand("AdditionalFlaskTutorialView").has_value());
  EXPECT_GT(capacity(), before);

  // Idle for the reminder's delay: the extra-bottle button bumps.
  auto* reminded = buttons->Instance()->AdditionalBottleView()->GetGameObject().GetComponent<Game::RemindedButton>();
  ASSERT_NE(reminded, nullptr);
  testing::RunUntil(*host_, [&] { return reminded->IsBumping(); }, std::chrono::seconds(static_cast<int>(RemindDelay) + 10));
}

// The canvas scale a label is drawn at: its root canvas's factor and the scales of the nodes below it.
float DrawScale(const engine::Transform& label) {
  float scale = 1;
  const engine::Canvas* root = nullptr;
  float below = 1;
  for (const engine::Transform* node = &label; node != nullptr; node = node->Parent()) {
    if (const auto* canvas = node->GetGameObject().GetComponent<engine::Canvas>()) {
      root = canvas;
      // Taken before this node's own scale is multiplied in, so the root canvas counts through its
      // ScaleFactor alone; a nested canvas's scale still enters on the way up.
      scale = below;
    }
    below *= std::abs(node->LocalScale().x);
  }
  return root != nullptr ? root->ScaleFactor() * scale : scale;
}

// The label's lines, laid out in its screen rectangle by the engine's text layout with the renderer's fonts.
std::vector<std::string> LinesOf(const engine::Text& label, engine::FontMetrics& fonts) {
  const float scale = DrawScale(label.GetTransform());
  std::vector<engine::StyledRun> runs;
  for (const engine::TextRun& run : label.Runs()) {
    // Font sizes are whole pixels, so a run of 40 at scale 0.67 is 26.8 and laid out at 27; the
    // floor of 1 keeps tiny runs from becoming size 0.
    runs.push_back({run.text, run.color, run.bold, std::max(1, static_cast<int>(std::lround(run.size * scale)))});
  }
  // One number holds both directions as vertical * 3 + horizontal: 5 splits into horizontal 2 and
  // vertical 1.
  const int alignment = static_cast<int>(label.Alignment());
  const engine::TextBlockStyle style{static_cast<engine::HorizontalAlignment>(alignment % 3),
                                     static_cast<engine::VerticalAlignment>(alignment / 3),
                                     label.GetHorizontalOverflow() == engine::Text::HorizontalOverflow::Wrap,
                                     label.LineSpacing()};
  const engine::Rect rect = label.ScreenRect();
  const engine::TextLayout layout = engine::LayOutText(runs, style, rect.width, rect.height, fonts);
  // Segments with the same y belong to one line, so differently styled runs on it are joined
  // again, and the map hands the lines back in order of rising y. A layout without segments gives
  // an empty result.
  std::map<float, std::string> lines;
  for (const engine::TextLayout::Segment& segment : layout.segments) lines[segment.y] += segment.text;
  std::vector<std::string> texts;
  for (const auto& [y, text] : lines) texts.push_back(text);
  return texts;
}

// Words are what whitespace separates: several spaces count as one gap, a blank line gives 0, and
// punctuation standing alone counts as a word.
int WordsIn(const std::string& line) {
  std::istringstream words(line);
  int count = 0;
  for (std::string word; words >> word;) ++count;
  return count;
}

class SortCaptionRun : public SortTutorialsRun, public ::testing::WithParamInterface<std::pair<int, int>> {};

// Both phrases of the first level's caption, as the screen shows them: no line holds a single word.
TEST_P(SortCaptionRun, NoLineOfTheFirstLevelsCaptionIsASingleWord) {
  // Must come before Start, which copies the size into the host's options.
  screen_ = GetParam();
  Start(false);
  auto& view = WaitForWindow<Game::FirstSortLevelTutorialView>();
  WaitForLevel(4);
  const engine::Text& caption = *view.GetTransform().Find("Caption")->GetGameObject().GetComponent<engine::Text>();
  testing::RunUntil(*host_, [&] { return !caption.GetText().empty(); }, std::chrono::seconds(10));
  // A copy, as the label's own text changes after the tap and the wait below compares against the
  // old phrase. The first layout is likewise taken before the tap.
  const std::string first = caption.GetText();
  std::vector<std::vector<std::string>> laidOut{LinesOf(caption, host_->Renderer().Texts().Fonts())};
  TapBottle(1);  // the first phrase gives way to the second
  testing::RunUntil(*host_, [&] { return caption.GetText() != first; }, std::chrono::seconds(10));
  laidOut.push_back(LinesOf(caption, host_->Renderer().Texts().Fonts()));
  for (const std::vector<std::string>& lines : laidOut) {
    // Without this, a caption that produced no lines would pass, since the loop below would check
    // nothing.
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) EXPECT_GE(WordsIn(line), 2) << "\"" << line << "\"";
  }
}

// Both screens have the same 9:16 shape and differ in pixel size, so what is tried is how rounding
// fonts to whole pixels changes the line breaks.
INSTANTIATE_TEST_SUITE_P(PhoneScreens, SortCaptionRun,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{720, 1280}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& info) {
                           // Test names may hold only letters, digits and underscores, hence the
                           // "x", as in 1080x1920.
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace app
