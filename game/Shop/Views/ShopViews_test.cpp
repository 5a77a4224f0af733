/*
 * Exercises the shop's views inside a windowed test application: ShopViewsFixture prepares a shop
 * from small JSON configurations, binds its services into the application's container and records
 * signals in a trace. The tests open windows or create views, press buttons, fire signals and let
 * engine time pass, then read the result from component state, the save or the trace. Shop, window
 * and test share one signal bus, one configuration object and one saver, so whatever a view should
 * find when it opens has to be set before it is created. The closing layout test works without the
 * fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "ads/Advertiser/AdSignals.h"
#include "engine/objects/World.h"
#include "engine/resources/ResourceStore.h"
#include "engine/templates/TemplateInstantiator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/Components/UiComponents.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Ui/testing/LayoutCheck.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "framework/sound/SoundComponents.h"
#include "game/Shared/RateUs/RateUsTemplates.h"
#include "game/Shared/Views/ShellViewTypes.h"
#include "game/Shared/Views/testing/LayoutTypes.h"
#include "game/Shared/Views/testing/WindowTestApp.h"
#include "game/Shared/testing/ManualDeviceClock.h"
#include "game/Shop/Flow/SetupShopCommands.h"
#include "game/Shop/Views/OpenShopButton.h"
#include "game/Shop/Views/ReceivedShopItemPreviewWindow.h"
#include "game/Shop/Views/ShopBuyButtons.h"
#include "game/Shop/Views/ShopMoreCoinsButton.h"
#include "game/Shop/Views/ShopTemplateTypes.h"
#include "game/Shop/Views/ShopWindow.h"
#include "game/Shop/testing/ShopTestConfigs.h"
#include "game/Shop/testing/ShopTestRig.h"

namespace Game::Shop {
namespace {

using ::testing::ElementsAre;

// The shop's ad coins: pays `coins` when the ad is watched.
class TestShopAdCoins final : public IShopAdCoinsReward {
 public:
  std::int32_t Reward() const override { return coins; }
  Game::CoinSource CoinSource() const override { return Game::CoinSource::ShopAdCoins; }
  bool Applied() const override { return false; }
  // Reports the sum as ready from the start, in step with Calculate, which returns the same coins
  // and changes nothing.
  bool Calculated() const override { return true; }
  const std::string& AdditionalSourceInfo() const override { return info_; }
  // Pays nothing by itself; the cooldown test reads the payment from the GetMoreShopCoins signal.
  void Apply() override {}
  std::int32_t Calculate() override { return coins; }
  void NotApply() override {}
  void Increase(std::int32_t value) override { coins += value; }
  // Returns without awaiting anything, so a test can check the outcome right after starting the
  // ad, with no frame in between.
  engine::Task<bool> WatchAdToApply() override { co_return watched; }

  std::int32_t coins = 50;
  bool watched = true;

 private:
  std::string info_;
};

// Keeps the selected group in memory for as long as the fixture lives. A test sets group before
// opening the window to choose the starting tab; otherwise it is SortCubes, the first group of
// CubeShop.
class RememberedTab final : public IShopGroupProvider {
 public:
  ShopGroup SelectedGroup() const override { return group; }
  void SelectGroup(ShopGroup selected) override { group = selected; }
  ShopGroup group = ShopGroup::SortCubes;
};

// Loads the packaged settings rather than ones written for the tests, so expectations about
// templates and texts, such as "Sort level {0}", depend on the files under Settings/Shop and have
// to change with them.
template <class T>
std::shared_ptr<T> PackagedShopSettings(const std::string& name) {
  const engine::ResourceStore packaged(engine::ResourceStore::PackagedRoot());
  return std::make_shared<T>(packaged.LoadSettings<T>("Settings/Shop/" + name));
}

// The shop window's templates and services over a shop prepared from the given configuration; the shop's
// signals go over the application's bus.
class ShopViewsFixture {
 public:
  // The initialiser of rig already uses configs and app, so both have to be declared above it.
  // With the application's bus in the rig, a signal fired through rig.signals reaches the open
  // window and the trace alike.
  ShopViewsFixture(const std::string& shop, const std::string& items)
      : configs(testing::MakeConfigs(shop, items)), rig(configs, app.Container().Resolve<engine::SignalBus>()) {
    saver = std::make_shared<ShopSaver>(Corvath::Saves::testing::DetachedServices(saveRequests), configs);
    // The order matters: the saver gets its initial state first, then the shop is prepared over
    // it.
    saver->PrepareInitial();
    rig.Prepare(saver);
    RegisterShopTemplateTypes(app.Components());
    RegisterRateUsTemplates(app.Components());
    engine::DiContainer& container = app.Container();
    // The rig's own objects are bound under their interfaces, so the views work on the same shop,
    // prices, wallet and advertiser that a test changes through rig. The casts share ownership and
    // give FromInstance a pointer of the bound type.
    container.Bind<IShop>().FromInstance(std::static_pointer_cast<IShop>(rig.shop));
    container.Bind<IItemPurchaseDataProvider>().FromInstance(
        std::static_pointer_cast<IItemPurchaseDataProvider>(rig.prices));
    container.Bind<ShopConfigs>().FromInstance(configs);
    container.Bind<IShopGroupProvider>().FromInstance(std::static_pointer_cast<IShopGroupProvider>(tab));
    container.Bind<ShopTemplateSettings>().FromInstance(
        PackagedShopSettings<ShopTemplateSettings>("ShopTemplateSettings"));
    container.Bind<ShopGeneralSettings>().FromInstance(
        PackagedShopSettings<ShopGeneralSettings>("ShopGeneralSettings"));
    container.Bind<ShopIconSettings>().FromInstance(PackagedShopSettings<ShopIconSettings>("ShopIconSettings"));
    container.Bind<ShopSortCubesSettings>().FromInstance(
        PackagedShopSettings<ShopSortCubesSettings>("ShopSortCubesSettings"));
    container.Bind<ShopSaver>().FromInstance(saver);
    container.Bind<Corvath::Ads::IAdvertiser>().FromInstance(
        std::static_pointer_cast<Corvath::Ads::IAdvertiser>(rig.advertiser));
    container.Bind<ShopShapesBlocksSettings>().FromInstance(
        PackagedShopSettings<ShopShapesBlocksSettings>("ShopShapesBlocksSettings"));
    app.Declare<Corvath::Ads::RewardedAdAvailabilityChanged>();
    container.Bind<IShopAdCoinsReward>().FromInstance(std::static_pointer_cast<IShopAdCoinsReward>(adCoins));
    container.Bind<platform::notifications::IDeviceClock>().FromInstance(
        std::static_pointer_cast<platform::notifications::IDeviceClock>(clock));
    container.Bind<Corvath::Wallet::IWallet>().FromInstance(
        std::static_pointer_cast<Corvath::Wallet::IWallet>(rig.wallet));
    container.Bind<Corvath::Currencies::MoneyFactory>().FromInstance(rig.money);
    app.Declare<Corvath::Wallet::UpdateCoins>();
    app.Declare<GetMoreShopCoins>();
    // One factory of each kind serves the container, so a test that resolves one works with the
    // bindings made above.
    container.Bind<ItemViewFactory>().AsSingle();
    container.Bind<GroupViewFactory>().AsSingle();
    container.Bind<ItemPreviewFactory>().AsSingle();
    container.Bind<ShopFlowSubscriptions>().AsSingle();
    container.Bind<TabViewFactory>().AsSingle();
    // Declared ahead of the subscription and traces below, which listen to four of these signals.
    app.Declare<ShopOpened>();
    app.Declare<ShopClosed>();
    app.Declare<GroupTabSwitched>();
    app.Declare<TryBuyShopItem>();
    app.Declare<NotEnoughCoins>();
    // Adds the group's name to the entry, so a switch to SortBottles is traced as "Tab
    // SortBottles". The lambda holds this, so the fixture has to stay at its address while app can
    // still deliver signals.
    app.Subscribe<GroupTabSwitched>(
        [this](const GroupTabSwitched& s) { app.trace.push_back("Tab " + std::string(engine::EnumToName(s.Group))); });
    // Entries of these three signals are the bare name without any payload; tests compare the
    // whole trace, so tracing a further signal here can break their expected lists.
    app.Trace<NotEnoughCoins>("NotEnoughCoins");
    app.Trace<ShopOpened>("ShopOpened");
    app.Trace<ShopClosed>("ShopClosed");
  }

  // A group page built with `perPage` cells a page.
  ShopGroupView& GroupPage(std::size_t group, int perPage) {
    // The page size is changed on a copy of the parts and handed back before Init, which fills the
    // pages from it. The group is an index into the configured groups, and at throws when it is
    // out of range.
    auto& view = app.Container().Resolve<GroupViewFactory>()->Create(nullptr);
    ShopGroupViewParts parts = view.Parts();
    parts.maxItemsOnPage = perPage;
    view.SetParts(parts);
    view.Init(configs->GeneralConfig.ShopGroups.at(group));
    return view;
  }

  // Has to stay the first member: the rig below is initialised with its signal bus, and as members
  // are destroyed in reverse order it also outlives the fixture's own hold on the services bound
  // into it.
  Game::testing::WindowTestApp app{
      "UI/ShopWindow",           "UI/Shop/ShopGroupPage",           "UI/Shop/ShopPage",     "UI/Shop/ShopPageIndicator",
      "UI/Shop/ShopTab",         "UI/Shop/ShopTabsDivider",         "UI/Shop/ShopItemView", "UI/Shop/ShopDummyItemView",
      "UI/Shop/ShopItemPreview", "UI/ReceivedShopItemPreviewWindow", "UI/Shop/SortCubesShopItemPreview",
      "UI/Shop/ShapesBlocksShopItemPreview", "UI/ThankYouHeart"};
  // The rig, the saver and the container hold this same object, so an edit made through it before
  // a window opens is what the window reads; MoreCoinsButtonTest sets the ad button's data that
  // way.
  std::shared_ptr<ShopConfigs> configs;
  testing::ShopTestRig rig;
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> saveRequests =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  std::shared_ptr<ShopSaver> saver;
  std::shared_ptr<RememberedTab> tab = std::make_shared<RememberedTab>();
  std::shared_ptr<TestShopAdCoins> adCoins = std::make_shared<TestShopAdCoins>();
  // Starts at a fixed 18,250 days after the epoch of UtcTime and moves when a test advances it, so
  // cooldown ends can be compared exactly, and subtracting a few seconds stays well above zero.
  std::shared_ptr<Game::testing::ManualDeviceClock> clock = std::make_shared<Game::testing::ManualDeviceClock>(
      platform::notifications::UtcTime(std::chrono::hours(24 * 365 * 50)));
};

// Builds the items configuration: cube_0 is a default item without condition or price, and later
// cubes cost 50 coins and open at a Sort target. Targets repeat after seven items, so cube_1 and
// cube_3 both get 5, cube_6 gets 7 and cube_7 would get 0. The default bottle_0 is added whatever
// the count, because CubeShop lists it.
std::string CubeItems(int count) {
  std::string items = R"({"Items": [)" + testing::ItemJson("cube_0", true, "None", 0, "None", 0);
  const int targets[] = {0, 5, 2, 5, 1, 9, 7};
  for (int i = 1; i < count; ++i) {
    items += "," + testing::ItemJson("cube_" + std::to_string(i), false, "Sort", targets[i % 7], "Coins", 50);
  }
  items += "," + testing::ItemJson("bottle_0", true, "None", 0, "None", 0);
  return items + "]}";
}

// Builds the matching shop configuration with two groups, cubes first and a single bottle second.
// Call it with the same count as CubeItems: with a larger one it would list cubes that have no
// item entry.
std::string CubeShop(int count) {
  std::string ids;
  for (int i = 0; i < count; ++i) ids += std::string(i ? "," : "") + "\"cube_" + std::to_string(i) + "\"";
  return R"({"IsShopEnabled": true, "ShopGroups": [{"ShopGroup": "SortCubes", "GroupName": "Cubes", "Items": [)" + ids +
         R"(]}, {"ShopGroup": "SortBottles", "GroupName": "Bottles", "Items": ["bottle_0"]}]})";
}

// Reads the ids in child order, which is the order the cells stand in on the page. A child without
// an item, such as a placeholder, gives "-".
std::vector<std::string> CellIds(ShopGroupPageView& page) {
  std::vector<std::string> ids;
  engine::Transform& container = page.Container();
  for (int i = 0; i < container.ChildCount(); ++i) {
    const auto* cell = container.GetChild(i)->GetGameObject().GetComponent<ShopItemView>();
    ids.push_back(cell != nullptr && cell->ShopItem() ? cell->ShopItem()->Id() : "-");
  }
  return ids;
}

// One group size with the layout expected from it. The page count is items divided by perPage,
// rounded up, and placeholders fill the rest: 7 items at 3 a page need 3 pages, so 9 cells and 2
// placeholders.
struct PagesCase {
  const char* name;
  int items;
  int perPage;
  std::size_t pages;
  std::size_t placeholders;
  bool paged;
};

class ShopGroupPagesTest : public ::testing::TestWithParam<PagesCase> {};

// Builds the group page alone, without the shop window, so that perPage comes from the case and
// not from the template.
TEST_P(ShopGroupPagesTest, FillsWholePagesAndPagesOnlyMoreThanOne) {
  const PagesCase& c = GetParam();
  ShopViewsFixture shop(CubeShop(c.items), CubeItems(c.items));
  ShopGroupView& view = shop.GroupPage(0, c.perPage);
  EXPECT_EQ(view.Pages().size(), c.pages);
  EXPECT_EQ(view.ItemViews().size(), static_cast<std::size_t>(c.items));
  EXPECT_EQ(view.DummyItemViews().size(), c.placeholders);
  // The indicator group, the scroll and the snapper switch on and off together. With one page they
  // are off, yet that page still has its indicator, and it is on, as the checks below require.
  EXPECT_EQ(view.Parts().toggleGroup->GetGameObject().ActiveSelf(), c.paged);
  EXPECT_EQ(view.Parts().pageScroll->Enabled(), c.paged);
  EXPECT_EQ(view.Parts().snapper->Enabled(), c.paged);
  EXPECT_EQ(view.Parts().snapper->PageCount(), static_cast<int>(c.pages));
  ASSERT_EQ(view.PageIndicators().size(), c.pages);
  EXPECT_TRUE(view.PageIndicators().front()->IsOn());
}

INSTANTIATE_TEST_SUITE_P(Cases, ShopGroupPagesTest,
                         ::testing::Values(PagesCase{"SevenAtThree", 7, 3, 3, 2, true},
                                           PagesCase{"ThreeAtThree", 3, 3, 1, 0, false}),
                         [](const auto& info) { return info.param.name; });

// Pages are filled in configuration order first and sorted by target afterwards, one page at a
// time. That is why cube_4 with target 1 stays on the second page although cube_1 on the first has
// target 5.
TEST(ShopGroupViewTest, OrdersEachPageByTargetKeepingConfigurationOrderForEqualTargets) {
  ShopViewsFixture shop(CubeShop(7), CubeItems(7));
  ShopGroupView& view = shop.GroupPage(0, 3);
  // Targets 0, 5, 2 | 5, 1, 9 | 7: ranks beyond a page clamp to its end; placeholders go last.
  EXPECT_THAT(CellIds(*view.Pages()[0]), ElementsAre("cube_0", "cube_2", "cube_1"));
  // Targets 5, 1 and 9 belong to cube_3, cube_4 and cube_5, which sorts to 1, 5, 9.
  EXPECT_THAT(CellIds(*view.Pages()[1]), ElementsAre("cube_4", "cube_3", "cube_5"));
  EXPECT_THAT(CellIds(*view.Pages()[2]), ElementsAre("cube_6", "-", "-"));
}

// Needs the whole window and running engine time, since the indicators change with the scroll
// position and not with a direct call on them.
TEST(ShopGroupViewTest, ItsIndicatorsFollowThePageTheScrollRestsOn) {
  ShopViewsFixture shop(CubeShop(7), CubeItems(7));
  auto& window = shop.app.Open<ShopWindow>(Corvath::Ui::UiRootType::Global);
  ShopGroupView& cubes = *window.GroupViews().front();
  // Here the page size comes from the template: 7 cubes at 6 cells a page make 2 pages.
  ASSERT_EQ(cubes.Pages().size(), 2U);
  auto onStates = [&cubes] {
    std::vector<bool> on;
    for (const engine::Toggle* indicator : cubes.PageIndicators()) on.push_back(indicator->IsOn());
    return on;
  };
  EXPECT_THAT(onStates(), ElementsAre(true, false));
  // Starts a move to the second page; the second of engine time that follows lets the scroll come
  // to rest before anything is read.
  cubes.Parts().snapper->GoToPage(1);
  shop.app.Engine().Seconds(1);
  // With two pages the normalized position runs from 0 on the first to 1 on the last, so 1 means
  // the scroll has fully arrived.
  EXPECT_NEAR(cubes.Parts().pageScroll->HorizontalNormalizedPosition(), 1, 1e-3f);
  EXPECT_THAT(onStates(), ElementsAre(false, true));
  cubes.Parts().snapper->GoToPage(0);
  shop.app.Engine().Seconds(1);
  EXPECT_THAT(onStates(), ElementsAre(true, false));
}

// The remembered group is the second one configured, so index 1 has to be selected. The trace also
// fixes the order in which opening reports itself: first ShopOpened, then the tab.
TEST(ShopWindowTest, OpensOnTheRememberedTabAndASelectedTabIgnoresClicks) {
  ShopViewsFixture shop(CubeShop(3), CubeItems(3));
  shop.tab->group = ShopGroup::SortBottles;
  auto& window = shop.app.Open<ShopWindow>(Corvath::Ui::UiRootType::Global);
  ASSERT_EQ(window.Tabs().size(), 2U);
  EXPECT_THAT(shop.app.trace, ElementsAre("ShopOpened", "Tab SortBottles"));
  EXPECT_TRUE(window.Tabs()[1]->IsSelected());
  EXPECT_FALSE(window.Tabs()[0]->IsSelected());

  shop.app.trace.clear();
  // Pressing the tab that is already selected must send no GroupTabSwitched, or listeners such as
  // the buy buttons, which hide on that signal, would react to a click that changed nothing.
  window.Tabs()[1]->GetGameObject().GetComponent<engine::Button>()->Press();
  EXPECT_THAT(shop.app.trace, ::testing::IsEmpty());
  window.Tabs()[0]->GetGameObject().GetComponent<engine::Button>()->Press();
  EXPECT_THAT(shop.app.trace, ElementsAre("Tab SortCubes"));
  EXPECT_TRUE(window.Tabs()[0]->IsSelected());
  EXPECT_FALSE(window.Tabs()[1]->IsSelected());
}

// Samples the opening animation twice: early, to see that the cells start at different times, and
// after it has ended, to check the resting values. A press on the other tab must then swap those
// values.
TEST(ShopWindowTest, TheSelectedTabRisesAndLightsItsGradientAndTheCellsScaleInOneAfterAnother) {
  ShopViewsFixture shop(CubeShop(7), CubeItems(7));
  auto& window = shop.app.Open<ShopWindow>(Corvath::Ui::UiRootType::Global);
  auto gradient = [&window](std::size_t tab) {
    return window.Tabs()[tab]->GetTransform().Find("Selected/Gradient")->GetGameObject().GetComponent<engine::Image>();
  };
  auto nameY = [&window](std::size_t tab) {
    return window.Tabs()[tab]->GetTransform().Find("Selected/Name")->LocalPosition().y;
  };
  ShopGroupView& cubes = *window.GroupViews()[0];
  // Seven cubes and five placeholders fill two pages of six, and the scale-in covers placeholders
  // as well as items.
  ASSERT_EQ(cubes.ItemViews().size() + cubes.DummyItemViews().size(), 12U);
  // Short enough for the first cell to be growing while the last has not begun. A change to the
  // delay between cells or their duration may need another sample time here.
  shop.app.Engine().Seconds(0.1);
  const float firstCell = cubes.ItemViews().front()->Container().LocalScale().x;
  const float lastCell = cubes.DummyItemViews().back()->Container().LocalScale().x;
  EXPECT_GT(firstCell, 0);
  EXPECT_FLOAT_EQ(lastCell, 0) << "the last cell starts later";
  shop.app.Engine().Seconds(2);
  for (ShopItemView* cell : cubes.ItemViews()) EXPECT_FLOAT_EQ(cell->Container().LocalScale().x, 1);
  for (ShopItemView* cell : cubes.DummyItemViews()) EXPECT_FLOAT_EQ(cell->Container().LocalScale().x, 1);
  EXPECT_FLOAT_EQ(gradient(0)->GetColor().a, 1);
  EXPECT_FLOAT_EQ(gradient(1)->GetColor().a, 0);
  // The selected tab's height is taken as the reference, so the checks depend on the rise of 4
  // units and not on where the template puts the text.
  const float raised = nameY(0);
  EXPECT_FLOAT_EQ(nameY(1), raised - 4) << "an unselected tab's text sits lower by the rise";

  // After the switch both tabs have to move: the old one sinks by 4 and loses its gradient while
  // the new one takes over the raised height.
  window.Tabs()[1]->GetGameObject().GetComponent<engine::Button>()->Press();
  shop.app.Engine().Seconds(2);
  EXPECT_FLOAT_EQ(gradient(0)->GetColor().a, 0);
  EXPECT_FLOAT_EQ(gradient(1)->GetColor().a, 1);
  EXPECT_FLOAT_EQ(nameY(0), raised - 4);
  EXPECT_FLOAT_EQ(nameY(1), raised);
}

// Backgrounds is a valid group that CubeShop does not configure, so there is no tab to match. The
// window then falls back to index 0 and reports that group as the opened tab.
TEST(ShopWindowTest, ARememberedTabTheConfigurationLacksOpensTheFirst) {
  ShopViewsFixture shop(CubeShop(3), CubeItems(3));
  shop.tab->group = ShopGroup::Backgrounds;
  auto& window = shop.app.Open<ShopWindow>(Corvath::Ui::UiRootType::Global);
  EXPECT_THAT(shop.app.trace, ElementsAre("ShopOpened", "Tab SortCubes"));
  EXPECT_TRUE(window.Tabs()[0]->IsSelected());
}

// Fires the failure signals directly, without a purchase, so that the purchase type is the sole
// difference between the two.
TEST(ShopWindowTest, OnlyACoinPurchaseThatFailedLeadsToTheNotEnoughCoinsWindow) {
  ShopViewsFixture shop(CubeShop(3), CubeItems(3));
  auto& window = shop.app.Open<ShopWindow>(Corvath::Ui::UiRootType::Global);
  // Drops the entries made by opening, so the exact comparisons below start from an empty list.
  shop.app.trace.clear();
  shop.rig.signals->Fire(ShopItemFailedToBuy{"cube_1", BuyingSource::Shop, PurchaseType::Rewarded});
  shop.rig.signals->Fire(ShopItemFailedToBuy{"cube_1", BuyingSource::Shop, PurchaseType::Coins});
  // A single entry for two failures shows that the Rewarded one was passed over.
  EXPECT_THAT(shop.app.trace, ElementsAre("NotEnoughCoins"));
  window.Close();
  // Closing takes engine time; ShopClosed is expected in the trace once this second has passed.
  shop.app.Engine().Seconds(1);
  EXPECT_THAT(shop.app.trace, ElementsAre("NotEnoughCoins", "ShopClosed"));
}

// The saved state of cube_1 with its price and purchase type, next to the parts of its cell that
// should show. The last two flags tell a bought item in use from one that is merely owned.
struct CellCase {
  const char* name;
  const char* purchaseType;
  int price;
  bool opened;
  std::int32_t payment;
  bool applied;
  // What shows: locked, ready to buy (else closed), coins button, ad button, applied (else default), outline.
  std::array<bool, 6> shown;
};

class ShopItemCellTest : public ::testing::TestWithParam<CellCase> {};

// The configuration holds a default item, cube_0, beside cube_1, the item under test, whose target
// is 10. The case's state goes into the save, and the cell is then made by the factory as on a
// group page.
TEST_P(ShopItemCellTest, ShowsTheItemsStateAndItsWaysToBuy) {
  const CellCase& c = GetParam();
  ShopViewsFixture shop(R"({"ShopGroups": [{"ShopGroup": "SortCubes", "Items": ["cube_0", "cube_1"]}]})",
                        R"({"Items": [)" + testing::ItemJson("cube_0", true, "None", 0, "None", 0) + "," +
                            testing::ItemJson("cube_1", false, "Sort", 10, c.purchaseType, c.price) + "]}");
  // A reference into the saver, so the assignments change the stored state itself. They come
  // before Create because the cell takes its look from the item when it is initialised.
  ItemSave& save = shop.saver->GetSaveForItem("cube_1");
  save.IsOpenedToBuy = c.opened;
  save.Payment = c.payment;
  save.IsAppliedByPlayer = c.applied;
  auto& cell = *shop.app.Container().Resolve<ItemViewFactory>()->Create(ShopGroup::SortCubes, "cube_1", nullptr);
  const ShopItemViewParts& parts = cell.Parts();
  // Listed in the order of CellCase::shown; both lists have to change together, as the comparison
  // goes by position.
  const std::array<bool, 6> shown = {parts.lockedView->ActiveSelf(),     parts.readyToBuyContainer->ActiveSelf(),
                                     parts.moneyBuyButton->ActiveSelf(), parts.adBuyButton->ActiveSelf(),
                                     parts.appliedView->ActiveSelf(),    parts.selectionOutline->ActiveSelf()};
  EXPECT_EQ(shown, c.shown);
  // The closed container and the unlocked view are the opposites of flags 1 and 0, so exactly one
  // of each pair shows.
  EXPECT_EQ(parts.closedContainer->ActiveSelf(), !c.shown[1]);
  EXPECT_EQ(parts.unlockedView->ActiveSelf(), !c.shown[0]);
  EXPECT_EQ(parts.priceText->GetText(), std::to_string(c.price));
}

// The coins button depends on type and price, not on ownership: both bought rows still have it on,
// while price 0 turns it off. Opening to buy moves the ready flag alone, and the locked view goes
// once a payment is saved.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopItemCellTest,
    ::testing::Values(
        CellCase{"Closed", "Coins", 50, false, 0, false, {true, false, true, false, false, false}},
        CellCase{"ReadyForCoins", "Coins", 50, true, 0, false, {true, true, true, false, false, false}},
        CellCase{"ReadyForAnAd", "Rewarded", 0, true, 0, false, {true, true, false, true, false, false}},
        CellCase{"ZeroPriceShowsNoCoins", "Coins", 0, true, 0, false, {true, true, false, false, false, false}},
        CellCase{"BoughtNotApplied", "Coins", 50, true, 50, false, {false, true, true, false, false, false}},
        CellCase{"BoughtAndApplied", "Coins", 50, true, 50, true, {false, true, true, false, true, true}}),
    [](const auto& info) { return info.param.name; });

// Uses the texts of the packaged settings. Target 0 keeps the raw "{0}", and None has no text
// there, so its result is empty even with a target of 10.
TEST(ShopItemCellTest, TheLockedTextTakesATargetAboveZero) {
  ShopViewsFixture shop(CubeShop(3), CubeItems(3));
  const auto factory = shop.app.Container().Resolve<ItemViewFactory>();
  EXPECT_EQ(factory->GetLockedText(OpenToBuyCondition::Sort, 10), "Sort level 10");
  EXPECT_EQ(factory->GetLockedText(OpenToBuyCondition::Sort, 0), "Sort level {0}");
  EXPECT_EQ(factory->GetLockedText(OpenToBuyCondition::None, 10), "");
}

// With 10 images in groups of 4, two whole groups make 8 images; the remaining 2 keep the sprite
// they had. Numbering restarts with each group, so the fifth sprite, s4, is not reached.
TEST(ShopItemPreviewTest, CubesFillWholeGroupsOfTheirSkinsAndLeaveTheRest) {
  ShopViewsFixture shop(CubeShop(3), CubeItems(3));  // the world the preview lives in
  auto cubes = std::make_shared<ShopSortCubesSettings>();
  cubes->Items.push_back({});
  cubes->Items.back().Id = "cube_x";
  cubes->Items.back().skin.Sprites = {"s0", "s1", "s2", "s3", "s4"};
  engine::GameObject& root = engine::RectTransform::CreateObject("Preview");
  std::vector<engine::Image*> images;
  for (int i = 0; i < 10; ++i) {
    engine::GameObject& child = engine::RectTransform::CreateObject("Cube");
    child.GetTransform().SetParent(&root.GetTransform());
    images.push_back(&child.AddComponent<engine::Image>());
    // A known starting sprite makes an image that the preview leaves alone recognisable in the
    // result.
    images.back()->SetSprite("template");
  }
  auto& preview = root.AddComponent<SortCubesShopItemPreview>();
  // Injected by hand with settings built here, so the expected sprites do not depend on the
  // packaged cube skins.
  preview.Inject(std::make_shared<ShopIconSettings>(), cubes);
  preview.SetImages(images, 4);
  // Differs from the configured "cube_x" in case, so the lookup has to ignore case for any sprite
  // to change.
  preview.UpdateView("Cube_X");
  std::vector<std::string> sprites;
  for (const engine::Image* image : images) sprites.push_back(image->Sprite());
  EXPECT_THAT(sprites, ElementsAre("s0", "s1", "s2", "s3", "s0", "s1", "s2", "s3", "template", "template"));
  // The preview was created outside any window, so the test removes it itself while the fixture's
  // world still exists.
  engine::Destroy(root);
}

// One way to buy cube_1, whether it is already owned and whether an ad is ready, next to what the
// window's two buy buttons should then show.
struct BuyButtonCase {
  const char* name;
  const char* purchaseType;
  int price;
  bool bought;
  bool adReady;
  // What shows: the coins button, the ad button, the ad button usable, its no-connection marker.
  std::array<bool, 4> shown;
};

class ShopBuyButtonsTest : public ::testing::TestWithParam<BuyButtonCase> {};

// Follows the buttons through their cycle: hidden when the window opens, set by a selection,
// hidden again by a tab switch. The signals are fired directly, so no cell has to be pressed.
TEST_P(ShopBuyButtonsTest, ShowTheWaysToBuyTheSelectedItemUntilTheNextTabSwitch) {
  const BuyButtonCase& c = GetParam();
  ShopViewsFixture shop(R"({"ShopGroups": [{"ShopGroup": "SortCubes", "Items": ["cube_0", "cube_1"]}]})",
                        R"({"Items": [)" + testing::ItemJson("cube_0", true, "None", 0, "None", 0) + "," +
                            testing::ItemJson("cube_1", false, "Sort", 10, c.purchaseType, c.price) + "]}");
  ItemSave& save = shop.saver->GetSaveForItem("cube_1");
  save.IsOpenedToBuy = true;
  // A payment of 1 is enough to count as bought, even where the price is 50; the BoughtForCoins
  // case relies on it.
  save.Payment = c.bought ? 1 : 0;
  shop.rig.advertiser->rewardedReady = c.adReady;
  auto& window = shop.app.Open<ShopWindow>(Corvath::Ui::UiRootType::Global);
  // The true argument includes inactive objects, which is needed because both buttons are hidden
  // until an item is selected.
  auto& money = *window.GetGameObject().GetComponentInChildren<MoneyShopBuyButton>(true);
  auto& ad = *window.GetGameObject().GetComponentInChildren<AdShopBuyButton>(true);
  EXPECT_FALSE(money.GetGameObject().ActiveSelf() || ad.GetGameObject().ActiveSelf()) << "nothing selected yet";

  shop.rig.signals->Fire(ShopItemSelected{"cube_1", ShopGroup::SortCubes, false});
  const auto* adButton = ad.GetGameObject().GetComponent<engine::Button>();
  const engine::GameObject& noConnection = window.GetTransform().Find("Panel/AdBuyButton/NoConnection")->GetGameObject();
  const bool adShown = ad.GetGameObject().ActiveSelf();
  // The last two flags are tied to adShown, so the inner state of a hidden ad button counts as
  // false and cannot fail a coins case.
  const std::array<bool, 4> shown = {money.GetGameObject().ActiveSelf(), adShown,
                                     adShown && adButton->IsInteractable(), adShown && noConnection.ActiveSelf()};
  EXPECT_EQ(shown, c.shown);
  // The price text is compared in the cases where the coins button shows; in the others its
  // content is left open.
  if (c.shown[0]) {
    EXPECT_EQ(window.GetTransform().Find("Panel/MoneyBuyButton/Price")->GetGameObject().GetComponent<engine::Text>()->GetText(),
              std::to_string(c.price));
  }
  // The group is the one already shown, so hiding follows from the signal itself and not from a
  // change of group.
  shop.rig.signals->Fire(GroupTabSwitched{ShopGroup::SortCubes});
  EXPECT_FALSE(money.GetGameObject().ActiveSelf() || ad.GetGameObject().ActiveSelf());
}

// ForAnAd and ForAnAdWithoutOne differ in adReady alone: without an ad the button stays visible
// but unusable, with its marker on. FreeShowsNeither pins down that a coin price of 0 offers no
// purchase here.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopBuyButtonsTest,
    ::testing::Values(BuyButtonCase{"ForCoins", "Coins", 50, false, true, {true, false, false, false}},
                      BuyButtonCase{"FreeShowsNeither", "Coins", 0, false, true, {false, false, false, false}},
                      BuyButtonCase{"BoughtForCoins", "Coins", 50, true, true, {false, false, false, false}},
                      BuyButtonCase{"ForAnAd", "Rewarded", 10, false, true, {false, true, true, false}},
                      BuyButtonCase{"ForAnAdWithoutOne", "Rewarded", 10, false, false, {false, true, false, true}},
                      BuyButtonCase{"BoughtForAnAd", "Rewarded", 10, true, true, {false, false, false, false}}),
    [](const auto& info) { return info.param.name; });

// Runs both outcomes on one wallet of 100 coins. The item for 500 is refused and leaves button and
// balance as they were; the item for 50 is bought, leaving 50, and the button hides.
TEST(ShopBuyButtonsTest, TheCoinsButtonBuysOnlyWhatTheWalletCoversAndThenHides) {
  ShopViewsFixture shop(R"({"ShopGroups": [{"ShopGroup": "SortCubes", "Items": ["cube_0", "cube_1", "cube_2"]}]})",
                        R"({"Items": [)" + testing::ItemJson("cube_0", true, "None", 0, "None", 0) + "," +
                            testing::ItemJson("cube_1", false, "Sort", 1, "Coins", 50) + "," +
                            testing::ItemJson("cube_2", false, "Sort", 1, "Coins", 500) + "]}");
  // Both items are opened in the save up front, so the wallet is what decides between them.
  for (const char* id : {"cube_1", "cube_2"}) shop.saver->GetSaveForItem(id).IsOpenedToBuy = true;
  auto& window = shop.app.Open<ShopWindow>(Corvath::Ui::UiRootType::Global);
  auto& money = *window.GetGameObject().GetComponentInChildren<MoneyShopBuyButton>(true);
  // Clears what preparing and opening recorded, so the Bought entry checked at the end stems from
  // the presses below.
  shop.rig.events.clear();

  shop.rig.signals->Fire(ShopItemSelected{"cube_2", ShopGroup::SortCubes, false});
  shop.app.Press(window, "Panel/MoneyBuyButton");
  EXPECT_FALSE(shop.rig.shop->GetItem("cube_2")->IsBought());
  EXPECT_TRUE(money.GetGameObject().ActiveSelf());
  EXPECT_EQ(shop.rig.Coins(), 100);

  shop.rig.signals->Fire(ShopItemSelected{"cube_1", ShopGroup::SortCubes, false});
  shop.app.Press(window, "Panel/MoneyBuyButton");
  // Gives the purchase a frame to finish before its effects are read.
  shop.app.Engine().Frame();
  EXPECT_TRUE(shop.rig.shop->GetItem("cube_1")->IsBought());
  EXPECT_FALSE(money.GetGameObject().ActiveSelf());
  EXPECT_EQ(shop.rig.Coins(), 50);
  EXPECT_THAT(shop.rig.events, ::testing::Contains("Bought cube_1 Shop"));
}

// Two figures of two images take one sprite each by index, 5 for the first and 4 for the second.
// The skin "full" has s0 to s6 and serves both; "short" ends at s4, so index 5 is out of its range
// and the first figure stays unchanged.
TEST(ShopItemPreviewTest, BlocksShowTheirTwoConfiguredSpritesAndASkinWithoutOneKeepsThatFigure) {
  ShopViewsFixture shop(CubeShop(3), CubeItems(3));
  auto blocks = std::make_shared<ShopShapesBlocksSettings>();
  for (const auto& [id, count] : {std::pair<const char*, int>{"full", 7}, {"short", 5}}) {
    blocks->Items.push_back({});
    blocks->Items.back().Id = id;
    for (int i = 0; i < count; ++i) blocks->Items.back().skin.Sprites.push_back("s" + std::to_string(i));
  }
  engine::GameObject& root = engine::RectTransform::CreateObject("Preview");
  std::array<engine::Image*, 4> images{};
  for (engine::Image*& image : images) {
    engine::GameObject& child = engine::RectTransform::CreateObject("Block");
    child.GetTransform().SetParent(&root.GetTransform());
    image = &child.AddComponent<engine::Image>();
  }
  auto& preview = root.AddComponent<ShapesBlocksShopItemPreview>();
  preview.Inject(std::make_shared<ShopIconSettings>(), blocks);
  preview.SetFigures({.firstFigureImages = {images[0], images[1]},
                      .secondFigureImages = {images[2], images[3]},
                      .firstFigureSpriteIndex = 5,
                      .secondFigureSpriteIndex = 4});
  auto sprites = [&images] {
    std::vector<std::string> shown;
    for (const engine::Image* image : images) shown.push_back(image->Sprite());
    return shown;
  };
  // The lookup below uses "FULL" for the configured "full", which again has to match regardless of
  // case.
  for (engine::Image* image : images) image->SetSprite("template");
  preview.UpdateView("FULL");
  EXPECT_THAT(sprites(), ElementsAre("s5", "s5", "s4", "s4"));
  // Reset before the second skin; otherwise the s5 left by the first could not be told from a
  // sprite set by "short".
  for (engine::Image* image : images) image->SetSprite("template");
  preview.UpdateView("short");
  EXPECT_THAT(sprites(), ElementsAre("template", "template", "s4", "s4"));
  engine::Destroy(root);
}

// The button is injected directly, without the window around it. cube_0 and bottle_0 are open and
// owned from the start, so they must not count; opening cube_2 without buying it is enough to make
// the button usable.
TEST(OpenShopButtonTest, IsUsableOnlyOnceAnItemBesidesTheDefaultsIsOpenOrOwned) {
  ShopViewsFixture shop(CubeShop(3), CubeItems(3));
  engine::GameObject& object = engine::RectTransform::CreateObject("OpenShop");
  auto& opener = object.AddComponent<OpenShopButton>();
  opener.Inject({}, shop.rig.signals, {shop.configs}, {shop.saver}, {shop.rig.shop});
  EXPECT_FALSE(opener.IsInteractable()) << "only the defaults are open and owned";
  shop.rig.shop->GetItem("cube_2")->OpenToBuy();
  EXPECT_TRUE(opener.IsInteractable());
  engine::Destroy(object);
}

// Opening an item gives one reminder: the first UpdateState after it shows the reminder, and a
// second without further change hides it again. A later item brings it back.
TEST(ShopReminderTest, RemindsOfEachNewlyOpenItemOnce) {
  ShopViewsFixture shop(CubeShop(3), CubeItems(3));
  engine::GameObject& object = engine::RectTransform::CreateObject("Reminder");
  auto& reminder = object.AddComponent<ShopReminder>();
  reminder.Inject({shop.rig.shop}, {shop.configs}, {shop.saver});
  shop.rig.shop->GetItem("cube_1")->OpenToBuy();
  std::vector<bool> shown;
  // Two passes over the same state: the first reports cube_1 and records it as notified, and the
  // second finds it recorded.
  for (int i = 0; i < 2; ++i) {
    reminder.UpdateState();
    shown.push_back(reminder.Enabled());
  }
  shop.rig.shop->GetItem("cube_2")->OpenToBuy();
  reminder.UpdateState();
  shown.push_back(reminder.Enabled());
  EXPECT_THAT(shown, ElementsAre(true, false, true));
  // The record is kept in the saver and lists the items in the order they were reported; the
  // default cube_0 is absent although it is open.
  EXPECT_THAT(shop.saver->NotifiedItems(), ElementsAre("cube_1", "cube_2"));
  engine::Destroy(object);
}

// A number of seconds left, whether hours are shown, and the text expected for it.
struct CountdownCase {
  const char* name;
  double seconds;
  bool showHours;
  std::string expected;
};

class CountdownFormatTest : public ::testing::TestWithParam<CountdownCase> {};

// Formats directly with a default CountdownFormat, changing showHours alone, so no timer or window
// is involved.
TEST_P(CountdownFormatTest, ShowsEachPartInTwoDigitsWithItsUnitText) {
  const CountdownCase& c = GetParam();
  CountdownFormat format;
  format.showHours = c.showHours;
  EXPECT_EQ(format.Format(c.seconds), c.expected);
}

// 3725 seconds are 1 hour, 2 minutes and 5 seconds. Without hours the same value reads "02:05" and
// not "62:05": the hour is dropped, not carried into the minutes. Fractions are cut, so 59.9 reads
// 59, and values below zero read as zero.
INSTANTIATE_TEST_SUITE_P(Cases, CountdownFormatTest,
                         ::testing::Values(CountdownCase{"HoursMinutesSeconds", 3725, true, "01:02:05"},
                                           CountdownCase{"ADayOrMoreShowsItsTotalHours", 25 * 3600, true, "25:00:00"},
                                           CountdownCase{"PartsOfASecondAreDropped", 59.9, true, "00:00:59"},
                                           CountdownCase{"PastTheEndReadsZero", -3, true, "00:00:00"},
                                           CountdownCase{"WithoutHours", 3725, false, "02:05"}),
                         [](const auto& info) { return info.param.name; });

// The shop window's more-coins button over a saved cooldown end; the shop pays 50 coins every 300 s.
class MoreCoinsButtonTest : public ::testing::Test {
 protected:
  // Enables the button with a cooldown of 300 seconds. The window reads these values when it
  // opens, so they are set here, before a test body can call Open.
  MoreCoinsButtonTest() { shop_.configs->GeneralConfig.AdButtonData = {true, 300}; }
  // Opens a new window and remembers it. Timer and Face go through window_, so they may be called
  // only after Open, and after a reopening they refer to the new window.
  ShopMoreCoinsButton& Open() {
    auto& window = shop_.app.Open<ShopWindow>(Corvath::Ui::UiRootType::Global);
    window_ = &window;
    return *window.GetGameObject().GetComponentInChildren<ShopMoreCoinsButton>(true);
  }
  ButtonTimer& Timer() const { return *window_->GetGameObject().GetComponentInChildren<ButtonTimer>(true); }
  platform::notifications::UtcTime Now() const { return shop_.clock->UtcNow(); }
  // The part of the button that can be pressed; it is hidden while the cooldown runs and comes
  // back when it ends.
  engine::GameObject& Face() const {
    return window_->GetTransform().Find("Panel/MoreCoinsButton/Active")->GetGameObject();
  }

  ShopViewsFixture shop_{CubeShop(3), CubeItems(3)};
  ShopWindow* window_ = nullptr;
};

// Covers the whole round: the ad pays, the end of the cooldown is saved, and a new window takes up
// the time that remains by the device clock instead of starting at 300 again.
TEST_F(MoreCoinsButtonTest, APaidAdStartsTheCooldownAndAReopeningResumesWhatIsLeft) {
  std::vector<std::int32_t> paid;
  // Holds the local paid by reference, so the signal may be fired only while this test body runs.
  shop_.app.Subscribe<GetMoreShopCoins>([&paid](const GetMoreShopCoins& s) { paid.push_back(s.Coins); });
  ShopMoreCoinsButton& button = Open();
  EXPECT_FALSE(Timer().IsRunning());
  button.WatchAd();
  EXPECT_THAT(paid, ElementsAre(50));
  EXPECT_TRUE(Timer().IsRunning());
  EXPECT_FALSE(Face().ActiveSelf());
  // An exact comparison works because the manual clock has not moved since the ad was watched.
  EXPECT_EQ(shop_.saver->ShopMoreCoinsButtonTimerEndPrediction(), Now() + std::chrono::seconds(300));
  window_->Close();
  // Lets the first window finish closing before another is opened.
  shop_.app.Engine().Seconds(1);

  shop_.clock->Advance(std::chrono::seconds(100));
  Open();
  EXPECT_TRUE(Timer().IsRunning());
  // 300 seconds less the 100 by which the clock advanced leave 200; the tolerance of 1 allows for
  // timer steps.
  EXPECT_NEAR(Timer().MaxTime() - Timer().CurrTime(), 200, 1);
}

// The cooldown ran out while the shop was closed. Opening still has to go through the normal end
// of the timer, which shows the face and removes the saved end.
TEST_F(MoreCoinsButtonTest, AnEndAlreadyPastGivesTheFaceBackOnTheNextFrameAndClearsTheEnd) {
  shop_.saver->SaveShopMoreCoinsButtonTimerEndPrediction(Now() - std::chrono::seconds(5));
  Open();
  // The end is handled during a frame, not inside Open, so the state is read after one.
  shop_.app.Engine().Frame();
  EXPECT_FALSE(Timer().IsRunning());
  EXPECT_TRUE(Face().ActiveSelf());
  EXPECT_EQ(shop_.saver->ShopMoreCoinsButtonTimerEndPrediction(), std::nullopt);
}

// An end 400 seconds ahead cannot come from a cooldown of 300 started at or before the current
// time, so the clock must have been set back. The button does not make the player wait for it, but
// the saved value stays.
TEST_F(MoreCoinsButtonTest, AClockSetBackLiftsTheCooldownAndKeepsTheSavedEnd) {
  const auto end = Now() + std::chrono::seconds(400);
  shop_.saver->SaveShopMoreCoinsButtonTimerEndPrediction(end);
  Open();
  EXPECT_FALSE(Timer().IsRunning());
  EXPECT_EQ(shop_.saver->ShopMoreCoinsButtonTimerEndPrediction(), end);
}

// The saved end lies 100 seconds ahead and would normally start the timer; the disabled setting
// has to win over it.
TEST_F(MoreCoinsButtonTest, DisabledItHidesEvenDuringACooldown) {
  // Overrides the value from the fixture's constructor, and has to come before Open for the same
  // reason.
  shop_.configs->GeneralConfig.AdButtonData.IsEnabled = false;
  shop_.saver->SaveShopMoreCoinsButtonTimerEndPrediction(Now() + std::chrono::seconds(100));
  ShopMoreCoinsButton& button = Open();
  EXPECT_FALSE(button.GetGameObject().ActiveSelf());
}

// The preview follows the source of a purchase: Gift opens nothing, Shop opens the window, which
// closes by itself. A direct OpenReceivedItemPreviewWindow signal opens it too, without any
// purchase.
TEST(ReceivedItemPreviewTest, AShopPurchaseShowsTheItemForItsShowTimeAndAGiftedPurchaseDoesNot) {
  ShopViewsFixture shop(CubeShop(3), CubeItems(3));
  shop.app.Declare<OpenReceivedItemPreviewWindow>();
  SetupClaimBoughtItemCommand setup;
  shop.app.Container().Inject(setup);
  // The command completes without waiting, and from here on purchases are being listened to; a
  // signal fired earlier would be missed.
  auto done = setup.Execute();
  ASSERT_TRUE(done.IsDone());
  auto& windows = shop.app.Windows();
  shop.rig.signals->Fire(ShopItemBought{"cube_1", ShopGroup::SortCubes, BuyingSource::Gift});
  // Windows open during a frame, so the absence checked next means something only after one has
  // run.
  shop.app.Engine().Frame();
  EXPECT_EQ(windows.FindWindow<ReceivedShopItemPreviewWindow>(), nullptr);

  // cube_1 starts closed and has to be opened before it can be bought; its price of 50 is within
  // the wallet's 100 coins.
  shop.rig.shop->GetItem("cube_1")->OpenToBuy();
  EXPECT_TRUE(shop.rig.Buy("cube_1"));
  shop.app.Engine().Frame();
  auto* window = windows.FindWindow<ReceivedShopItemPreviewWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_NE(window->GetGameObject().GetComponentInChildren<ShopItemPreview>(), nullptr);
  // One second beyond the show time leaves room for the opening and closing of the window.
  shop.app.Engine().Seconds(window->ShowTime() + 1);
  EXPECT_EQ(windows.FindWindow<ReceivedShopItemPreviewWindow>(), nullptr);

  shop.rig.signals->Fire(OpenReceivedItemPreviewWindow{"cube_2", ShopGroup::SortCubes});
  shop.app.Engine().Frame();
  EXPECT_NE(windows.FindWindow<ReceivedShopItemPreviewWindow>(), nullptr);
}

// Creates the window directly and gives it its item, so no purchase is needed. The animations are
// tied to the opening being complete, and the window is expected to be gone after its show time.
TEST(ReceivedItemPreviewTest, OnceOpenItsHeartsTurnAndItsIconPlaysUntilItCloses) {
  ShopViewsFixture shop(CubeShop(3), CubeItems(3));
  auto& window = shop.app.Windows().CreateWindow<ReceivedShopItemPreviewWindow>(Corvath::Ui::UiRootType::Global);
  window.UpdatePreview(ShopGroup::SortCubes, "cube_1");
  // The group decides the preview template: for SortCubes it must hold the cube preview and not
  // the plain one.
  EXPECT_NE(window.GetGameObject().GetComponentInChildren<SortCubesShopItemPreview>(), nullptr)
      << "the cubes' own preview";
  shop.app.Engine().Frame();
  const auto* icon = window.GetTransform().Find("Panel/Item")->GetGameObject().GetComponent<engine::TweenAnimation>();
  EXPECT_FALSE(icon->IsPlaying()) << "not before the window has opened";
  // Enough time for the window to finish opening, after which the icon's animation has to be
  // running.
  shop.app.Engine().Seconds(0.5);
  EXPECT_TRUE(icon->IsPlaying());
  engine::Transform& hearts = *window.GetTransform().Find("Panel/Hearts");
  std::vector<engine::Transform*> spawned;
  // The hearts are created beside the points they appear at, under one parent, so children whose
  // name contains "Point" are left out. Eight are expected to remain.
  for (int i = 0; i < hearts.ChildCount(); ++i) {
    if (hearts.GetChild(i)->GetGameObject().Name().find("Point") == std::string::npos) spawned.push_back(hearts.GetChild(i));
  }
  ASSERT_EQ(spawned.size(), 8U);
  // Compared for inequality alone, so the test holds for any turning speed that shows within three
  // frames.
  const float before = spawned.front()->LocalEulerAngles().z;
  shop.app.Engine().Frames(3);
  EXPECT_NE(spawned.front()->LocalEulerAngles().z, before);
  // Comes on top of the half second and the frames above, so the window's own time has run out by
  // then.
  shop.app.Engine().Seconds(window.ShowTime());
  EXPECT_EQ(shop.app.Windows().FindWindow<ReceivedShopItemPreviewWindow>(), nullptr);
}

// Builds a minimal panel from JSON with a registry of its own, which also checks that
// "ShopDebugMiniPanel" is registered and that "unlockButtons" finds its child by name.
TEST(ShopDebugMiniPanelTest, ItsButtonOpensAndOwnsEveryItemAndTheShopSavesEach) {
  ShopViewsFixture shop(CubeShop(3), CubeItems(3));
  engine::ComponentRegistry registry;
  engine::UiTemplateTypes::Register(registry);
  RegisterShopTemplateTypes(registry);
  engine::GameObject& panel = engine::TemplateInstantiator(registry).Instantiate(
      nlohmann::json::parse(
          R"({"name": "Debug", "transform": {"type": "RectTransform"}, "components": [
          {"type": "ShopDebugMiniPanel", "unlockButtons": ["Unlock"]}],
          "children": [{"name": "Unlock", "transform": {"type": "RectTransform"}, "components": [{"type": "Button"}]}]})"),
      nullptr, "Debug");
  panel.GetTransform().Find("Unlock")->GetGameObject().GetComponent<engine::Button>()->Press();
  // Goes over the shop's whole item list, including bottle_0 and the other defaults, which have to
  // stay open and owned.
  for (const auto& item : shop.rig.shop->Items()) {
    EXPECT_TRUE(item->IsOpenedToBuy() && item->IsBought()) << item->Id();
  }
  // The item costs 50, yet the saved payment is 1: the panel marks it as owned and does not record
  // a purchase at its price.
  EXPECT_EQ(shop.saver->GetSaveForItem("cube_1").Payment, 1);
  engine::Destroy(panel);
}

// Checks the shop's templates for layout alone, without a shop, saves or signals.
TEST(ShopTemplatesTest, LayOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  Game::testing::RegisterShellLayoutTypes(registry);
  Game::testing::RegisterWindowStandIns(registry, {"ShopWindow", "ReceivedShopItemPreviewWindow"});
  // The real shop components are not registered in this registry, so their names are supplied
  // here. A component type newly used in one of the templates below has to be added too, or made
  // known by one of the calls above.
  Game::testing::RegisterPartStandIns(
      registry, {"ShopGroupView", "ShopGroupPageView", "ShopGroupTab", "ShopGroupTabAnimator", "ShopGroupTabDivider", "ShopItemView",
                 "ShopItemPreview", "CurrencyIndicator", "ButtonTimer", "ShopMoreCoinsButton", "MoneyShopBuyButton",
                 "AdShopBuyButton", "SortCubesShopItemPreview", "ShapesBlocksShopItemPreview", "HeartsAnimation",
                 "TweenAnimation"});
  // The template list is written out by hand; a new shop template is covered only once its path is
  // added.
  Game::testing::ExpectCleanLayouts(
      registry, {"UI/ShopWindow", "UI/Shop/ShopGroupPage", "UI/Shop/ShopPage", "UI/Shop/ShopTab",
                 "UI/Shop/ShopTabsDivider", "UI/Shop/ShopItemView", "UI/Shop/ShopDummyItemView",
                 "UI/Shop/ShopItemPreview", "UI/Shop/ShopPageIndicator", "UI/ReceivedShopItemPreviewWindow",
                 "UI/Shop/SortCubesShopItemPreview", "UI/Shop/ShapesBlocksShopItemPreview"});
}

}  // namespace
}  // namespace Game::Shop
