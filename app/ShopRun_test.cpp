// The shop played in process at both phone sizes, with the shop reached from the first level: the home coin
// counter's button opens it on the remembered tab, a coin item is bought, shown for its show time and applied,
// a dear one asks for coins, a rewarded item and the more-coins button are paid by the placeholder's rewarded
// ad, the count-down survives a restart, and a cube skin bought from the sort pause window re-skins the level
// at once. Taps land where the UI dump shows the controls. With MORDANE_SHOP_SHOTS naming a folder, the
// screens are kept there as screenshots.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/Advertiser/IAdvertiser.h"
#include "app/GameHost.h"
#include "app/UiDump.h"
#include "app/testing/GameRunSteps.h"
#include "engine/io/testing/TempDir.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scripts/Context/AppContext.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/Shared/Wallet/IWallet.h"
#include "framework/Shared/Wallet/Transaction.h"
#include "game/Shared/Currencies/Coin.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/Shared/Views/Windows/ServiceWindows.h"
#include "game/Shared/testing/StoredRecord.h"
#include "game/Shop/Logic/IShop.h"
#include "game/Shop/Logic/ShopSignals.h"
#include "game/Shop/Saves/ShopSave.h"
#include "game/Shop/Views/ReceivedShopItemPreviewWindow.h"
#include "game/Shop/Views/ShopMoreCoinsButton.h"
#include "game/Shop/Views/ShopWindow.h"
#include "game/SortGame/Hud/SortPauseWindow.h"
#include "game/SortGame/Views/Bottle.h"
#include "game/SortGame/Views/VantrelLevel.h"

namespace app {
namespace {

using Game::Shop::ShopGroup;
using ::testing::Contains;
using ::testing::ElementsAre;

// The test parameter in pixels. It sets the host's screen, and as "1080x1920" it ends the test
// names and the screenshot file names.
struct ScreenSize {
  int width;
  int height;
};

// The packaged shop as a remote configuration opening it from the first level.
std::string ShopFromTheFirstLevel() {
  // Only MinLevel is changed, so the prices, groups and items the tests expect are those of the
  // packaged shop and have to follow it when it changes.
  const engine::ResourceStore packaged(engine::ResourceStore::PackagedRoot());
  nlohmann::json shop = nlohmann::json::parse(packaged.LoadText("Configs/shop"));
  shop["MinLevel"] = 1;
  return shop.dump();
}

// The seconds the packaged placeholder network takes to grant a rewarded ad's reward.
double RewardSeconds() {
  // Read from the settings instead of written as a number, so the waiting time the rewarded ad
  // test expects moves with the packaged value.
  const engine::ResourceStore packaged(engine::ResourceStore::PackagedRoot());
  return nlohmann::json::parse(packaged.LoadText("Settings/PrimaryAdNetworkSettings"))["formats"]["Rewarded"]
      ["rewardSeconds"]
          .get<double>();
}

// The centre of the interactable dump entry whose rectangle is `rect`.
std::optional<engine::Vector2> DumpedCentreOf(const engine::Rect& rect) {
  // Half a pixel of slack for float rectangles: 100.0 and 100.4 match, 100.0 and 100.5 do not.
  const auto near = [](float a, float b) { return std::abs(a - b) < 0.5f; };
  for (const auto& entry : DumpUi()) {
    // An entry without the flag counts as not interactable, so a control that does not take input
    // yet gives no centre and TapOn goes on polling.
    if (!entry.value("interactable", false)) continue;
    const auto r = entry["rect"].get<std::vector<float>>();
    if (near(r[0], rect.x) && near(r[1], rect.y) && near(r[2], rect.width) && near(r[3], rect.height)) {
      return engine::Vector2{r[0] + r[2] / 2, r[1] + r[3] / 2};
    }
  }
  return std::nullopt;
}

// The screen rectangle of a UI object. An object whose transform is no RectTransform gives a
// default Rect, not an error.
engine::Rect ScreenRectOf(const engine::GameObject& object) {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(&object.GetTransform());
  return rect != nullptr ? rect->ScreenRect() : engine::Rect{};
}

// The result points into `save` and is good only while that save lives unchanged. It is null when
// the shop stored no entry for the id.
const Game::Shop::ItemSave* EntryOf(const Game::Shop::ShopSaveComponent& save, const std::string& id) {
  const auto found = std::find_if(save.ShopItems.begin(), save.ShopItems.end(),
                                  [&](const Game::Shop::ItemSave& entry) { return entry.Id == id; });
  return found != save.ShopItems.end() ? &*found : nullptr;
}

// One game at a time on folders that belong to the test. Stop ends the host but leaves data_ and
// overlay_ alone, so a following Start is the same player coming back with the same configuration.
class ShopRun : public ::testing::TestWithParam<ScreenSize> {
 protected:
  void SetUp() override {
    overlay_.Write(
        "Configs/tutorials_config.json",
        R"({"homePageTutorialConfig": {"isGameStartTutorialEnabled": false, "isHomePageTutorialEnabled": false}})");
    // Both overrides are written before Start, which hands the overlay folder to the new host.
    overlay_.Write("Configs/shop.json", ShopFromTheFirstLevel());
    Start();
  }
  void TearDown() override { Stop(); }

  // Builds a host and plays it up to the home window. Tests call it again after Stop for a second
  // run. Pointers to windows, cells or timers from the run before are dead by then and must be
  // fetched anew.
  void Start() {
    Options options = testing::RunOptions(data_.Path(), overlay_.Path());
    options.screenWidth = GetParam().width;
    options.screenHeight = GetParam().height;
    host_ = std::make_unique<GameHost>(options);
    host_->Engine().Scenes().LoadScene("Splash");
    testing::RunUntil(
        *host_, [this] { return Shown<Game::HomeWindow>() != nullptr; }, std::chrono::seconds(30));
    // The bus is resolved through the app context, so subscribing has to wait until the home
    // window is up. Each payment is kept as its signed whole amount and its info: -40 with "Shop,
    // SortCubes:SortCubes_Candy" becomes "-40 Shop, SortCubes:SortCubes_Candy".
    payments_ = Signals().Subscribe<Corvath::Wallet::TransactionCompleted>(
        [this](const Corvath::Wallet::TransactionCompleted& done) {
          payments.push_back(std::to_string(static_cast<int>(done.Transaction.Amount.Value())) + " " +
                             done.Transaction.Info);
        });
    // Cleared so that a restarted run's expectations see only its own switches. `payments` is not
    // cleared and keeps growing over a restart.
    tabsSwitched.clear();
    tabs_ = Signals().Subscribe<Game::Shop::GroupTabSwitched>(
        [this](const Game::Shop::GroupTabSwitched& switched) { tabsSwitched.push_back(switched.Group); });
    testing::RunFrames(*host_, 30);
  }
  // Ends the run; what it saved is in the data folder.
  void Stop() {
    // A test that has stopped the game itself reaches this again through TearDown, where there is
    // no host left to step.
    if (!host_) return;
    testing::RunFrames(*host_, testing::kTestFps);
    // The subscriptions are dropped while the host still runs, before the reset below ends the
    // game they listen to.
    payments_ = {};
    tabs_ = {};
    host_.reset();
  }
  // Reads the shop's record from the data folder, not from the running game, so the tests call it
  // after Stop. It is empty when there is no record.
  std::optional<Game::Shop::ShopSaveComponent> StoredShop() {
    return Game::testing::StoredRecord<Game::Shop::ShopSaveComponent>(data_.Path());
  }

  // Needs a current app context, which is not checked here. This and the helpers built on it
  // belong between Start and Stop.
  engine::DiContainer& Container() { return Corvath::Core::AppContext::Current()->Container(); }
  engine::SignalBus& Signals() { return *Container().Resolve<engine::SignalBus>(); }
  Game::Shop::IShop& Shop() { return *Container().Resolve<Game::Shop::IShop>(); }
  Corvath::Ads::IAdvertiser& Ads() { return *Container().Resolve<Corvath::Ads::IAdvertiser>(); }
  // Seconds on the engine's clock, which moves with the stepped frames. Durations measured with it
  // do not depend on how fast the machine runs.
  double Now() { return host_->Engine().Clock().RealtimeSeconds(); }
  int Coins() {
    return static_cast<int>(
        Container().Resolve<Corvath::Wallet::IWallet>()->GetAmountOf(Game::Coin::Instance()).Value());
  }
  // The window of that type if it is on screen. It is null before the app context exists, which
  // lets Start poll it from the first frame, and also for a window that exists but is inactive.
  template <class T>
  T* Shown() {
    if (Corvath::Core::AppContext::Current() == nullptr) return nullptr;
    T* window = Container().Resolve<Corvath::Ui::UiBuilder>()->FindWindow<T>();
    return window != nullptr && window->GetGameObject().ActiveInHierarchy() ? window : nullptr;
  }

  void Tap(engine::Vector2 at) { testing::TapAt(*host_, at); }
  void TapUi(const std::string& pathEnd) { testing::TapUiWhenReady(*host_, pathEnd); }
  // Taps a control at the centre the dump gives for it, once it takes input.
  void TapOn(const engine::GameObject& control) {
    std::optional<engine::Vector2> centre;
    // The control's rectangle is read again at each poll, so one that is still sliding in is
    // matched where it stands now. The predicate leaves the centre it found in `centre`, and
    // without one nothing is tapped.
    testing::RunUntil(*host_, [&] { return (centre = DumpedCentreOf(ScreenRectOf(control))).has_value(); });
    if (centre) Tap(*centre);
  }
  // With the variable unset the picture goes to the test's temporary folder, so rendering and
  // writing are checked either way. "tab-Cubes" at the first size becomes tab-Cubes-1080x1920.png.
  void Shoot(const std::string& name) {
    const char* folder = std::getenv("MORDANE_SHOP_SHOTS");
    const std::filesystem::path path = (folder != nullptr ? std::filesystem::path(folder) : shots_.Path()) /
                                       (name + "-" + std::to_string(GetParam().width) + "x" +
                                        std::to_string(GetParam().height) + ".png");
    host_->Renderer().Screenshot(host_->Engine().GetWorld(), path);
    EXPECT_TRUE(std::filesystem::exists(path));
  }

  // Opens the shop from the home page's coin counter and lets its cells come in.
  Game::Shop::ShopWindow& OpenFromHome() {
    TapUi("Home/CoinCounter/ShopButton");
    return WaitForShop();
  }
  // Also used by the way in from the sort pause window, where no home button is tapped. The extra
  // second of frames lets the cells settle before their rectangles are used for taps.
  Game::Shop::ShopWindow& WaitForShop() {
    testing::RunUntil(*host_, [this] { return Shown<Game::Shop::ShopWindow>() != nullptr; });
    testing::RunFrames(*host_, testing::kTestFps);
    return *Shown<Game::Shop::ShopWindow>();
  }
  // Closes the shop and lets its window go before the next tap.
  void CloseShop() {
    TapUi("ShopWindow/Panel/CloseButton");
    testing::RunUntil(*host_, [this] { return Shown<Game::Shop::ShopWindow>() == nullptr; });
    testing::RunFrames(*host_, testing::kTestFps);
  }
  // Waits for the tab itself to report the selection, then a second more for its page. A group
  // that has no tab is passed over without a tap, so the caller's next expectation has to notice
  // it.
  void SelectTab(Game::Shop::ShopWindow& window, ShopGroup group) {
    for (Game::Shop::ShopGroupTab* tab : window.Tabs()) {
      if (tab->ShopGroup() != group) continue;
      TapOn(tab->GetGameObject());
      testing::RunUntil(*host_, [tab] { return tab->IsSelected(); });
    }
    testing::RunFrames(*host_, testing::kTestFps);
  }
  // Looks through the views of all groups, not just the selected one, so a cell is found even when
  // its page is off screen. A missing id throws, which fails the test with the id in the message.
  static Game::Shop::ShopItemView& CellOf(Game::Shop::ShopWindow& window, const std::string& id) {
    for (Game::Shop::ShopGroupView* group : window.GroupViews()) {
      if (Game::Shop::ShopItemView* cell = group->GetItemView(id)) return *cell;
    }
    throw std::out_of_range("no cell for " + id);
  }
  // Shows the bought item for its show time, then closes by itself.
  void WaitOutThePreview(const std::string& shot) {
    testing::RunUntil(*host_, [this] { return Shown<Game::Shop::ReceivedShopItemPreviewWindow>() != nullptr; });
    // Taken when the window is first seen, which can be a little after it opened. The check at the
    // end therefore allows 0.05 s, three frames of 1/60 s.
    const double opened = Now();
    const float showTime = Shown<Game::Shop::ReceivedShopItemPreviewWindow>()->ShowTime();
    testing::RunFrames(*host_, 20);
    Shoot(shot);
    // The limit is the show time plus two seconds: a show time of 1.5 s gives 3500 ms.
    testing::RunUntil(
        *host_, [this] { return Shown<Game::Shop::ReceivedShopItemPreviewWindow>() == nullptr; },
        std::chrono::milliseconds(static_cast<int>(showTime * 1000) + 2000));
    EXPECT_GE(Now() - opened, showTime - 0.05);
  }

  std::vector<std::string> payments;
  std::vector<ShopGroup> tabsSwitched;
  engine::testing::TempDir data_;
  engine::testing::TempDir overlay_;
  engine::testing::TempDir shots_;
  // Declared after the folders and before the subscriptions. Members are destroyed in reverse, so
  // the subscriptions go first, then the host, then the folders it works in.
  std::unique_ptr<GameHost> host_;
  engine::Subscription payments_;
  engine::Subscription tabs_;
};

TEST_P(ShopRun, TheCoinCountersButtonOpensTheShopOnTheRememberedTab) {
  Game::Shop::ShopWindow* window = &OpenFromHome();
  // Opening the shop announces its first tab like a switch. With nothing remembered yet that is
  // the cubes tab.
  EXPECT_THAT(tabsSwitched, ElementsAre(ShopGroup::SortCubes));
  ASSERT_EQ(window->Tabs().size(), 5u);
  EXPECT_TRUE(window->Tabs().front()->IsSelected());
  Shoot("tab-Cubes");
  // Starts at 1 because the cubes tab is already open and shot. The same index is used for Tabs()
  // and GroupViews(), so both must list the groups in the same order.
  for (std::size_t tab = 1; tab < window->Tabs().size(); ++tab) {
    SelectTab(*window, window->Tabs()[tab]->ShopGroup());
    Shoot("tab-" + window->GroupViews()[tab]->GroupName());
  }
  EXPECT_EQ(tabsSwitched.back(), ShopGroup::Backgrounds);

  // The cubes fill two pages; a swipe brings the second one, with its last cube skin, on screen.
  SelectTab(*window, ShopGroup::SortCubes);
  const Game::Shop::ShopGroupView& cubes = *window->GroupViews().front();
  ASSERT_EQ(cubes.Pages().size(), 2u);
  // Only the horizontal extent is tested, since the swipe moves the pages sideways. A cell cut by
  // either edge counts as off screen.
  const auto onScreen = [](const engine::GameObject& cell) {
    const engine::Rect rect = ScreenRectOf(cell);
    return rect.x >= 0 && rect.x + rect.width <= static_cast<float>(GetParam().width);
  };
  const engine::GameObject& lastCube = CellOf(*window, "SortCubes_Sunset").GetGameObject();
  EXPECT_FALSE(onScreen(lastCube));
  const engine::Rect page = ScreenRectOf(cubes.Pages().front()->GetGameObject());
  const float y = page.y + page.height / 2;
  host_->Input().Sink().PointerDown({page.x + page.width * 0.8f, y});
  // Ten moves of 0.06 of the page width, one a frame, lead from 0.8 to 0.2: on a page 1000 wide at
  // x = 0 the finger goes 800, 740, ... 200 and is lifted there.
  for (int step = 1; step <= 10; ++step) {
    host_->Input().Sink().PointerMove({page.x + page.width * (0.8f - 0.06f * static_cast<float>(step)), y});
    testing::RunFrames(*host_, 1);
  }
  host_->Input().Sink().PointerUp({page.x + page.width * 0.2f, y});
  testing::RunFrames(*host_, testing::kTestFps);
  EXPECT_TRUE(onScreen(lastCube));
  Shoot("Cubes-swiped");

  // The tab chosen last is the one the shop opens on, in this run and the next.
  SelectTab(*window, ShopGroup::BottleCaps);
  CloseShop();
  // Forgets the switches made so far, so the list below holds only what reopening the shop
  // announces.
  tabsSwitched.clear();
  window = &OpenFromHome();
  EXPECT_THAT(tabsSwitched, ElementsAre(ShopGroup::BottleCaps));
  EXPECT_TRUE(window->Tabs()[2]->IsSelected());
  Stop();
  Start();
  window = &OpenFromHome();
  EXPECT_THAT(tabsSwitched, ElementsAre(ShopGroup::BottleCaps));
  EXPECT_TRUE(window->Tabs()[2]->IsSelected());
}

TEST_P(ShopRun, ACoinItemIsBoughtShownAndAppliedAndADearOneAsksForMoreCoins) {
  Game::Shop::ShopWindow& window = OpenFromHome();
  EXPECT_EQ(Coins(), 100);
  Game::Shop::ShopItemView& candy = CellOf(window, "SortCubes_Candy");
  TapOn(*candy.Parts().moneyBuyButton);
  WaitOutThePreview("preview-Candy");
  // Matches the whole list: the item is charged once, and nothing else moves coins. The 100 coins
  // at the start less 40 leave 60.
  EXPECT_THAT(payments, ElementsAre("-40 Shop, SortCubes:SortCubes_Candy"));
  EXPECT_EQ(Coins(), 60);
  EXPECT_EQ(Shop().GetAppliedItem(ShopGroup::SortCubes)->Id(), "SortCubes_Candy");
  EXPECT_TRUE(candy.Parts().appliedView->ActiveInHierarchy());
  Shoot("Candy-applied");

  SelectTab(window, ShopGroup::Backgrounds);
  TapOn(*CellOf(window, "Backgrounds_Meadow").Parts().moneyBuyButton);
  testing::RunUntil(*host_, [this] { return Shown<Game::NotEnoughCoinsWindow>() != nullptr; });
  testing::RunFrames(*host_, 20);
  Shoot("not-enough-coins");
  // The refused purchase must leave both the wallet and the item untouched.
  EXPECT_EQ(Coins(), 60);
  EXPECT_FALSE(Shop().GetItem("Backgrounds_Meadow")->IsBought());

  Stop();
  const auto save = StoredShop();
  ASSERT_TRUE(save.has_value());
  const Game::Shop::ItemSave* bought = EntryOf(*save, "SortCubes_Candy");
  ASSERT_NE(bought, nullptr);
  // A positive Payment is what the save keeps for a bought item; the refused background below
  // still has 0.
  EXPECT_GT(bought->Payment, 0);
  EXPECT_TRUE(bought->IsAppliedByPlayer);
  // One skin of a group is worn at a time, so applying Candy has to clear both marks on Classic,
  // the player's and the default one.
  EXPECT_FALSE(EntryOf(*save, "SortCubes_Classic")->IsAppliedByPlayer || EntryOf(*save, "SortCubes_Classic")->IsAppliedByDefault);
  EXPECT_EQ(EntryOf(*save, "Backgrounds_Meadow")->Payment, 0);
}

TEST_P(ShopRun, TheRewardedAdPaysForAnItemAndForCoinsWhoseCountDownARestartResumes) {
  Game::Shop::ShopWindow* window = &OpenFromHome();
  SelectTab(*window, ShopGroup::BottleCaps);
  testing::RunUntil(*host_, [this] { return Ads().IsRewardedAdReady(); });
  const auto silver = Shop().GetItem("BottleCaps_Silver");
  TapOn(*CellOf(*window, "BottleCaps_Silver").Parts().adBuyButton);
  const double asked = Now();
  testing::RunUntil(*host_, [&] { return silver->IsBought(); }, std::chrono::seconds(15));
  // The item must not be given before the ad has run up to its reward. `asked` is read after the
  // tap, so the measured time starts no earlier than the ad was asked for.
  EXPECT_GE(Now() - asked, RewardSeconds());
  WaitOutThePreview("preview-Silver");
  EXPECT_EQ(Shop().GetAppliedItem(ShopGroup::BottleCaps)->Id(), "BottleCaps_Silver");

  // The first ad has been used up, so the button is tapped only once another one is ready.
  testing::RunUntil(*host_, [this] { return Ads().IsRewardedAdReady(); }, std::chrono::seconds(10));
  const int before = Coins();
  TapUi("ShopWindow/Panel/MoreCoinsButton");
  testing::RunUntil(*host_, [&] { return Coins() > before; }, std::chrono::seconds(15));
  // The amount comes from the rise in the wallet, not from a fixed number: going from 100 to 150
  // would look for "50 ShopAdCoins". Contains is used because other payments may stand in the
  // list.
  EXPECT_THAT(payments, Contains(std::to_string(Coins() - before) + " ShopAdCoins"));
  const auto* timer = window->GetGameObject().GetComponentInChildren<Game::Shop::ButtonTimer>();
  ASSERT_NE(timer, nullptr);
  testing::RunUntil(*host_, [&] { return timer->IsRunning(); });
  EXPECT_FLOAT_EQ(timer->MaxTime(), 300.0f);
  testing::RunFrames(*host_, testing::kTestFps);
  Shoot("more-coins-counting");

  Stop();
  const auto save = StoredShop();
  ASSERT_TRUE(save.has_value());
  EXPECT_TRUE(save->ShopMoreCoinsButtonTimerEndPrediction.has_value());
  ASSERT_NE(EntryOf(*save, "BottleCaps_Silver"), nullptr);
  EXPECT_GT(EntryOf(*save, "BottleCaps_Silver")->Payment, 0);
  EXPECT_TRUE(EntryOf(*save, "BottleCaps_Silver")->IsAppliedByPlayer);

  // On the fixed clock the device's calendar starts each run at the real date and moves with the frames, so
  // the first run's frames may stand ahead of the real date; the second run starts once the real date has
  // passed the paid ad, as a player's would.
  if (save->ShopMoreCoinsButtonTimerEndPrediction) {
    // The end less the 300 s count-down is the moment the ad paid, and one second is added: an end
    // at 12:05:00 gives 12:00:01. This waits in real time, not in frames.
    std::this_thread::sleep_until(std::chrono::system_clock::time_point(
        *save->ShopMoreCoinsButtonTimerEndPrediction - std::chrono::seconds(300) + std::chrono::seconds(1)));
  }
  Start();
  window = &OpenFromHome();
  timer = window->GetGameObject().GetComponentInChildren<Game::Shop::ButtonTimer>();
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->IsRunning());
  EXPECT_GT(timer->MaxTime(), 0.0f);
  // The resumed timer takes the time that is left as its maximum. A full 300 here would mean that
  // the count-down had started over.
  EXPECT_LT(timer->MaxTime(), 300.0f);
  Shoot("more-coins-resumed");
}

TEST_P(ShopRun, ACubeSkinBoughtFromTheSortPauseWindowReskinsTheLevelAtOnce) {
  if (const std::optional<engine::Vector2> entry = testing::WaitForSortModeEntry(*host_)) Tap(*entry);
  const auto* levels = Container().Resolve<Game::ILevelViewProvider<Game::VantrelLevel>>().get();
  // Asks for the level at each call, as there is none while it loads; the list is then empty.
  const auto cubeSprites = [&] {
    std::vector<std::string> sprites;
    if (levels->Level() == nullptr) return sprites;
    for (const Game::Bottle* bottle : levels->Level()->Bottles()) {
      for (const Game::SortCube* cube : bottle->CubesStack()) {
        sprites.push_back(cube->GetGameObject().GetComponentInChildren<engine::SpriteRenderer>()->Sprite());
      }
    }
    return sprites;
  };
  const auto allOf = [&](const std::string& skin) {
    const std::vector<std::string> sprites = cubeSprites();
    // all_of holds for an empty list, so without the first test a level that has not been built
    // would pass as wearing any skin.
    return !sprites.empty() && std::all_of(sprites.begin(), sprites.end(),
                                           [&](const std::string& sprite) { return sprite.starts_with(skin); });
  };
  // Waits for the default skin first, so that the later check proves a change.
  testing::RunUntil(*host_, [&] { return allOf("SortCubeClassic"); }, std::chrono::seconds(20));
  TapUi("SortProgressWindow/Safe/PauseButton");
  testing::RunUntil(*host_, [this] { return Shown<Game::SortPauseWindow>() != nullptr; });
  TapUi("SortPauseWindow/Panel/ShopButton");
  Game::Shop::ShopWindow& window = WaitForShop();
  TapOn(*CellOf(window, "SortCubes_Candy").Parts().moneyBuyButton);
  testing::RunUntil(*host_, [this] { return Shown<Game::Shop::ReceivedShopItemPreviewWindow>() != nullptr; });
  // Checked while the preview is still up, before the shop or the pause window closes: the level
  // behind them must already wear the new skin. It is checked again after the game resumes.
  EXPECT_TRUE(allOf("SortCubeCandy"));
  WaitOutThePreview("preview-over-the-level");
  CloseShop();
  TapUi("SortPauseWindow/Panel/ResumeButton");
  testing::RunUntil(*host_, [this] { return Shown<Game::SortPauseWindow>() == nullptr; });
  testing::RunFrames(*host_, testing::kTestFps);
  EXPECT_TRUE(allOf("SortCubeCandy"));
  Shoot("sort-level-Candy");
}

// Runs each test of the fixture at both sizes. The suffix is built from letters and digits only,
// as GoogleTest asks of parameter names.
INSTANTIATE_TEST_SUITE_P(PhoneSizes, ShopRun, ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{720, 1280}),
                         [](const ::testing::TestParamInfo<ScreenSize>& size) {
                           return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

}  // namespace
}  // namespace app
