// The offer bundles over the simulated store, on a network clock the test sets: which bundle of a category
// runs across two app lifetimes, the show trackers' counter checks, the grant of a bought bundle, its
// notification, and the remove-ads purchase that ends every run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/Advertiser/AdSignals.h"
#include "ads/testing/TestAdDoubles.h"
#include "engine/async/testing/LogCapture.h"
#include "engine/io/testing/TempDir.h"
#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "framework/Game/Flow/VersionData/VersionDataTypes.h"
#include "framework/Scripts/Utils/RoutineProvider.h"
#include "framework/saves/SaveablesRegistry.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "framework/saves/testing/ManualUtcClock.h"
#include "framework/saves/testing/RecordingSaveScheduler.h"
#include "game/InAppPurchases/Bundles/IapBundlesController.h"
#include "game/InAppPurchases/Bundles/OpenBundleButtonWindowLevelCreator.h"
#include "game/InAppPurchases/Bundles/Views/BundleButton.h"
#include "game/InAppPurchases/Bundles/testing/BundleDoubles.h"
#include "game/InAppPurchases/Flow/InAppPurchasesProcessor.h"
#include "game/InAppPurchases/IapSignals.h"
#include "game/InAppPurchases/Stores/AndroidInAppStore.h"
#include "game/InAppPurchases/Stores/PurchaseCheckpoints.h"
#include "game/Shared/GlobalDateTime/GlobalDateTimeUpdated.h"
#include "game/Shared/Notifications/NotificationSignals.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/testing/ManualDeviceClock.h"
#include "game/Shared/testing/TestLevelParts.h"
#include "game/Shop/Saves/ShopSaver.h"
#include "game/Shop/testing/ShopTestConfigs.h"
#include "game/Shop/testing/ShopTestRig.h"

namespace Game::InAppPurchases {
namespace {

using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Corvath::Saves::UtcTime;

// Fixed base for the dates in these tests. Runs are placed by offsets from it, and expected
// strings follow from it: kMidnight + 12h is written as "12/27/2026 12:00:00" and kMidnight + 24h
// as "12/28/2026 00:00:00".
const UtcTime kMidnight = std::chrono::sys_days{std::chrono::year{2026} / 12 / 27};

// Off every check: a switched-off threshold counts as met.
BundleShowCounters Off() { return {CountersInteractionType::And, -1, -1, -1, -1, -1, -1, -1}; }

// Builds an available bundle whose content is 100 coins unless items are given, so tests about
// timing can leave the content out. An empty list therefore cannot be used to make a bundle
// without content.
IapBundleConfig Bundle(std::string id, std::string category, int priority, std::vector<ShopProductConfig> items = {}) {
  IapBundleConfig config;
  config.Id = std::move(id);
  config.IapProductGroup = IapProductGroup::ProductsBundle;
  config.IsAvailable = true;
  config.Category = std::move(category);
  config.Priority = priority;
  config.ShopProductsList = items.empty() ? std::vector<ShopProductConfig>{{"coins", std::nullopt, 100}} : items;
  return config;
}

// Starts at the first level end, shows again at every level end.
IapBundleOfferConfig Offer(std::string id, float hours, bool allowRestart = true) {
  // The defaults are chosen so that one LevelEnded is enough to start a queued bundle: all
  // thresholds are off and both sets of points name the level end. Tests that need a stricter
  // offer change single fields of the returned value.
  IapBundleOfferConfig offer;
  offer.BundleId = std::move(id);
  offer.BundleOfferDurationHours = hours;
  offer.AllowRestart = allowRestart;
  // A tenth of the run's length and no fixed hours. A twelve-hour offer would thus be announced
  // 1.2 hours before its end, unless a test sets lead hours, which take precedence.
  offer.BundleNotificationSettings = BundleNotificationSettings{0.1f, 0};
  OfferStartSettings start;
  start.BundleShowCountersFirst = start.BundleShowCountersSecond = start.StartRepeatCounters = Off();
  start.ShowRepeatCounters = Off();
  start.StartPointsFirst = start.StartPointsNext = ShowPoints{.LevelEnd = true};
  offer.OfferStartSettings = start;
  return offer;
}

// Two bottles for the shop, of which bottle_b is the one a skin grant can still give. The grant
// tests rely on there being just one: a second gift has to find nothing left.
std::string Bottles() {
  using Shop::testing::ItemJson;
  return R"({"Items": [)" + ItemJson("bottle_a", true, "None", 0, "None", 0) + "," +
         ItemJson("bottle_b", false, "None", 0, "Coins", 10) + "]}";
}
constexpr std::string_view kBottleShop = R"({"ShopGroups": [{"ShopGroup": "SortBottles", "Items": ["bottle_a", "bottle_b"]}]})";

// What outlives one app lifetime: the purchases record, the store's account, the configuration and the
// network clock.
struct BundleWorld {
  // Holds the simulated store's account file. It belongs to the world, so a purchase left open in
  // one BundlesApp is still open for the next one.
  engine::testing::TempDir folder;
  PurchasesSaveModel purchases;
  IapConfigs iap;
  // Store products that are not bundles, such as the remove-ads purchase. Products for the
  // configured bundles are added to the catalog by Bind.
  std::vector<platform::store::CatalogProduct> extraProducts;
  // Copied into the app's network clock when the app is built. Changing it later affects the next
  // lifetime; a running app is moved through its own network member.
  UtcTime now = kMidnight + 12h;
  // The level being played, so the levels passed are one fewer. With the default 3 and the other
  // mode at level 1, an app begins with 2 levels passed overall, and its first WinLevel makes that
  // 3.
  int sortLevel = 3;
  bool adsRemoved = false;
};

using CommittingSaves = Corvath::Saves::testing::RecordingSaveScheduler;

// One app lifetime: the real store gateway, products, purchase processor, action points and bundle
// controller over test doubles of the services a grant reaches.
class BundlesApp {
 public:
  // The order matters: signals are declared before anything subscribes, bindings are made before
  // the container initializes, and the saved record is loaded after that. The trace subscriptions
  // come last, so nothing fired while the app is built appears in a test's trace.
  explicit BundlesApp(BundleWorld& world) : world_(world) {
    DeclareSignals();
    network->now = world.now;
    adDisabler->removed = world.adsRemoved;
    routinesHolder_ = &engine::GameObject::Create("routines").AddComponent<Corvath::Utils::RoutineProvider>();
    // An aliasing pointer with an empty owner: it points at the component but deletes nothing,
    // because the component belongs to its game object.
    routines_ = std::shared_ptr<Corvath::Utils::IRoutineProvider>(std::shared_ptr<void>(), routinesHolder_);
    services_->clock = utc;
    Bind();
    Container().InitializeAll();
    // The record is read here, so a test must fill world.purchases before it constructs the app.
    Saver().Deserialize(world.purchases, {});
    LevelSave levels;
    levels.SortLevel = world.sortLevel;
    levels.MordaneLevel = 1;
    levels.Mode = GameMode::Sort;
    levels_->Deserialize(levels, {});
    parameters_->PrepareInitial();
    Record<BundleOfferStarted>([](const auto& s) { return "started " + s.IapBundleProduct; });
    Record<BundleOfferEnded>([](const auto& s) { return "ended " + s.IapBundleProduct; });
    Record<ShowBundleOffer>([](const auto& s) { return "show " + s.IapBundleProduct; });
    Record<TryShowNoAdsOffer>([](const auto&) { return std::string("try no ads"); });
    Record<ProductPurchased>([](const auto& s) { return "purchased " + s.ProductId; });
  }
  // Closing the scope is how a test ends a lifetime: the purchases record and the ads state go
  // back to the world for the next app. Levels and wallet are not written back, so a second app
  // starts again at world.sortLevel with a new wallet.
  ~BundlesApp() {
    world_.purchases = Saver().Serialize();
    world_.adsRemoved = adDisabler->removed;
  }

  // The store starts, the home screen comes up and the bundles' start-up pass finishes.
  void Start() {
    // The simulated store needs 0.1 seconds to initialize, and the 0.3 seconds below let it finish
    // before the home signals. The last 1.1 seconds cover the start-up pass, after which the
    // controller reports itself initialized.
    Container().Resolve<AndroidInAppStore>()->Init();
    engine_.Seconds(0.3);
    Fire<HomeInitialized>();
    Fire<Flow::InitializeHome>();
    engine_.Seconds(1.1);
  }
  void SetLevels(int shapes, int sort) {
    // Starts from the serialized state so that the game mode and other fields keep their values.
    // The arguments are current level numbers: SetLevels(5, 8) means 4 and 7 levels passed.
    LevelSave levels = levels_->Serialize();
    levels.MordaneLevel = shapes;
    levels.SortLevel = sort;
    levels_->Deserialize(levels, {});
  }
  void WinLevel() {
    LevelSave levels = levels_->Serialize();
    // The level rises before the signal goes out, so a listener that counts levels at LevelEnded
    // already sees the won one. Firing LevelEnded alone stands for an end without progress.
    SetLevels(levels.MordaneLevel, levels.SortLevel + 1);
    Fire<LevelEnded>();
  }
  void Buy(const std::string& id) {
    // Only asks the store; the result arrives after the store's purchase delay of 0.1 seconds. The
    // 0.3 seconds below therefore carry the purchase through delivery, grant and signals before
    // this returns.
    Container().Resolve<AndroidInAppStore>()->InitiatePurchaseRequest(id, std::nullopt);
    engine_.Seconds(0.3);
  }
  template <class T>
  void Fire(const T& signal = {}) {
    signals->Fire(signal);
  }
  std::vector<std::string> Started() {
    // Keeps the controller's own order, which tests compare exactly with ElementsAre.
    std::vector<std::string> ids;
    for (const auto& bundle : Controller().StartedBundles()) ids.push_back(bundle->Id());
    return ids;
  }
  std::shared_ptr<IapBundleProduct> Product(const std::string& id) {
    // The cast gives null when the id belongs to a product that is not a bundle, so callers pass
    // bundle ids of the configured world.
    return std::dynamic_pointer_cast<IapBundleProduct>(Container().Resolve<IapItemsProvider>()->GetIapProduct(id));
  }

  IapBundlesController& Controller() { return *container_.Resolve<IapBundlesController>(); }
  InAppPurchasesSaver& Saver() { return *container_.Resolve<InAppPurchasesSaver>(); }
  CommittingSaves& Saves() { return *saves_; }
  platform::store::SimulatedStore& Store() { return *container_.Resolve<platform::store::SimulatedStore>(); }
  GameActionPointsController& Points() { return *actionPoints_; }
  engine::DiContainer& Container() { return container_; }
  engine::testing::TestEngine& Engine() { return engine_; }

  // Bundle signals, remove-ads attempts and purchases in the order they were fired, as short
  // texts. Tests clear it to look at a single step.
  std::vector<std::string> trace;
  // The time by which bundle runs start and end. Running the engine does not move it, so a test
  // that lets hours pass sets it as well, and resetting it means that no network time is known.
  std::shared_ptr<testing::SettableNetworkClock> network = std::make_shared<testing::SettableNetworkClock>();
  std::shared_ptr<Corvath::Ads::testing::TestAdDisabler> adDisabler =
      std::make_shared<Corvath::Ads::testing::TestAdDisabler>();
  std::shared_ptr<testing::RecordingBundleWindows> windows = std::make_shared<testing::RecordingBundleWindows>();
  std::shared_ptr<Corvath::Notifications::testing::RecordingNotifications> notifications =
      std::make_shared<Corvath::Notifications::testing::RecordingNotifications>();
  // The notifications' clock, separate from the network time. It stays at noon unless a test sets
  // it, so a test that changes world.now and looks at show times must set this one too.
  std::shared_ptr<Game::testing::ManualDeviceClock> device =
      std::make_shared<Game::testing::ManualDeviceClock>(kMidnight + 12h);
  std::shared_ptr<testing::RecordingWallet> wallet = std::make_shared<testing::RecordingWallet>();
  std::shared_ptr<testing::CountingUndo> undo = std::make_shared<testing::CountingUndo>();
  std::shared_ptr<testing::CountingBottles> bottles = std::make_shared<testing::CountingBottles>();
  std::shared_ptr<testing::CountingHints> hints = std::make_shared<testing::CountingHints>();
  std::shared_ptr<NoProposalsLadder> noLadder = std::make_shared<NoProposalsLadder>();
  // Lets a test switch a proposals ladder on and off between two level ends, to hold back bundle
  // starts.
  struct SwitchableLadder final : IProposalsLadderActivity {
    bool IsProposalsLadderActive() const override { return active; }
    bool active = false;
  };
  std::shared_ptr<SwitchableLadder> ladder = std::make_shared<SwitchableLadder>();
  // Declared ahead of the members built from it: signals, shop, levels_ and actionPoints_ all take
  // something from parts in their initializers. Moving it below them would have them read an
  // unconstructed object.
  Game::testing::LevelProviderParts parts;
  // The same bus the level parts and the shop use, so a signal fired here reaches all of them.
  std::shared_ptr<engine::SignalBus> signals = parts.signals;
  Shop::testing::ShopTestRig shop{Shop::testing::MakeConfigs(kBottleShop, Bottles()), parts.signals};
  std::shared_ptr<NotificationsConfig> notificationsConfig = [] {
    auto config = std::make_shared<NotificationsConfig>();
    config->NotificationsTimeRule = Corvath::Notifications::TimeRule(0h, 24h);
    return config;
  }();
  // Drives the played hours in the counter tests. It is neither the network clock nor the device
  // clock, so advancing it does not shorten a bundle's run.
  std::shared_ptr<Corvath::Saves::testing::ManualUtcClock> utc = std::make_shared<Corvath::Saves::testing::ManualUtcClock>();

 private:
  template <class T>
  void Declare() {
    // The bus is shared with the level parts and the shop rig, which may have declared some
    // signals themselves; those are left as they are.
    if (!signals->IsDeclared<T>()) signals->DeclareSignal<T>().OptionalSubscriber();
  }
  void DeclareSignals() {
    // Every instance of Declare has the same member-pointer type, which is what lets one braced
    // list hold them and one loop call them. A signal newly fired or subscribed to in these tests
    // is added here.
    for (auto declare :
         {&BundlesApp::Declare<ProductPurchased>, &BundlesApp::Declare<ProductPurchaseFailed>,
          &BundlesApp::Declare<InitiatedPurchaseRequest>, &BundlesApp::Declare<IapStoreInitComplete>,
          &BundlesApp::Declare<Flow::GameVersionCheckPassed>, &BundlesApp::Declare<IapSaverInitialized>,
          &BundlesApp::Declare<CheckConnection>, &BundlesApp::Declare<NoAdsCheck>,
          &BundlesApp::Declare<HomeInitialized>, &BundlesApp::Declare<LevelStarted>, &BundlesApp::Declare<LevelEnded>,
          &BundlesApp::Declare<LevelFailing>, &BundlesApp::Declare<Corvath::Ads::InterstitialAdRequested>,
          &BundlesApp::Declare<Corvath::Ads::InterstitialAdWatched>, &BundlesApp::Declare<Flow::InitializeHome>,
          &BundlesApp::Declare<NotificationsInitialized>, &BundlesApp::Declare<GlobalDateTimeUpdated>,
          &BundlesApp::Declare<BundleOfferStarted>, &BundlesApp::Declare<BundleOfferEnded>,
          &BundlesApp::Declare<ShowBundleOffer>, &BundlesApp::Declare<IapBundlesInitialized>,
          &BundlesApp::Declare<TryShowNoAdsOffer>, &BundlesApp::Declare<SwitchingToHome>,
          &BundlesApp::Declare<LevelRestarted>, &BundlesApp::Declare<LevelCompleting>,
          &BundlesApp::Declare<LevelCompleted>}) {
      (this->*declare)();
    }
  }
  void Bind() {
    auto& c = container_;
    c.Bind<engine::SignalBus>().FromInstance(signals);
    // The same scheduler object also sits in the SaveableServices below, so a test that defers or
    // commits through Saves() acts on both routes.
    c.Bind<Corvath::Saves::ISaveCommits>().FromInstance(saves_);
    c.Bind<Corvath::Saves::SaveableServices>().FromInstance(std::make_shared<Corvath::Saves::SaveableServices>(
        Corvath::Saves::SaveableServices{saves_, std::make_shared<Corvath::Saves::SaveablesRegistry>(), utc}));
    c.Bind<Corvath::Ads::IAdDisabler>().FromInstance(adDisabler);
    c.Bind<MordaneConfigs>().FromInstance(std::make_shared<MordaneConfigs>());
    c.Bind<Corvath::Ads::AdsConfigs>().FromInstance(std::make_shared<Corvath::Ads::AdsConfigs>());
    // A copy of the world's configuration. Edits to world.iap after the app is built do not reach
    // it; they count for the next app.
    c.Bind<IapConfigs>().FromInstance(std::make_shared<IapConfigs>(world_.iap));
    c.Bind<GameParametersSaver>().FromInstance(parameters_);
    platform::store::SimulatedStoreSettings store;
    store.initializationDelaySeconds = 0.1;
    store.purchaseDelaySeconds = 0.1;
    // One scripted success serves repeated purchases: the grant case that buys twice expects both
    // to go through.
    store.purchaseOutcomes = {{.kind = platform::store::PurchaseOutcomeKind::Success}};
    platform::store::ProductCatalog catalog;
    // Each configured bundle gets a store product under its own id, so Buy works with bundle ids
    // directly.
    for (const auto& bundle : world_.iap.IapProductsConfig.IapProductBundles) {
      catalog.products.push_back({bundle.Id, true, "store." + bundle.Id, 4.99});
    }
    for (const auto& extra : world_.extraProducts) catalog.products.push_back(extra);
    // The account file lies in the world's folder. Two apps over the same world thus share one
    // store account, which the crash test needs to have its open purchase delivered again.
    c.Bind<platform::store::SimulatedStore>().FromInstance(
        std::make_shared<platform::store::SimulatedStore>(catalog, store, world_.folder / "account.json"));
    c.BindInterfacesAndSelfTo<AndroidInAppStore, IIapStore>().AsSingle();
    c.Bind<InAppPurchasesSaver>().AsSingle();
    c.BindInterfacesAndSelfTo<IapItemsProvider, engine::IInitializable>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<InAppPurchasesProcessor, IPurchaseProcessor, engine::IInitializable>().AsSingle().NonLazy();
    c.BindInterfacesTo<IapItemsFactory, IIapItemsFactory>().AsSingle();
    c.Bind<Corvath::Wallet::IWallet>().FromInstance(wallet);
    c.Bind<Corvath::Currencies::MoneyFactory>().FromInstance(money_);
    c.Bind<IapBundleCoins>().AsSingle();
    c.Bind<IUndoSystem>().FromInstance(undo);
    c.Bind<IAdditionalBottleSystem>().FromInstance(bottles);
    c.Bind<Shapes::IHintProvider>().FromInstance(hints);
    c.Bind<Shop::IShop>().FromInstance(std::static_pointer_cast<Shop::IShop>(shop.shop));
    c.Bind<GameActionPointsController>().FromInstance(actionPoints_);
    c.Bind<IBundleOfferWindows>().FromInstance(windows);
    // One challenges object answers for both the challenge and the time-attack interface, so a
    // test that starts a challenge changes both answers together.
    c.Bind<IChallengesLevelProvider>().FromInstance(parts.challenges);
    c.Bind<ITimeAttackLevelProvider>().FromInstance(parts.challenges);
    c.Bind<ILevelProvider>().FromInstance(levels_);
    c.Bind<IProposalsLadderActivity>().FromInstance(ladder);
    c.Bind<Corvath::Utils::IRoutineProvider>().FromInstance(routines_);
    c.Bind<IGlobalDateTimeProvider>().FromInstance(network);
    c.Bind<Corvath::Notifications::INotificationsProvider>().FromInstance(notifications);
    c.Bind<platform::notifications::IDeviceClock>().FromInstance(device);
    c.Bind<NotificationsConfig>().FromInstance(notificationsConfig);
    // Button and notification settings for three of the ids used here. The ids are written in
    // lower case on purpose of the lookup test, which configures the bundle as "C1" and still has
    // to find "c1".
    c.Bind<IapBundleProductsSettings>().FromInstance(std::make_shared<IapBundleProductsSettings>(
        IapBundleProductsSettings{{{.Id = "b1", .NotificationTitle = "Last hours", .NotificationText = "Bundle b1"},
                                   {.Id = "b2", .NotificationTitle = "Last hours", .NotificationText = "Bundle b2"},
                                   {.Id = "c1", .NotificationTitle = "Last hours", .NotificationText = "Bundle c1"}}}));
    c.Bind<BundleShowTrackerFactory>().AsSingle();
    c.Bind<BundleNotifications>().AsSingle();
    c.BindInterfacesAndSelfTo<IapBundlesController, engine::IInitializable>().AsSingle().NonLazy();
  }
  template <class Signal, class Describe>
  void Record(Describe describe) {
    // The subscription is kept because the recorder must live as long as the app. Its callback
    // writes to trace through this, so it must not outlive the object.
    subscriptions_.push_back(signals->Subscribe<Signal>([this, describe](const Signal& s) { trace.push_back(describe(s)); }));
  }

  BundleWorld& world_;
  // Declared before the routines, the container and the subscriptions, so it is built first and
  // destroyed after them. Game objects and routines used by the services need a living engine.
  engine::testing::TestEngine engine_{0.05};
  Corvath::Utils::RoutineProvider* routinesHolder_ = nullptr;
  std::shared_ptr<Corvath::Utils::IRoutineProvider> routines_;
  std::shared_ptr<CommittingSaves> saves_ = std::make_shared<CommittingSaves>();
  // Level and parameter saves run on these services with a scheduler of their own, apart from
  // saves_. Their writes therefore do not mix with the commits the purchase tests control.
  std::shared_ptr<Corvath::Saves::SaveableServices> services_ = Corvath::Saves::testing::DetachedServices(
      std::make_shared<Corvath::Saves::testing::CountingScheduler>());
  // This member and the next two depend on each other in order: the action points take the levels
  // and the parameters, and both of those take services_.
  std::shared_ptr<LevelProvider> levels_ = parts.Make(services_);
  std::shared_ptr<GameParametersSaver> parameters_ = std::make_shared<GameParametersSaver>(services_);
  std::shared_ptr<GameActionPointsController> actionPoints_ = std::make_shared<GameActionPointsController>(
      levels_, signals, parameters_, parts.challenges, parts.challenges, utc);
  std::shared_ptr<Corvath::Currencies::MoneyFactory> money_ = [] {
    auto money = std::make_shared<Corvath::Currencies::MoneyFactory>();
    // Coin is the one currency registered, which is enough for the coin items of the bundles.
    money->Register<Coin>();
    return money;
  }();
  engine::DiContainer container_;
  // The last member, hence the first destroyed: recording stops before the container and its
  // services go away.
  std::vector<engine::Subscription> subscriptions_;
};

// One category of three, priorities 1 to 3 (listed out of order), and one of its own.
void ThreeAndOne(BundleWorld& world, bool allowRestart = true) {
  // The products are replaced, but the offers below are appended. Calling this twice on one world
  // would leave two offers for each bundle. The shuffled priorities make sure the choice follows
  // Priority and not the list order.
  world.iap.IapProductsConfig.IapProductBundles = {Bundle("b3", "main", 3), Bundle("b1", "main", 1),
                                                   Bundle("b2", "main", 2), Bundle("c1", "other", 1)};
  for (const char* id : {"b1", "b2", "b3", "c1"}) {
    world.iap.IapBundlesOffersConfig.BundleOfferConfigs.push_back(Offer(id, 12, allowRestart));
  }
}

BundleProductSave SavedRun(const std::string& id, UtcTime start, std::optional<UtcTime> end = std::nullopt) {
  // An empty EndDateTime marks a run that is still open in the save. The start-up pass decides
  // from the start time and the offer's hours whether it goes on.
  BundleProductSave save;
  save.ProductId = id;
  save.StartDateTime = FormatInvariantDateTime(start);
  save.EndDateTime = end ? FormatInvariantDateTime(*end) : "";
  // One start counts as already made, so the next start is checked against the "second" thresholds
  // rather than the "first" ones.
  save.BundleStartCount = 1;
  return save;
}

// Which bundle of a category runs at start-up, and which is queued after the end of a run.
struct ChoiceCase {
  const char* name;
  bool allowRestart;
  std::vector<BundleProductSave> saved;
  std::vector<std::string> runningAtStart;
  // Empty in all cases below: neither resuming a saved run nor closing an expired one at start-up
  // fires a start or end signal.
  std::vector<std::string> traceAtStart;
  // After one level end: the queued bundles start.
  std::vector<std::string> runningAfterLevelEnd;
};

class BundleChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(BundleChoiceTest, TheRunningBundleResumesAndTheNextOfItsCategoryIsQueued) {
  const ChoiceCase& c = GetParam();
  BundleWorld world;
  ThreeAndOne(world, c.allowRestart);
  // The record goes in before the app exists, because the constructor loads it.
  world.purchases.BundlesSaves = c.saved;
  BundlesApp app(world);
  engine::testing::LogCapture lines(engine::LogLevel::Info);
  app.Start();
  EXPECT_EQ(app.Started(), c.runningAtStart);
  EXPECT_EQ(app.trace, c.traceAtStart);
  EXPECT_TRUE(app.Controller().IsInitialized());
  app.trace.clear();
  // A bundle queued by the start-up pass waits for its show point, here the level end. The list
  // before this line thus holds resumed runs, and the list after it also holds the newly started
  // ones.
  app.WinLevel();
  EXPECT_EQ(app.Started(), c.runningAfterLevelEnd);
}

// The next bundle follows the priority of the category's latest run. For example, a twelve-hour b1
// started at kMidnight - 18h ended at kMidnight - 6h, so at noon b2 is next. A b2 started at 11:00
// lasts until 23:00 and resumes. After b3 there is no higher priority and the choice returns to
// b1. The category of c1 is chosen independently.
INSTANTIATE_TEST_SUITE_P(
    Cases, BundleChoiceTest,
    ::testing::Values(
        ChoiceCase{"NothingSavedQueuesTheFirstOfEachCategory", true, {}, {}, {}, {"b1", "c1"}},
        ChoiceCase{"ARunOfTwelveHoursStartedThirtyHoursAgoEndsAtStartUp",
                   true,
                   {SavedRun("b1", kMidnight + 12h - 30h)},
                   {},
                   {},
                   {"b2", "c1"}},
        ChoiceCase{"ARunStartedAnHourAgoResumesWithoutAStartSignal",
                   true,
                   {SavedRun("b2", kMidnight + 11h)},
                   {"b2"},
                   {},
                   {"b2", "c1"}},
        ChoiceCase{"AfterPriorityTwoComesThree",
                   true,
                   {SavedRun("b1", kMidnight - 72h, kMidnight - 60h), SavedRun("b2", kMidnight - 48h, kMidnight - 36h)},
                   {},
                   {},
                   {"b3", "c1"}},
        ChoiceCase{"AfterPriorityThreeTheChoiceWrapsToOne",
                   true,
                   {SavedRun("b2", kMidnight - 72h, kMidnight - 60h), SavedRun("b3", kMidnight - 48h, kMidnight - 36h)},
                   {},
                   {},
                   {"b1", "c1"}},
        ChoiceCase{"WithoutRestartsAnEndedOfferNeverRunsAgain",
                   false,
                   {SavedRun("b1", kMidnight - 72h, kMidnight - 60h), SavedRun("b2", kMidnight - 48h, kMidnight - 36h),
                    SavedRun("b3", kMidnight - 24h, kMidnight - 12h), SavedRun("c1", kMidnight - 24h, kMidnight - 12h)},
                   {},
                   {},
                   {}},
        ChoiceCase{"WithRestartsTheOnlyOfferOfACategoryRunsAgain",
                   true,
                   {SavedRun("c1", kMidnight - 24h, kMidnight - 12h)},
                   {},
                   {},
                   {"b1", "c1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BundleLifetimesTest, AStartIsSavedWithTheNetworkTimeAndItsTimerEndsTheRunInTheNextLifetime) {
  BundleWorld world;
  ThreeAndOne(world);
  {
    BundlesApp app(world);
    app.Start();
    app.WinLevel();
    EXPECT_THAT(app.trace, ElementsAre("started b1", "started c1"));
    const BundleProductSave& save = app.Product("b1")->Save();
    // Noon is the network time the world set, not a time advanced by the engine's seconds spent in
    // Start.
    EXPECT_EQ(save.StartDateTime, "12/27/2026 12:00:00");
    EXPECT_EQ(save.BundleStartCount, 1);
    // The app began at sort level 3, the win raised it to 4, and that makes 3 levels passed when
    // the run started.
    EXPECT_EQ(save.LastStartLevelsOverallCounter, 3);
    // Asked with a capital letter although the id is "b1": the timer lookup ignores case.
    ASSERT_TRUE(app.Controller().TimerOf("B1"));
    // Exactly twelve hours, since the engine has not advanced after WinLevel started the run.
    EXPECT_EQ(app.Controller().TimerOf("B1")->SecondsLeft(), 12 * 3600);
  }
  // Eleven of the twelve hours have passed between the two lifetimes, so one hour remains for the
  // resumed timer.
  world.now = kMidnight + 23h;
  {
    BundlesApp app(world);
    app.Start();
    EXPECT_THAT(app.Started(), ElementsAre("b1", "c1"));
    const auto timer = app.Controller().TimerOf("b1");
    ASSERT_TRUE(timer);
    // The tolerance covers the engine time that Start spends after the timer is created.
    EXPECT_NEAR(timer->SecondsLeft(), 3600, 2);
    app.trace.clear();
    // Two times have to move: the timer counts down with the engine's seconds, while the saved end
    // date is read from the network clock. Without this line the end would not be recorded as
    // midnight.
    app.network->now = kMidnight + 24h;
    app.Engine().Seconds(3600);
    EXPECT_THAT(app.trace, ElementsAre("ended b1", "ended c1"));
    EXPECT_EQ(app.Product("b1")->Save().EndDateTime, "12/28/2026 00:00:00");
    app.trace.clear();
    app.WinLevel();
    // b1 is followed by the next priority of its category. c1 has no other bundle beside it and
    // allows restarts, so it runs again.
    EXPECT_THAT(app.trace, ElementsAre("started b2", "started c1"));
  }
}

TEST(BundleLifetimesTest, ARemoveAdsPurchaseEndsEveryRunAndNoneStartsAgain) {
  BundleWorld world;
  ThreeAndOne(world);
  world.extraProducts.push_back({"com.mordane.noads", false, "store.noads", 4.99});
  {
    BundlesApp app(world);
    // Set on the app's own ads configuration before the store starts, so the purchase is
    // recognized as the one that removes ads.
    app.Container().Resolve<Corvath::Ads::AdsConfigs>()->General.NoAdsIapProductId = "com.mordane.noads";
    app.Start();
    app.WinLevel();
    app.trace.clear();
    app.Buy("com.mordane.noads");
    // Both runs end before the purchase is announced, so a listener of ProductPurchased already
    // finds no running bundle.
    EXPECT_THAT(app.trace, ElementsAre("ended b1", "ended c1", "purchased com.mordane.noads"));
    EXPECT_THAT(app.Started(), IsEmpty());
    // A further level end is the moment a queued bundle would start. It shows that the end of the
    // runs left nothing waiting.
    app.WinLevel();
    EXPECT_THAT(app.Started(), IsEmpty());
  }
  {
    // A second lifetime over the same world. The ads state written back by the first app is set on
    // the new ad disabler before the services initialize.
    BundlesApp app(world);
    app.Start();
    app.WinLevel();
    EXPECT_THAT(app.Started(), IsEmpty());
    EXPECT_THAT(app.trace, IsEmpty());
  }
}

TEST(BundleLifetimesTest, TheRemoveAdsOfferIsTriedAtALevelStartOnlyWhileNoBundleRuns) {
  BundleWorld world;
  ThreeAndOne(world);
  BundlesApp app(world);
  app.Start();
  // The bundles are queued but have not started yet, so the remove-ads offer gets its turn. After
  // the win b1 and c1 run, and the same signal must stay without effect.
  app.Fire<LevelStarted>();
  EXPECT_THAT(app.trace, ElementsAre("try no ads"));
  app.WinLevel();
  app.trace.clear();
  app.Fire<LevelStarted>();
  EXPECT_THAT(app.trace, IsEmpty());
}

TEST(BundleLifetimesTest, WithoutTheNetworkTimeThePassWaitsForIt) {
  BundleWorld world;
  ThreeAndOne(world);
  world.purchases.BundlesSaves = {SavedRun("b1", kMidnight - 30h)};
  BundlesApp app(world);
  // Taken away after construction, because the constructor fills it from world.now.
  app.network->now.reset();
  app.Start();
  EXPECT_FALSE(app.Controller().IsInitialized());
  // The run is long over by its dates, yet it stays open in the save: without a known time the
  // pass must not decide anything.
  EXPECT_EQ(app.Product("b1")->Save().EndDateTime, "");
  // The time comes with the signal, and the network double itself stays empty.
  app.Fire(GlobalDateTimeUpdated{kMidnight + 12h});
  app.Engine().Seconds(1.1);
  EXPECT_TRUE(app.Controller().IsInitialized());
  // The end is dated to the moment the pass found the run expired, noon on the 27th. Its twelve
  // hours had already run out at 06:00 on the 26th.
  EXPECT_EQ(app.Product("b1")->Save().EndDateTime, "12/27/2026 12:00:00");
}

// One threshold on, the others off.
BundleShowCounters Only(std::int32_t BundleShowCounters::*field, std::int32_t value,
                        CountersInteractionType type = CountersInteractionType::And) {
  // Starting from Off() matters under Or: a switched-off threshold counts as met, so a single
  // failing threshold with type Or still passes.
  BundleShowCounters counters = Off();
  counters.CountersInteractionType = type;
  counters.*field = value;
  return counters;
}

struct CounterCase {
  const char* name;
  BundleShowCounters counters;
  // False compares the counters themselves with the thresholds; true compares their growth since
  // the last show.
  bool sinceLastShow;
  bool expected;
};

// The counters: 2 interstitials, 13 levels overall (4 shapes, 7 sort, 2 time attack), 11 in the session,
// 5 hours played. At the last show: 1, 10, 5, 3, 1, 0 (the tracker's own session value), 2.
class BundleCounterCheckTest : public ::testing::TestWithParam<CounterCase> {};

TEST_P(BundleCounterCheckTest, ComparesTheCountersAbsolutelyOrSinceTheLastShow) {
  const CounterCase& c = GetParam();
  BundleWorld world;
  BundlesApp app(world);
  // Marks the start of the session's count. The session later shows 13 - 2 = 11 levels, so moving
  // this call below SetLevels would change the result.
  app.Fire<HomeInitialized>();  // at 2 levels overall
  // Level numbers are one ahead of the levels passed here too: time-attack level 3 counts as 2.
  app.parts.challenges->timeAttackLevel = 3;
  app.SetLevels(5, 8);
  app.Fire<Corvath::Ads::InterstitialAdWatched>();
  app.Fire<Corvath::Ads::InterstitialAdWatched>();
  app.utc->Advance(5h);
  // Values at the last show, subtracted from the present ones. The growth is 1 interstitial, 3
  // levels overall, 2 sort, 1 shapes, 1 time attack, 11 in the session and 3 hours.
  const auto since = c.sinceLastShow ? std::optional<BundleCounterCheck::LastShow>({1, 10, 5, 3, 1, 0, 2.0f})
                                     : std::nullopt;
  EXPECT_EQ(BundleCounterCheck::Passes(c.counters, app.Points(), since), c.expected);
}

using C = BundleShowCounters;
// Most thresholds come as a pair, one equal to the counter and one above it, to fix that equality
// passes. In the last two cases every other threshold is one too high: 5 hours is met and carries
// the Or, while 6 hours is not, and the whole check fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, BundleCounterCheckTest,
    ::testing::Values(
        CounterCase{"InterstitialsMet", Only(&C::InterstitialCounter, 2), false, true},
        CounterCase{"InterstitialsShort", Only(&C::InterstitialCounter, 3), false, false},
        CounterCase{"OverallMet", Only(&C::LevelsOverallCounter, 13), false, true},
        CounterCase{"OverallShort", Only(&C::LevelsOverallCounter, 14), false, false},
        CounterCase{"SortMet", Only(&C::LevelsSortCounter, 7), false, true},
        CounterCase{"SortShort", Only(&C::LevelsSortCounter, 8), false, false},
        CounterCase{"ShapesMet", Only(&C::LevelsMordaneCounter, 4), false, true},
        CounterCase{"ShapesShort", Only(&C::LevelsMordaneCounter, 5), false, false},
        CounterCase{"TimeAttackMet", Only(&C::LevelsTimeAttackCounter, 2), false, true},
        CounterCase{"TimeAttackShort", Only(&C::LevelsTimeAttackCounter, 3), false, false},
        CounterCase{"SessionMet", Only(&C::LevelsSessionCounter, 11), false, true},
        CounterCase{"SessionShort", Only(&C::LevelsSessionCounter, 12), false, false},
        CounterCase{"PlaytimeMet", Only(&C::PlaytimeOverallHours, 5), false, true},
        CounterCase{"PlaytimeShort", Only(&C::PlaytimeOverallHours, 6), false, false},
        CounterCase{"RepeatInterstitialsMet", Only(&C::InterstitialCounter, 1), true, true},
        CounterCase{"RepeatInterstitialsShort", Only(&C::InterstitialCounter, 2), true, false},
        CounterCase{"RepeatOverallMet", Only(&C::LevelsOverallCounter, 3), true, true},
        CounterCase{"RepeatOverallShort", Only(&C::LevelsOverallCounter, 4), true, false},
        CounterCase{"RepeatSortMet", Only(&C::LevelsSortCounter, 2), true, true},
        CounterCase{"RepeatShapesShort", Only(&C::LevelsMordaneCounter, 2), true, false},
        CounterCase{"RepeatTimeAttackMet", Only(&C::LevelsTimeAttackCounter, 1), true, true},
        CounterCase{"RepeatSessionMet", Only(&C::LevelsSessionCounter, 11), true, true},
        CounterCase{"RepeatPlaytimeShort", Only(&C::PlaytimeOverallHours, 4), true, false},
        CounterCase{"AllOffPassesUnderAnd", Off(), false, true},
        CounterCase{"AllOffPassesUnderOr", Only(&C::InterstitialCounter, -1, CountersInteractionType::Or), false, true},
        CounterCase{"OneOffIsEnoughUnderOr", Only(&C::InterstitialCounter, 50, CountersInteractionType::Or), false,
                    true},
        CounterCase{"AndNeedsEveryOne",
                    {CountersInteractionType::And, 2, 50, -1, -1, -1, -1, -1}, false, false},
        CounterCase{"OrNeedsOneWhenAllAreOn",
                    {CountersInteractionType::Or, 3, 14, 8, 5, 3, 12, 5}, false, true},
        CounterCase{"OrFailsWhenAllOnFail",
                    {CountersInteractionType::Or, 3, 14, 8, 5, 3, 12, 6}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The form of the first-show check follows the bundle's starts: absolute "first" and "second" thresholds,
// then the repeat thresholds since its last show.
struct StartFormCase {
  const char* name;
  std::int32_t startCount;
  std::int32_t lastShowOverall;
  bool starts;
};

class BundleStartFormTest : public ::testing::TestWithParam<StartFormCase> {};

// All four cases reach the same level end with 3 levels passed. What differs is the start count in
// the save, and with it the set of thresholds the tracker consults.
TEST_P(BundleStartFormTest, TheStartCountChoosesTheThresholds) {
  const StartFormCase& c = GetParam();
  BundleWorld world;
  world.iap.IapProductsConfig.IapProductBundles = {Bundle("b1", "main", 1)};
  IapBundleOfferConfig offer = Offer("b1", 12);
  // The three sets are picked so that using the wrong one changes the answer: 3 is met, 10 is not,
  // and the repeat value of 2 depends on the last show.
  offer.OfferStartSettings->BundleShowCountersFirst = Only(&C::LevelsOverallCounter, 3);    // met at 3
  offer.OfferStartSettings->BundleShowCountersSecond = Only(&C::LevelsOverallCounter, 10);  // not met
  offer.OfferStartSettings->StartRepeatCounters = Only(&C::LevelsOverallCounter, 2);
  world.iap.IapBundlesOffersConfig.BundleOfferConfigs = {offer};
  // The saved run has ended, so the bundle has to be started anew. The offer allows restarts,
  // without which it would not be queued at all.
  BundleProductSave saved = SavedRun("b1", kMidnight - 48h, kMidnight - 36h);
  saved.BundleStartCount = c.startCount;
  saved.LastShowLevelsOverallCounter = c.lastShowOverall;
  // A bundle that never started has no dates, so the save is replaced by one holding nothing but
  // the id.
  if (c.startCount == 0) saved = {.ProductId = std::string("b1")};
  world.purchases.BundlesSaves = {saved};
  BundlesApp app(world);
  app.Start();
  app.WinLevel();  // 3 levels passed
  EXPECT_EQ(app.Started().size(), c.starts ? 1u : 0u);
}

// The third start compares growth with 2: after a last show at 1 level it is 3 - 1 = 2 and passes,
// after one at 2 it is 3 - 2 = 1 and fails.
INSTANTIATE_TEST_SUITE_P(Cases, BundleStartFormTest,
                         ::testing::Values(StartFormCase{"FirstStartUsesTheFirstThresholds", 0, 0, true},
                                           StartFormCase{"SecondStartUsesTheSecondThresholds", 1, 0, false},
                                           StartFormCase{"ThirdStartCountsSinceTheLastShow", 2, 1, true},
                                           StartFormCase{"ThirdStartShortSinceTheLastShow", 2, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BundleShowTrackerTest, AnActiveLadderBlocksStartsAndTheWindowOpensHalfASecondAfterAStart) {
  BundleWorld world;
  ThreeAndOne(world);
  BundlesApp app(world);
  app.Start();
  // Set after the start-up pass, so the bundles are already queued. The blocked start is not lost:
  // the next level end with the ladder inactive starts both.
  app.ladder->active = true;
  app.WinLevel();
  EXPECT_THAT(app.Started(), IsEmpty());
  app.ladder->active = false;
  app.WinLevel();
  EXPECT_THAT(app.Started(), ElementsAre("b1", "c1"));
  // The start itself opens nothing. The window waits half a second, which the 0.6 seconds below
  // pass.
  EXPECT_THAT(app.windows->offers, IsEmpty());
  app.Engine().Seconds(0.6);
  // Each tracker fires its own show; the windows here never report one open.
  EXPECT_THAT(app.trace, ElementsAre("started b1", "started c1", "show b1", "show c1"));
  EXPECT_THAT(app.windows->offers, ElementsAre("b1", "c1"));
  EXPECT_EQ(app.Product("b1")->Save().BundleOfferShowCount, 1);
  // Two wins from 2 levels passed give 4. The show stores the counters that later repeat checks
  // subtract.
  EXPECT_EQ(app.Product("b1")->Save().LastShowLevelsOverallCounter, 4);
}

TEST(BundleShowTrackerTest, AtTheFirstLevelNoWindowFollowsTheStart) {
  BundleWorld world;
  ThreeAndOne(world);
  // With the first level still being played no level has been passed. The runs start, since all
  // thresholds are off, but a full second brings no window.
  world.sortLevel = 1;
  BundlesApp app(world);
  app.Start();
  app.Fire<LevelEnded>();  // the level stays at 1
  app.Engine().Seconds(1);
  EXPECT_THAT(app.trace, ElementsAre("started b1", "started c1"));
}

TEST(BundleShowTrackerTest, ATrackerEndedDuringItsWaitShowsNothingAndTheRestartedRunWaitsForItsStart) {
  BundleWorld world;
  world.iap.IapProductsConfig.IapProductBundles = {Bundle("b1", "main", 1)};
  world.iap.IapBundlesOffersConfig.BundleOfferConfigs = {Offer("b1", 12)};
  BundlesApp app(world);
  app.Start();
  // The run has started and its window is still in the half-second wait when the next line ends
  // it.
  app.WinLevel();
  app.Product("b1")->SetBought();  // ends the run at once; the same bundle is queued again
  // Longer than the wait, so a show that had not been cancelled would appear in the trace. The
  // requeued bundle needs another level end, which does not come here.
  app.Engine().Seconds(1);
  EXPECT_THAT(app.trace, ElementsAre("started b1", "ended b1"));
  EXPECT_THAT(app.windows->offers, IsEmpty());
  EXPECT_THAT(app.Started(), IsEmpty());
}

TEST(BundleShowTrackerTest, ARunningBundleShowsAgainAfterEverySecondInterstitial) {
  BundleWorld world;
  world.iap.IapProductsConfig.IapProductBundles = {Bundle("b1", "main", 1)};
  IapBundleOfferConfig offer = Offer("b1", 12);
  // The resumed run takes the moments for its further shows from these points. No level end is
  // fired, so the shows can come from the interstitials alone.
  offer.OfferStartSettings->StartPointsNext = ShowPoints{.AfterInterstitial = true};
  offer.OfferStartSettings->ShowRepeatCounters = Only(&C::InterstitialCounter, 2);
  world.iap.IapBundlesOffersConfig.BundleOfferConfigs = {offer};
  world.purchases.BundlesSaves = {SavedRun("b1", kMidnight + 11h)};
  BundlesApp app(world);
  app.Start();
  // Five ads give two shows, at the second and the fourth. The count restarts with each show, so
  // the fifth is the first of a new pair. No engine time is needed between an ad and its show.
  for (int i = 0; i < 5; ++i) app.Fire<Corvath::Ads::InterstitialAdWatched>();
  EXPECT_THAT(app.trace, ElementsAre("show b1", "show b1"));
  EXPECT_THAT(app.windows->offers, ElementsAre("b1", "b1"));
}

TEST(BundleShowTrackerTest, ANoAdsBundleEndsOnceAdsAreOffAndTheDiscountBundlesOpenNoWindow) {
  BundleWorld world;
  // The two bundles are recognized differently: n1 by its no_ads item, the discount bundle by its
  // id. The id is spelled in mixed case here and in lower case in the offer, to cover a lookup
  // that ignores case.
  world.iap.IapProductsConfig.IapProductBundles = {Bundle("n1", "main", 1, {{"no_ads", std::nullopt, 1}}),
                                                   Bundle("No_Ads_Discount", "discount", 1)};
  world.iap.IapBundlesOffersConfig.BundleOfferConfigs = {Offer("n1", 12), Offer("no_ads_discount", 12)};
  world.purchases.BundlesSaves = {SavedRun("No_Ads_Discount", kMidnight + 11h)};
  BundlesApp app(world);
  app.Start();
  // The signal is fired by hand in two spellings. It also lands in the trace, which is why the
  // checks below use Contains instead of the exact list.
  for (const char* id : {"no_ads_discount", "NO_ADS_DISCOUNT"}) app.Fire(ShowBundleOffer{id});
  EXPECT_THAT(app.windows->offers, IsEmpty());
  // Switched off behind the queued n1. At the next level end the bundle is ended without ever
  // having started.
  app.adDisabler->removed = true;
  app.WinLevel();
  EXPECT_THAT(app.trace, Contains("ended n1"));
  EXPECT_THAT(app.trace, ::testing::Not(Contains("started n1")));
}

TEST(BundleShowTrackerTest, TheShowLimitEndsTheRunAtTheNextResume) {
  BundleWorld world;
  world.iap.IapProductsConfig.IapProductBundles = {Bundle("b1", "main", 1)};
  IapBundleOfferConfig offer = Offer("b1", 12, false);
  // One show allowed. The first lifetime uses it up, and the limit is applied when the second one
  // tries to resume the run.
  offer.BundleOfferShowCountDuration = 1;
  world.iap.IapBundlesOffersConfig.BundleOfferConfigs = {offer};
  {
    BundlesApp app(world);
    app.Start();
    app.WinLevel();
    app.Engine().Seconds(0.6);
    EXPECT_THAT(app.windows->offers, ElementsAre("b1"));
  }
  BundlesApp app(world);
  app.Start();
  // The network time is the same in both lifetimes, so the twelve hours are not over. The show
  // count alone ends the run.
  EXPECT_THAT(app.Started(), IsEmpty());
  EXPECT_FALSE(app.Product("b1")->Save().EndDateTime.value_or("").empty());
}

struct GrantCase {
  const char* name;
  std::vector<ShopProductConfig> items;
  int purchases;
  int coins;
  int undo;
  int bottles;
  int hints;
  bool adsRemoved;
  // Whether bottle_b ends up bought, the one skin that can be given away in the test shop.
  bool skinGifted;
};

class BundleGrantTest : public ::testing::TestWithParam<GrantCase> {};

// Runs the whole path from the store's delivery through the processor and the items to the service
// doubles, then compares each double with the case. Zeros matter as well: they show that an item
// did not reach a service it has no business with.
TEST_P(BundleGrantTest, EachItemReachesItsServiceOnceAndTheRunEnds) {
  const GrantCase& c = GetParam();
  BundleWorld world;
  world.iap.IapProductsConfig.IapProductBundles = {Bundle("g1", "main", 1, c.items)};
  world.iap.IapBundlesOffersConfig.BundleOfferConfigs = {Offer("g1", 12, false)};
  BundlesApp app(world);
  // The shop's items keep reading their saver.
  const auto shopSaver = std::make_shared<Shop::ShopSaver>(
      Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()),
      Shop::testing::MakeConfigs(kBottleShop, Bottles()));
  shopSaver->PrepareInitial();
  // The shop needs prepared saver data before a skin can be granted, so this comes before the
  // purchase.
  app.shop.Prepare(shopSaver);
  app.Start();
  app.WinLevel();
  // Opened after the start so that warnings from start-up are not among the captured lines.
  engine::testing::LogCapture lines(engine::LogLevel::Warning);
  for (int i = 0; i < c.purchases; ++i) app.Buy("g1");
  EXPECT_EQ(app.wallet->coins, c.coins);
  // One wallet entry for each purchase that pays coins, none for the others. Two entries for one
  // purchase would mean a coin item was granted twice.
  EXPECT_EQ(app.wallet->reasons, std::vector<std::string>(c.coins > 0 ? c.purchases : 0, "IapPurchase"));
  EXPECT_EQ(app.undo->count, c.undo);
  EXPECT_EQ(app.bottles->count, c.bottles);
  EXPECT_EQ(app.hints->count, c.hints);
  EXPECT_EQ(app.adDisabler->removed, c.adsRemoved);
  EXPECT_EQ(app.shop.shop->GetItem("bottle_b")->IsBought(), c.skinGifted);
  // One end even when the bundle is bought twice: the first purchase closes the run, and the
  // second finds none to close.
  EXPECT_EQ(std::count(app.trace.begin(), app.trace.end(), "ended g1"), 1);
  EXPECT_EQ(std::count(app.trace.begin(), app.trace.end(), "purchased g1"), c.purchases);
  if (c.purchases > 1 && c.skinGifted) EXPECT_THAT(lines.Lines(), Contains(HasSubstr("no bottle skin left")));
}

// In the case bought twice the skin stands before the coins, and 2 * 500 = 1000 coins are still
// expected: a skin that cannot be given does not stop the items after it. An unknown item grants
// nothing, yet its purchase is still reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, BundleGrantTest,
    ::testing::Values(
        GrantCase{"CoinsUndoAndASkin",
                  {{"coins", std::nullopt, 500}, {"undo", std::nullopt, 3}, {"random_bottle_skin", std::nullopt, 1}},
                  1, 500, 3, 0, 0, false, true},
        GrantCase{"BottlesAndHints", {{"extra_bottle", std::nullopt, 2}, {"shapes_hints", std::nullopt, 4}},
                  1, 0, 0, 2, 4, false, false},
        GrantCase{"NoAdsInCapitals", {{"NO_ADS", std::nullopt, 1}, {"Coins", std::nullopt, 50}}, 1, 50, 0, 0, 0,
                  true, false},
        GrantCase{"NoSkinLeftTheSecondTime", {{"random_bottle_skin", std::nullopt, 1}, {"coins", std::nullopt, 500}},
                  2, 1000, 0, 0, 0, false, true},
        GrantCase{"AnUnknownItemGrantsNothing", {{"mystery", std::nullopt, 9}}, 1, 0, 0, 0, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BundleProductTest, HoursLeftCountTheWholeTimeSinceTheStart) {
  BundleWorld world;
  world.iap.IapProductsConfig.IapProductBundles = {Bundle("b1", "main", 1)};
  world.iap.IapBundlesOffersConfig.BundleOfferConfigs = {Offer("B1", 48)};
  world.purchases.BundlesSaves = {SavedRun("b1", kMidnight + 12h - 30h - 30min)};
  BundlesApp app(world);
  app.Start();
  // From 05:30 on the 26th to noon on the 27th is 30.5 hours, and 48 - 30.5 = 17.5. The span
  // exceeds a day on purpose: counting just the clock hours past the full day would give a much
  // larger rest.
  EXPECT_FLOAT_EQ(app.Product("b1")->GetHoursLeft(kMidnight + 12h), 17.5f);
  ASSERT_TRUE(app.Product("b1")->OfferConfig());  // the offer found ignoring case
  EXPECT_THAT(app.Started(), ElementsAre("b1"));
}

struct NotificationCase {
  const char* name;
  float hours;
  float percent;
  // Hours before the end. Zero leaves the choice to the percentage of the run's length.
  float leadHours;
  std::chrono::minutes startedAgo;
  std::chrono::minutes nowAfterMidnight;
  // Minutes from kMidnight at which the notification is shown; empty when none may be scheduled.
  std::optional<std::chrono::minutes> expectedAfterMidnight;
};

class BundleNotificationTest : public ::testing::TestWithParam<NotificationCase> {};

TEST_P(BundleNotificationTest, TheNotificationComesItsLeadBeforeTheEnd) {
  const NotificationCase& c = GetParam();
  BundleWorld world;
  world.iap.IapProductsConfig.IapProductBundles = {Bundle("b1", "main", 1)};
  IapBundleOfferConfig offer = Offer("b1", c.hours);
  offer.BundleNotificationSettings = BundleNotificationSettings{c.percent, c.leadHours};
  world.iap.IapBundlesOffersConfig.BundleOfferConfigs = {offer};
  world.now = kMidnight + c.nowAfterMidnight;
  world.purchases.BundlesSaves = {SavedRun("b1", world.now - c.startedAgo)};
  BundlesApp app(world);
  // The run is judged by network time and the notification by device time, so both are set to the
  // same moment.
  app.device->Set(world.now);
  app.Start();
  // Nothing is scheduled until this signal arrives, and its number becomes the id of the first
  // notification.
  app.Fire(NotificationsInitialized{40});
  if (!c.expectedAfterMidnight) {
    EXPECT_THAT(app.notifications->pending, IsEmpty());
    // Leaves before the field checks, which would read the front of an empty list.
    return;
  }
  ASSERT_EQ(app.notifications->pending.size(), 1u);
  const auto& notification = app.notifications->pending.front();
  EXPECT_EQ(notification.Id, 40);
  EXPECT_EQ(notification.Title, "Last hours");
  EXPECT_EQ(notification.Text, "Bundle b1");
  EXPECT_EQ(notification.SmallIcon, "icon_0");
  EXPECT_EQ(notification.ShowTime, kMidnight + *c.expectedAfterMidnight);
}

using std::chrono::minutes;
// A run from 01:00 to 11:00 with a tenth as lead gives 10:00, minute 600; two lead hours give
// 09:00, minute 540. Started at 20:00, the run would be announced at 05:00 the next day and is
// moved to 20:00 of that day, 44 hours from midnight. In the last case the end is 12:10 and the
// notice 11:10, already past at 11:50.
INSTANTIATE_TEST_SUITE_P(
    Cases, BundleNotificationTest,
    ::testing::Values(NotificationCase{"ATenthOfTenHoursComesAfterNine", 10, 0.1f, 0, 0min, 60min, minutes{600}},
                      NotificationCase{"HoursOfLeadWinOverThePercent", 10, 0.1f, 2, 0min, 60min, minutes{540}},
                      NotificationCase{"AnEarlierHourMovesToThePresentHour", 10, 0.1f, 0, 0min, 20h, minutes{44 * 60}},
                      NotificationCase{"OneNotAfterNowIsSkipped", 10, 0.1f, 0, minutes{9 * 60 + 40}, minutes{11 * 60 + 50},
                                       std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BundleNotificationsTest, EveryRunningBundleHoldsOneNotificationUntilItsRunEnds) {
  BundleWorld world;
  ThreeAndOne(world);
  BundlesApp app(world);
  app.Start();
  app.Fire(NotificationsInitialized{7});
  app.WinLevel();  // b1 and c1 start: each set-up walks every running bundle
  // Two and not more, although the set-up ran for both starts: walking the running bundles again
  // does not add a second notification for one that has its own. Ids go up from the number in the
  // signal.
  ASSERT_EQ(app.notifications->pending.size(), 2u);
  EXPECT_EQ(app.notifications->pending[0].Id, 7);
  EXPECT_EQ(app.notifications->pending[1].Id, 8);
  // The purchase ends b1 and removes its notification. b2 is queued but not running, so it adds
  // none.
  app.Buy("b1");
  ASSERT_EQ(app.notifications->pending.size(), 1u);
  EXPECT_EQ(app.notifications->pending[0].Text, "Bundle c1");
}

TEST(BundleButtonTest, AfterAnEndTheButtonShowsTheNextRunningBundleOfAnyCategory) {
  BundleWorld world;
  ThreeAndOne(world);
  // The last product and the last offer are both c1, and both have to be renamed for the offer to
  // stay with its bundle.
  world.iap.IapProductsConfig.IapProductBundles.back().Id = "C1";  // its settings are written "c1"
  world.iap.IapBundlesOffersConfig.BundleOfferConfigs.back().BundleId = "C1";
  BundlesApp app(world);
  app.Start();
  app.WinLevel();
  engine::GameObject& root = engine::GameObject::Create("bundle button");
  engine::GameObject& face = engine::GameObject::Create("face");
  auto& timer = face.AddComponent<engine::Text>();
  auto& button = root.AddComponent<BundleButton>();
  // The services are handed over before the first frame, in which the button chooses its bundle
  // and writes the time.
  button.Inject(app.signals, app.Container().Resolve<IapBundlesController>(),
                app.Container().Resolve<IapBundleProductsSettings>());
  button.SetParts({.button = &face, .timerText = &timer, .timerFormat = "%s/%s/%s"});
  app.Engine().Frame();
  EXPECT_EQ(button.ShownBundle(), "b1");
  EXPECT_TRUE(face.ActiveSelf());
  EXPECT_THAT(timer.GetText(), HasSubstr("11/59/"));  // hours, minutes and seconds under a day
  app.Buy("b1");
  // The next bundle of b1's own category has not started yet, so the button moves on to the other
  // category's run.
  EXPECT_EQ(button.ShownBundle(), "C1");
  EXPECT_TRUE(face.ActiveSelf());
  app.Buy("C1");
  EXPECT_FALSE(face.ActiveSelf());
  // The button holds the app's controller and bus, so it is destroyed while the app still exists.
  // The face is a separate object and has to go separately.
  engine::Destroy(root);
  engine::Destroy(face);
}

// A placement detector that answers what the test sets.
class SetPlacement final : public OpenBundleButtonPlacementDetector {
 public:
  // The base gets no level to measure. That is enough here because the overridden query answers
  // from the field alone.
  SetPlacement() : OpenBundleButtonPlacementDetector(nullptr, std::make_shared<OpenBundleButtonPlacementSettings>()) {}
  std::optional<ChosenPlacement> GetPlacementOnLevel() const override { return placement; }
  // Where the button goes; an empty value means that no corner is free.
  std::optional<ChosenPlacement> placement = ChosenPlacement{{430, 720}, Corner::UpperRight};
};

// The in-level button's creator over an app lifetime, its window a bare one.
struct InLevelButton {
  explicit InLevelButton(BundlesApp& app) : app(app) {
    // The windows double builds the button window from these three, so they are set before the
    // creator starts listening.
    app.windows->buttonSignals = app.signals;
    app.windows->buttonController = app.Container().Resolve<IapBundlesController>();
    app.windows->buttonSettings = app.Container().Resolve<IapBundleProductsSettings>();
    creator = std::make_shared<OpenBundleButtonWindowLevelCreator>(
        app.signals, detector, app.Container().Resolve<IapBundlesController>(), app.windows,
        app.Container().Resolve<IIapStore>(), app.Container().Resolve<IapBundleProductsSettings>(), app.parts.challenges,
        app.Container().Resolve<Corvath::Utils::IRoutineProvider>());
    creator->Initialize();
  }
  // The window double lets go of the controller, which holds the double through its show trackers.
  ~InLevelButton() {
    // A window may still be open when the test ends. It is destroyed, a frame is run to carry that
    // out, and then the controller is released to break the ownership cycle. Declare this object
    // after the app, so that it is torn down first.
    if (BundleButtonWindow* window = app.windows->FindButtonWindow()) engine::Destroy(window->GetGameObject());
    app.Engine().Frame();  // gone while the app lives
    app.windows->buttonController.reset();
  }
  BundleButtonWindow* Window() { return app.windows->FindButtonWindow(); }
  void StartLevel() {
    // The button appears a second after the signal, so 1.1 seconds is enough to see it, or to be
    // sure that none comes.
    app.Fire<LevelStarted>();
    app.Engine().Seconds(1.1);
  }

  BundlesApp& app;
  std::shared_ptr<SetPlacement> detector = std::make_shared<SetPlacement>();
  std::shared_ptr<OpenBundleButtonWindowLevelCreator> creator;
};

TEST(InLevelBundleButtonTest, ALevelStartPlacesTheButtonASecondInAndARestartMovesIt) {
  BundleWorld world;
  ThreeAndOne(world);
  BundlesApp app(world);
  app.Start();
  app.WinLevel();  // b1 and c1 run
  InLevelButton button(app);
  app.Fire<LevelStarted>();
  // The checks at 0.9 and 1.1 seconds enclose the one-second delay from both sides.
  app.Engine().Seconds(0.9);
  EXPECT_EQ(button.Window(), nullptr);
  app.Engine().Seconds(0.2);
  ASSERT_NE(button.Window(), nullptr);
  EXPECT_EQ(button.Window()->ShownBundle(), "b1");
  EXPECT_TRUE(button.Window()->IsButtonShown());
  EXPECT_EQ(button.Window()->ButtonPosition(), (engine::Vector2{430, 720}));

  button.detector->placement = ChosenPlacement{{430, -720}, Corner::LowerRight};
  // A restart does not wait: the existing window is moved without any engine time passing.
  app.Fire<LevelRestarted>();
  EXPECT_EQ(button.Window()->ButtonPosition(), (engine::Vector2{430, -720})) << "at once";
  button.detector->placement.reset();  // every placement overlaps the level
  app.Fire<LevelRestarted>();
  ASSERT_NE(button.Window(), nullptr);
  // With no free place the button is hidden but its window remains. The count of one below shows
  // that the restarts reused it.
  EXPECT_FALSE(button.Window()->IsButtonShown());
  EXPECT_EQ(app.windows->buttonWindowsCreated, 1);
  app.Fire<LevelCompleting>();
  EXPECT_EQ(button.Window(), nullptr);
}

struct ChallengeButtonCase {
  const char* name;
  bool timeAttack;
  bool button;
};

class InLevelBundleButtonChallengeTest : public ::testing::TestWithParam<ChallengeButtonCase> {};

TEST_P(InLevelBundleButtonChallengeTest, OnlyATimeAttackChallengeGetsTheButton) {
  BundleWorld world;
  ThreeAndOne(world);
  BundlesApp app(world);
  app.Start();
  app.WinLevel();
  InLevelButton button(app);
  // The challenge has to be running before the level start, since that is when it is decided
  // whether a button is due.
  app.parts.challenges->Start({.LevelNumber = 1, .IsTimeAttack = GetParam().timeAttack});
  button.StartLevel();
  // A restart must not bring in the button that the level start refused.
  app.Fire<LevelRestarted>();
  EXPECT_EQ(button.Window() != nullptr, GetParam().button);
}

INSTANTIATE_TEST_SUITE_P(Challenges, InLevelBundleButtonChallengeTest,
                         ::testing::Values(ChallengeButtonCase{"ALimitedMovesChallenge", false, false},
                                           ChallengeButtonCase{"ATimeAttackRun", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A bundle that starts at a level end while the level is still on screen gets its button a second later;
// after its end the button shows the other category's running bundle, and with none left it closes.
TEST(InLevelBundleButtonTest, TheButtonFollowsTheRunsThatStartAndEndInALevel) {
  BundleWorld world;
  ThreeAndOne(world);
  BundlesApp app(world);
  app.Start();
  InLevelButton button(app);
  button.StartLevel();
  EXPECT_EQ(button.Window(), nullptr) << "no bundle runs yet";
  // No LevelCompleting is fired, so the level counts as still on screen and the runs starting now
  // may get a button.
  app.WinLevel();
  app.Engine().Seconds(1.1);
  ASSERT_NE(button.Window(), nullptr);
  EXPECT_EQ(button.Window()->ShownBundle(), "b1");
  app.Buy("b1");
  ASSERT_NE(button.Window(), nullptr);
  EXPECT_EQ(button.Window()->ShownBundle(), "c1");
  app.Buy("c1");
  EXPECT_EQ(button.Window(), nullptr);
}

TEST(BundleButtonTest, TheButtonsCountDownShowsDaysHoursAndMinutesFromADayOn) {
  // From one day on the parts are days, hours and minutes, and the 4 seconds are dropped: 1 day, 2
  // hours and 3 minutes read "01:02:03". Below a day they are hours, minutes and seconds.
  EXPECT_EQ(BundleButtonTimerText(86400 + 2 * 3600 + 3 * 60 + 4, "%s:%s:%s"), "01:02:03");
  EXPECT_EQ(BundleButtonTimerText(2 * 3600 + 3 * 60 + 4, "%s:%s:%s"), "02:03:04");
}

// The process dies at each step of a coin bundle's purchase: over two runs its coins are paid once, kept
// only when the save holding them and the receipt was made.
TEST(BundlePurchaseCrashTest, ACoinBundlesCoinsArePaidOnceWhereverTheProcessDies) {
  // Thrown from the checkpoint hook to leave the purchase code at a chosen step, as if the process
  // had stopped there.
  struct Died {};
  for (const std::string step : {"delivered", "granted", "committed", "confirming"}) {
    SCOPED_TRACE(step);
    BundleWorld world;
    world.iap.IapProductsConfig.IapProductBundles = {Bundle("coins_bundle", "main", 1, {{"coins", std::nullopt, 500}})};
    world.iap.IapBundlesOffersConfig.BundleOfferConfigs = {Offer("coins_bundle", 12)};
    int savedCoins = 0;
    PurchasesSaveModel beforeThePurchase;
    {
      BundlesApp app(world);
      // Saves wait for an explicit Commit, which puts the moment of the save under the test's
      // control.
      app.Saves().deferred = true;
      app.Start();
      app.WinLevel();
      // Taken after the run has started, so the restored record differs from the later one by the
      // purchase alone.
      beforeThePurchase = app.Saver().Serialize();
      const bool diesBeforeTheSave = step == "delivered" || step == "granted";
      SetPurchaseCheckpointHook([&](std::string_view reached) {
        if (reached == step) throw Died{};
      });
      if (diesBeforeTheSave) {
        // The first two steps are modelled by the missing save instead of a throw: the purchase is
        // granted but not committed, and savedCoins stays 0.
        SetPurchaseCheckpointHook({});  // what the grant paid dies with the process
        app.Buy("coins_bundle");
      } else {
        app.Buy("coins_bundle");
        // Read before the commit. The hook lets the grant pass and throws during Commit, once the
        // save that holds these coins has been made.
        savedCoins = app.wallet->coins;
        EXPECT_THROW(app.Saves().Commit(true), Died);
      }
      // The hook is global and refers to this scope's step, so it has to be cleared before the
      // next app runs.
      SetPurchaseCheckpointHook({});
      // At none of the steps has the store been told that the purchase is finished, so it will
      // deliver it again.
      EXPECT_EQ(app.Store().Account().Open().size(), 1u);
    }
    // Without the save the file still holds the record as it was before the purchase.
    if (step == "delivered" || step == "granted") world.purchases = beforeThePurchase;
    BundlesApp next(world);
    next.Saves().deferred = true;
    // The redelivered purchase is judged by its receipt. With the old record there is none and the
    // coins are paid now, 0 + 500; with the saved one the receipt is known and nothing is added,
    // 500 + 0.
    next.Start();
    next.Saves().Commit(true);
    EXPECT_EQ(savedCoins + next.wallet->coins, 500);
    EXPECT_EQ(next.Saver().SaveData().Receipts.size(), 1u);
    // In both cases the purchase is confirmed after the commit, so no third lifetime would see it
    // again.
    EXPECT_TRUE(next.Store().Account().Open().empty());
  }
}

}  // namespace
}  // namespace Game::InAppPurchases
