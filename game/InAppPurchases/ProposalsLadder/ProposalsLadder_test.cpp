// The offer ladder on a UTC clock the test sets, over the simulated store: when it activates, rests and
// resumes across two app lifetimes, when it opens its window, what a collection grants, and a paid proposal
// collected once wherever its purchase is confirmed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/testing/TestAdDoubles.h"
#include "engine/async/testing/LogCapture.h"
#include "engine/io/testing/TempDir.h"
#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/World.h"
#include "engine/resources/ResourceStore.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "framework/Game/Flow/VersionData/VersionDataTypes.h"
#include "framework/Scripts/Utils/RoutineProvider.h"
#include "framework/configs/ConfigJson.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "framework/saves/testing/RecordingSaveScheduler.h"
#include "game/InAppPurchases/Flow/InAppPurchasesProcessor.h"
#include "game/InAppPurchases/IapSignals.h"
#include "game/InAppPurchases/ProposalsLadder/LadderProposalCollection.h"
#include "game/InAppPurchases/ProposalsLadder/ProposalsLadderRewardProvider.h"
#include "game/InAppPurchases/ProposalsLadder/ProposalsLaddersController.h"
#include "game/InAppPurchases/ProposalsLadder/ProposalsLaddersSettings.h"
#include "game/InAppPurchases/Stores/AndroidInAppStore.h"
#include "game/InAppPurchases/Stores/PurchaseCheckpoints.h"
#include "game/ShapesGame/Tutorials/ShapesHintTutorialView.h"
#include "game/Shared/Currencies/Coin.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TutorialsSystem/TutorialView.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/Shared/Views/Windows/PauseWindow.h"
#include "game/Shared/Views/testing/WindowTestApp.h"
#include "game/Shared/testing/ShellDoubles.h"
#include "game/Shared/testing/TestWallet.h"
#include "game/SortGame/Tutorials/AdditionalFlaskTutorialView.h"

namespace Game::InAppPurchases {
namespace {

using namespace std::chrono_literals;
using Corvath::Saves::UtcTime;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A fixed start for the test clock, so that the activation time stored in the save can be compared
// as text with this instant formatted the same way.
const UtcTime kNoon = std::chrono::sys_days{std::chrono::year{2026} / 12 / 27} + 12h;

// Every proposal built here gets the type FreeTier1, whatever its price type, so tests using it
// must not expect the type to follow the price. The product id stays empty unless the proposal is
// sold in the store.
LadderProposal Proposal(std::string id, LadderProposalPriceType price, int amount,
                        std::vector<LadderProposalItem> items, std::string product = "") {
  return {std::move(id), std::move(product), std::move(items), LadderProposalType::FreeTier1, price, amount};
}

// Free, three ads, 150 coins, a store product; 24 hours on, 48 off, from level 3.
ProposalsLadderConfig FourSteps() {
  using enum ProposalsLadderRewardRewardType;
  ProposalsLadderConfig ladder;
  ladder.ProposalsLadderId = "master";
  ladder.IsEnabled = true;
  // The three values are given by position: DurationHours, CooldownHours, MinLevels. One full
  // cycle is therefore 24 + 48 = 72 hours, which is why tests that want a finished rest go 100
  // hours ahead.
  ladder.ShowRules = {24, 48, 3};
  // The order matters to the tests: ActivatedAgo marks proposals from the front, and collecting
  // "free" unlocks "ads" but not yet "coins". The product "ladder_store" must match the id of the
  // catalogue entry made in LadderApp::Bind.
  ladder.Proposals = {Proposal("free", LadderProposalPriceType::Free, 0, {{Coins, 100}, {ShapesHint, 2}}),
                      Proposal("ads", LadderProposalPriceType::RewardedAds, 3, {{Undo, 1}}),
                      Proposal("coins", LadderProposalPriceType::Coins, 150, {{BottlePart, 2}}),
                      Proposal("store", LadderProposalPriceType::Iap, 0, {{Coins, 1000}}, "ladder_store")};
  return ladder;
}

// What outlives one app lifetime: the purchases record (a bundle started once), the store's account, the
// configuration, the clock and the player's progress.
struct LadderWorld {
  // Together with level 5 and one shown remove-ads offer, the bundle started once makes the
  // default world meet the conditions for activation. A test then breaks just the condition it is
  // about.
  LadderWorld() {
    iap.ProposalsLaddersConfig.MasterProposalLadderConfig = FourSteps();
    BundleProductSave bundle;
    bundle.ProductId = "starter_bundle";
    bundle.BundleStartCount = 1;
    purchases.BundlesSaves = {bundle};
  }
  // Changes made through this reference reach an app only when made before it is built, because
  // LadderApp::Bind gives the container its own copy of the configuration.
  ProposalsLadderConfig& Ladder() { return iap.ProposalsLaddersConfig.MasterProposalLadderConfig; }
  // A saved ladder activated that long ago, with the first `collected` proposals collected.
  void ActivatedAgo(std::chrono::seconds ago, int collected = 0) {
    // IsFreshDeactivation is true while the end of the activation is still to be reported. With it
    // set, an app started inside the rest fires the deactivation signal, and the flag is false
    // afterwards.
    ProposalsLadderSave ladder{.ProposalsLadderId = "master",
                               .LastActivationDateTime = FormatInvariantDateTime(now - ago),
                               .IsFreshDeactivation = true};
    for (const LadderProposal& proposal : Ladder().Proposals) {
      // The size before the push is the index of the current proposal. With collected = 2 the
      // indexes 0 and 1 are given, so "free" gets payment 0 and "ads" gets 3, while "coins" and
      // "store" stay at 0 and not given.
      const bool given = static_cast<int>(ladder.LadderProposals.size()) < collected;
      ladder.LadderProposals.push_back({proposal.ProposalId, given ? proposal.Price : 0, given});
    }
    purchases.ProposalsLaddersSave = ProposalsLaddersSave{{ladder}};
  }

  // Holds the store's account file. Two apps built over the same world share it, so a purchase
  // left open by the first is found by the second.
  engine::testing::TempDir folder;
  // Loaded by the LadderApp constructor and replaced by its destructor, so between two lifetimes
  // it holds the state of the one that ended.
  PurchasesSaveModel purchases;
  IapConfigs iap;
  UtcTime now = kNoon;
  int level = 5;
  int noAdsOfferCount = 1;
  bool adsRemoved = false;
  int coins = 0;
};

// Reports itself initialised from the start, so the running flag alone decides what the controller
// sees. The flag is read on each call and can be changed in the middle of a test.
class TestBundleOffers final : public IBundleOffersState {
 public:
  bool IsInitialized() const override { return true; }
  bool IsAnyBundleRunning() const override { return running; }
  bool running = false;
};

class TestRoulette final : public IRouletteWindowState {
 public:
  bool IsRouletteWindowOpen() const override { return open; }
  bool open = false;
};

// Stands for the ladder window: counts the windows made and the ones brought to the front.
class RecordingWindowOpener final : public IProposalsLadderWindowOpener {
 public:
  // Answers false until a window was created, which lets the first request go on to CreateWindow.
  // There is no closing here: once created, the window counts as open for the rest of the app's
  // lifetime.
  bool BringOpenWindowToFront() override {
    if (created == 0) return false;
    ++broughtToFront;
    return true;
  }
  void CreateWindow(const ProposalsLadderConfig&) override { ++created; }
  int created = 0;
  int broughtToFront = 0;
};

using LadderSaves = Corvath::Saves::testing::RecordingSaveScheduler;

// One app lifetime: the real ladder controller, reward provider and collection, the store gateway, product
// list and purchase processor, over doubles of the bundles, the roulette and the ladder window.
class LadderApp {
 public:
  explicit LadderApp(LadderWorld& world) : world_(world) {
    // The signals are declared before Bind and InitializeAll, since the initializers and the
    // recorders below subscribe to them. The pointers are instances of one member template and so
    // share a type, which lets a single loop call them.
    for (auto declare : {&LadderApp::Declare<ProductPurchased>,
                         &LadderApp::Declare<ProductPurchaseFailed>,
                         &LadderApp::Declare<InitiatedPurchaseRequest>,
                         &LadderApp::Declare<IapStoreInitComplete>,
                         &LadderApp::Declare<IapSaverInitialized>,
                         &LadderApp::Declare<IapBundlesInitialized>,
                         &LadderApp::Declare<Flow::InitializeHome>,
                         &LadderApp::Declare<LevelStarted>,
                         &LadderApp::Declare<BundleOfferEnded>,
                         &LadderApp::Declare<ClaimGift>,
                         &LadderApp::Declare<ShowProposalLadderWindow>,
                         &LadderApp::Declare<ProposalsLadderActivated>,
                         &LadderApp::Declare<ProposalsLadderDeactivated>,
                         &LadderApp::Declare<ProposalsLadderCompleted>,
                         &LadderApp::Declare<ProposalsLadderRewardCollected>,
                         &LadderApp::Declare<ProposalsLadderWindowOpened>,
                         &LadderApp::Declare<Flow::GameVersionCheckPassed>,
                         &LadderApp::Declare<CheckConnection>,
                         &LadderApp::Declare<NoAdsCheck>,
                         &LadderApp::Declare<HomeInitialized>}) {
      (this->*declare)();
    }
    // The doubles take their values from the world before the container initialises its objects,
    // so what those objects read at their start is already the state of this lifetime. Later
    // changes to the world do not reach the doubles.
    utc->Set(world.now);
    adDisabler->removed = world.adsRemoved;
    levels->levelNumber = world.level;
    levels->mode = GameMode::Sort;
    wallet->balance = world.coins;
    wallet->spends = true;
    parameters_->PrepareInitial();
    parameters_->Save().NoAdsOfferCount = world.noAdsOfferCount;
    // Must exist before Bind, which hands this raw pointer to the container.
    routines_ = &engine::GameObject::Create("routines").AddComponent<Corvath::Utils::RoutineProvider>();
    Bind();
    app.Container().InitializeAll();
    // The recorders subscribe after InitializeAll and therefore after the reward provider. Its
    // handler runs first, so a trace shows "gift 0 x2" before "collected free" although the gift
    // is fired while the collection signal is being handled.
    Record<ProposalsLadderActivated>([](const auto&) { return std::string("activated"); });
    Record<ProposalsLadderDeactivated>(
        [](const auto& s) { return "deactivated " + std::to_string(s.CollectedProposalsCount); });
    Record<ProposalsLadderCompleted>([](const auto&) { return std::string("completed"); });
    Record<ProposalsLadderRewardCollected>([](const auto& s) { return "collected " + s.LadderProposalId; });
    Record<ProposalsLadderWindowOpened>([](const auto&) { return std::string("window opened"); });
    Record<ClaimGift>([](const auto& s) {
      return "gift " + std::to_string(static_cast<int>(s.Gift)) + " x" + std::to_string(s.Count);
    });
    // The record is loaded last, once the initialised objects and the recorders are listening, so
    // signals that follow from the loading are in the trace too.
    Saver().Deserialize(world.purchases, {});
  }
  // Hands the state on to the next lifetime as it stands in memory, including changes whose save
  // was not committed. A test that wants uncommitted changes lost has to overwrite the world's
  // record after this has run.
  ~LadderApp() {
    world_.purchases = Saver().Serialize();
    world_.now = utc->UtcNow();
    world_.coins = wallet->balance;
  }

  // The store starts (unless told not to) and the home screen comes up.
  void Start(bool withStore = true) {
    // The 0.3 s of frames outlast the store's initialisation delay of 0.1 s, so the store is ready
    // when the home screen signal triggers the first attempt to activate. Only frames pass here:
    // the UTC clock stands still.
    if (withStore) Container().Resolve<AndroidInAppStore>()->Init();
    app.Engine().Seconds(0.3);
    Fire<Flow::InitializeHome>();
  }
  // The clock and the frames move together, half a second at a time.
  void Pass(double seconds) {
    // Time moves in whole steps, so a length between two steps is rounded up: 7.2 s takes 15 steps
    // and lasts 7.5 s. The small tolerance keeps a rounding error in the argument from adding one
    // more step.
    for (double passed = 0; passed < seconds - 1e-9; passed += 0.5) {
      // The clock goes first, so a timer that runs out during these frames reads a UTC time that
      // has already moved on.
      utc->Advance(500ms);
      app.Engine().Seconds(0.5);
    }
  }
  // Returns after the simulated purchase had time to finish: its delay is 0.1 s and 0.3 s of
  // frames are run. The confirmation has then gone through the purchase processor.
  void Buy(const std::string& id) {
    Container().Resolve<AndroidInAppStore>()->InitiatePurchaseRequest(id, std::nullopt);
    app.Engine().Seconds(0.3);
  }
  template <class T>
  void Fire(const T& signal = {}) {
    app.Signals().Fire(signal);
  }

  ProposalsLaddersController& Controller() { return *Container().Resolve<ProposalsLaddersController>(); }
  LadderProposalCollection& Collection() { return *Container().Resolve<LadderProposalCollection>(); }
  InAppPurchasesSaver& Saver() { return *Container().Resolve<InAppPurchasesSaver>(); }
  // Needs a saved ladder: the optional is dereferenced and the first element taken without a
  // check. The reference leads into the live save data, so it shows later changes and can also be
  // used to make them.
  ProposalsLadderSave& Ladder() { return Saver().SaveData().ProposalsLaddersSave->ProposalsLadders.front(); }
  // The id must be one of the saved ladder's, since the pointer found is dereferenced unchecked.
  const LadderProposalSave& Saved(const std::string& id) { return *Ladder().GetProposalSaveData(id); }
  platform::store::SimulatedStore& Store() { return *Container().Resolve<platform::store::SimulatedStore>(); }
  LadderSaves& Saves() { return *saves_; }
  engine::DiContainer& Container() { return app.Container(); }

  Game::testing::WindowTestApp app{};
  std::vector<std::string> trace;
  std::shared_ptr<Corvath::Saves::testing::ManualUtcClock> utc =
      std::make_shared<Corvath::Saves::testing::ManualUtcClock>();
  std::shared_ptr<Corvath::Ads::testing::TestAdDisabler> adDisabler =
      std::make_shared<Corvath::Ads::testing::TestAdDisabler>();
  std::shared_ptr<Game::testing::TestLevelProvider> levels = std::make_shared<Game::testing::TestLevelProvider>();
  std::shared_ptr<Game::testing::TestWallet> wallet = std::make_shared<Game::testing::TestWallet>();
  std::shared_ptr<TestBundleOffers> bundles = std::make_shared<TestBundleOffers>();
  std::shared_ptr<TestRoulette> roulette = std::make_shared<TestRoulette>();
  std::shared_ptr<RecordingWindowOpener> opener = std::make_shared<RecordingWindowOpener>();

 private:
  template <class T>
  void Declare() {
    // Signals the window test app has declared already are left as they are. The others accept
    // being fired with no subscriber, which the tests need because few of these signals have a
    // listener in every setup.
    if (!app.Signals().IsDeclared<T>()) app.Signals().DeclareSignal<T>().OptionalSubscriber();
  }
  void Bind() {
    engine::DiContainer& c = app.Container();
    // The same scheduler is bound here and placed in SaveableServices below, so requests made by
    // the saver and commits driven by a test meet in one object that the test can count and hold
    // back.
    c.Bind<Corvath::Saves::ISaveCommits>().FromInstance(saves_);
    c.Bind<Corvath::Saves::SaveableServices>().FromInstance(std::make_shared<Corvath::Saves::SaveableServices>(
        Corvath::Saves::SaveableServices{saves_, std::make_shared<Corvath::Saves::SaveablesRegistry>(), utc}));
    c.Bind<Corvath::Saves::IUtcClock>().FromInstance(utc);
    c.Bind<Corvath::Ads::IAdDisabler>().FromInstance(adDisabler);
    c.Bind<MordaneConfigs>().FromInstance(std::make_shared<MordaneConfigs>());
    c.Bind<Corvath::Ads::AdsConfigs>().FromInstance(std::make_shared<Corvath::Ads::AdsConfigs>());
    // A copy of the world's configuration, fixed for this lifetime. A second app built after the
    // world was edited sees the new one, as after a configuration update.
    c.Bind<IapConfigs>().FromInstance(std::make_shared<IapConfigs>(world_.iap));
    c.Bind<GameParametersSaver>().FromInstance(parameters_);
    platform::store::SimulatedStoreSettings store;
    store.initializationDelaySeconds = 0.1;
    store.purchaseDelaySeconds = 0.1;
    store.purchaseOutcomes = {{.kind = platform::store::PurchaseOutcomeKind::Success}};
    platform::store::ProductCatalog catalog;
    catalog.products.push_back({"ladder_store", true, "store.ladder_store", 2.99});
    // The account file lies in the world's folder and not in the app, so purchases that were not
    // confirmed outlive this store object.
    c.Bind<platform::store::SimulatedStore>().FromInstance(
        std::make_shared<platform::store::SimulatedStore>(catalog, store, world_.folder / "account.json"));
    c.BindInterfacesAndSelfTo<AndroidInAppStore, IIapStore>().AsSingle();
    c.Bind<InAppPurchasesSaver>().AsSingle();
    c.BindInterfacesAndSelfTo<IapItemsProvider, engine::IInitializable>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<InAppPurchasesProcessor, IPurchaseProcessor, engine::IInitializable>()
        .AsSingle()
        .NonLazy();
    c.BindInterfacesTo<IapItemsFactory, IIapItemsFactory>().AsSingle();
    c.Bind<Corvath::Wallet::IWallet>().FromInstance(wallet);
    c.Bind<Corvath::Currencies::MoneyFactory>().FromInstance(money_);
    c.Bind<ILevelProvider>().FromInstance(levels);
    // The pointer shares an empty owner, so the container refers to the component without owning
    // it. The component belongs to its game object, and releasing the binding must not delete it.
    c.Bind<Corvath::Utils::IRoutineProvider>().FromInstance(
        std::shared_ptr<Corvath::Utils::IRoutineProvider>(std::shared_ptr<void>(), routines_));
    c.Bind<IBundleOffersState>().FromInstance(bundles);
    c.Bind<IRouletteWindowState>().FromInstance(roulette);
    c.Bind<IProposalsLadderWindowOpener>().FromInstance(opener);
    c.BindInterfacesAndSelfTo<ProposalsLaddersController, IProposalsLaddersController, engine::IInitializable>()
        .AsSingle()
        .NonLazy();
    // NonLazy because the provider works only through its subscription: it has to exist when
    // InitializeAll runs, or a collection would grant nothing. The collection below subscribes to
    // nothing and can wait until it is first resolved.
    c.BindInterfacesAndSelfTo<ProposalsLadderRewardProvider, engine::IInitializable>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<LadderProposalCollection, ILadderProposalCollector>().AsSingle();
  }
  template <class Signal, class Describe>
  void Record(Describe describe) {
    subscriptions_.push_back(
        app.Signals().Subscribe<Signal>([this, describe](const Signal& s) { trace.push_back(describe(s)); }));
  }

  LadderWorld& world_;
  Corvath::Utils::RoutineProvider* routines_ = nullptr;
  std::shared_ptr<LadderSaves> saves_ = std::make_shared<LadderSaves>();
  // The parameters get a counting scheduler of their own, so saving them does not change the
  // request count that the tests read from saves_.
  std::shared_ptr<GameParametersSaver> parameters_ = std::make_shared<GameParametersSaver>(
      Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()));
  // Coin has to be registered because the reward provider creates its coins through this factory.
  // The lambda runs at once, so the factory is complete before the constructor body calls Bind.
  std::shared_ptr<Corvath::Currencies::MoneyFactory> money_ = [] {
    auto money = std::make_shared<Corvath::Currencies::MoneyFactory>();
    money->Register<Coin>();
    return money;
  }();
  // Declared last and so destroyed first: the handlers capture this and write to trace, which is
  // still alive when their subscriptions go.
  std::vector<engine::Subscription> subscriptions_;
};

// The price type 3 must read as Iap, while "IapTier1" and "ShapesHint" are matched by their names.
// The product lookup ignores letter case and answers with a pointer into the configuration, not to
// a copy, hence the comparison of addresses.
TEST(ProposalsLaddersConfigTest, PriceTypesAreReadByNumberAndTheOtherEnumerationsByName) {
  const auto config = Corvath::Configs::ReadJson<ProposalsLaddersConfig>(nlohmann::json::parse(R"({
    "masterProposalLadderConfig": {"ProposalsLadderId": "m", "IsEnabled": true,
      "ShowRules": {"DurationHours": 1.5, "CooldownHours": 2, "MinLevels": 4},
      "Proposals": [{"ProposalId": "p", "IapProductId": "tier", "ProposalType": "IapTier1", "PriceType": 3,
                     "Price": 0, "ProposalItems": [{"ItemId": "ShapesHint", "Count": 2}]}]}})"));
  const ProposalsLadderConfig& ladder = config.MasterProposalLadderConfig;
  ASSERT_EQ(ladder.Proposals.size(), 1u);
  EXPECT_EQ(ladder.Proposals[0].ProposalType, LadderProposalType::IapTier1);
  EXPECT_EQ(ladder.Proposals[0].PriceType, LadderProposalPriceType::Iap);
  EXPECT_EQ(ladder.Proposals[0].ProposalItems[0].ItemId, ProposalsLadderRewardRewardType::ShapesHint);
  EXPECT_FLOAT_EQ(ladder.ShowRules.DurationHours, 1.5f);
  EXPECT_EQ(ladder.ShowRules.MinLevels, 4);
  EXPECT_EQ(ladder.FindProposalByProduct("TIER"), &ladder.Proposals[0]);
  EXPECT_EQ(ladder.FindProposalByProduct(""), nullptr);
}

// The packaged ladder and settings: a style for every proposal kind and an icon for every reward it uses,
// and a store product in the catalogue for every paid tier.
TEST(ProposalsLaddersConfigTest, ThePackagedLadderHasAStyleAnIconAndAProductForEachOfItsProposals) {
  // Reads the files that are packaged with the game instead of FourSteps, so an edit to the
  // configuration, the settings or the catalogue that leaves the three out of step fails here.
  const engine::ResourceStore packaged(engine::ResourceStore::PackagedRoot());
  const auto config = Corvath::Configs::ReadJson<ProposalsLaddersConfig>(
      nlohmann::json::parse(packaged.LoadText("Configs/proposals_ladders")));
  const auto settings = Corvath::Configs::ReadJson<ProposalsLaddersSettings>(
      nlohmann::json::parse(packaged.LoadText("Settings/Iap/ProposalsLaddersSettings")));
  const auto catalog = platform::store::ProductCatalog::Load(packaged);
  const ProposalsLadderConfig& ladder = config.MasterProposalLadderConfig;
  EXPECT_TRUE(ladder.IsEnabled);
  EXPECT_GE(ladder.Proposals.size(), 6u);
  for (const LadderProposal& proposal : ladder.Proposals) {
    SCOPED_TRACE(proposal.ProposalId);
    EXPECT_NE(settings.GetViewSettings(proposal.ProposalType), nullptr);
    for (const LadderProposalItem& item : proposal.ProposalItems)
      EXPECT_FALSE(settings.GetItemIcon(item.ItemId).empty());
    // Proposals that are not sold in the store need no catalogue entry, so they are skipped after
    // their style and icons were checked.
    if (proposal.PriceType != LadderProposalPriceType::Iap) continue;
    EXPECT_TRUE(std::any_of(catalog.products.begin(), catalog.products.end(),
                            [&](const auto& product) { return product.id == proposal.IapProductId; }));
  }
}

// Whether the first attempt at start activates the ladder, by what the player has seen and bought.
struct ActivationCase {
  const char* name;
  // Runs after the app was built, when level, configuration and save have already been taken from
  // the world. A case must therefore change the app's doubles or its saver; changing the world at
  // this point would not alter the attempt.
  void (*setUp)(LadderWorld&, LadderApp&);
  bool withStore;
  bool activated;
};

class LadderActivationTest : public ::testing::TestWithParam<ActivationCase> {};

// Checks the signal, the state and the timer together, so a ladder that became active without
// reporting it, or without starting its duration, fails as well.
TEST_P(LadderActivationTest, TheFirstAttemptActivatesOnlyWhenEveryConditionHolds) {
  const ActivationCase& c = GetParam();
  LadderWorld world;
  LadderApp app(world);
  c.setUp(world, app);
  app.Start(c.withStore);
  EXPECT_EQ(app.trace, c.activated ? std::vector<std::string>{"activated"} : std::vector<std::string>{});
  EXPECT_EQ(app.Controller().IsProposalsLadderActive(), c.activated);
  EXPECT_EQ(app.Controller().IsDurationTimerRunning(), c.activated);
}

// Starting from a world that meets the conditions, the negative cases each break one of them.
// Level 2 lies just under the configured minimum of 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, LadderActivationTest,
    ::testing::Values(ActivationCase{"EveryConditionHolds", [](LadderWorld&, LadderApp&) {}, true, true},
                      ActivationCase{"TheStoreIsNotInitialised", [](LadderWorld&, LadderApp&) {}, false, false},
                      ActivationCase{"ABundleIsRunning",
                                     [](LadderWorld&, LadderApp& app) { app.bundles->running = true; }, true, false},
                      ActivationCase{"NoBundleEverStarted",
                                     [](LadderWorld&, LadderApp& app) {
                                       app.Saver().SaveData().BundlesSaves.front().BundleStartCount = 0;
                                     },
                                     true, false},
                      ActivationCase{"TheRemoveAdsWindowWasNeverShown",
                                     [](LadderWorld&, LadderApp& app) {
                                       app.Container().Resolve<GameParametersSaver>()->Save().NoAdsOfferCount = 0;
                                     },
                                     true, false},
                      ActivationCase{"AdsRemovedOutweighBundlesAndTheRemoveAdsWindow",
                                     [](LadderWorld&, LadderApp& app) {
                                       // Three conditions are broken at once: a bundle is running,
                                       // none was saved as started, and the remove-ads offer count
                                       // is 0. The ladder still activates, so with ads removed
                                       // these three are not asked for.
                                       app.adDisabler->removed = true;
                                       app.bundles->running = true;
                                       app.Saver().SaveData().BundlesSaves.clear();
                                       app.Container().Resolve<GameParametersSaver>()->Save().NoAdsOfferCount = 0;
                                     },
                                     true, true},
                      ActivationCase{"BelowMinLevels",
                                     [](LadderWorld&, LadderApp& app) { app.levels->levelNumber = 2; }, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Disabled, without proposals, or completed: no start, level or bundle end activates it.
TEST(LadderActivationTest, ADisabledEmptyOrCompletedLadderNeverActivates) {
  // The changes are made to the world before the app exists, as the app copies the configuration.
  // The completed case lies 100 hours back, past the 72 of a cycle, so it is the four collected
  // proposals and not a running rest that hold the ladder back.
  const std::vector<std::pair<const char*, void (*)(LadderWorld&)>> cases = {
      {"disabled", [](LadderWorld& w) { w.Ladder().IsEnabled = false; }},
      {"no proposals", [](LadderWorld& w) { w.Ladder().Proposals.clear(); }},
      {"completed", [](LadderWorld& w) { w.ActivatedAgo(100h, 4); }},
  };
  for (const auto& [name, setUp] : cases) {
    SCOPED_TRACE(name);
    LadderWorld world;
    setUp(world);
    LadderApp app(world);
    app.Start();
    // Both further triggers are fired and six seconds pass, so an attempt delayed by a few seconds
    // would be seen too.
    app.Fire<LevelStarted>();
    app.Fire<BundleOfferEnded>();
    app.Pass(6);
    EXPECT_TRUE(app.trace.empty());
    EXPECT_FALSE(app.Controller().IsProposalsLadderActive());
  }
}

// The minimum is inclusive: at level 2 the start does nothing, at level 3 the next level start
// activates.
TEST(LadderActivationTest, TheFirstLevelStartAtMinLevelsActivates) {
  LadderWorld world;
  world.level = 2;
  LadderApp app(world);
  app.Start();
  EXPECT_TRUE(app.trace.empty());
  app.levels->levelNumber = 3;
  app.Fire<LevelStarted>();
  EXPECT_THAT(app.trace, ElementsAre("activated"));
  // Equals kNoon exactly because Start runs frames without moving the UTC clock. After the
  // activation was reported its fresh flag is down, and the flag for the deactivation is up until
  // the end is reported in turn.
  EXPECT_EQ(app.Ladder().LastActivationDateTime, FormatInvariantDateTime(kNoon));
  EXPECT_FALSE(app.Ladder().IsFreshActivation);
  EXPECT_TRUE(app.Ladder().IsFreshDeactivation);
}

// Waiting, Active, Cooldown, Active again in one lifetime, on hours short enough to run: the rest reports
// what the activation collected, and the next activation starts from the first proposal.
TEST(LadderLifetimesTest, ItActivatesRestsAndActivatesAgainFromTheFirstProposal) {
  LadderWorld world;
  world.Ladder().ShowRules = {0.002f, 0.004f, 3};  // 7.2 s on, 14.4 s off
  LadderApp app(world);
  app.Start();
  ASSERT_THAT(app.trace, ElementsAre("activated"));
  ASSERT_TRUE(app.Collection().ConfirmProposalCollect("free"));
  app.trace.clear();

  // 7.5 s is just past the 7.2 s of the duration, so the cooldown has begun but has most of its
  // 14.4 s left. The level start fired below falls into it and must not activate the ladder.
  app.Pass(7.5);
  EXPECT_THAT(app.trace, ElementsAre("deactivated 1"));
  EXPECT_FALSE(app.Controller().IsProposalsLadderActive());
  EXPECT_TRUE(app.Controller().IsCooldownTimerRunning());
  EXPECT_TRUE(app.Saved("free").IsGivenToPlayer);  // kept until the next activation
  app.Fire<LevelStarted>();
  EXPECT_THAT(app.trace, ElementsAre("deactivated 1"));

  // Together with the 7.5 s before, 22 s have passed, just over the 7.2 + 14.4 = 21.6 s of a
  // cycle. The new activation wipes the mark that the rest had kept.
  app.Pass(14.5);
  EXPECT_THAT(app.trace, ElementsAre("deactivated 1", "activated"));
  EXPECT_TRUE(app.Controller().IsProposalsLadderActive());
  EXPECT_FALSE(app.Saved("free").IsGivenToPlayer);
}

// A restart inside the active hours resumes the remaining time; one inside the rest wipes the progress,
// reports the proposals the activation collected and rests for what remains.
TEST(LadderLifetimesTest, ARestartResumesTheDurationOrTheCooldownWithWhatRemains) {
  struct Case {
    std::chrono::hours ago;
    const char* timerLine;
    std::vector<std::string> trace;
    bool active;
  };
  // Ten hours in, 24 - 10 = 14 hours of the duration remain. Thirty hours in, the duration is over
  // and the rest ends at 24 + 48 = 72, so 42 hours remain.
  for (const Case& c :
       {Case{10h, "Starting duration: maxDurationHours = 24, curr duration hours = 14", {}, true},
        Case{30h, "Starting cooldown: maxCooldownHours = 48, curr cooldown hours = 42", {"deactivated 2"}, false}}) {
    SCOPED_TRACE(c.ago.count());
    LadderWorld world;
    world.ActivatedAgo(c.ago, 2);
    LadderApp app(world);
    // Created before Start, since the line about the timer is written during the start and would
    // otherwise be missed.
    engine::testing::LogCapture lines(engine::LogLevel::Info);
    app.Start();
    EXPECT_THAT(lines.Lines(), ::testing::Contains("[ProposalsLaddersController] " + std::string(c.timerLine)));
    EXPECT_EQ(app.trace, c.trace);
    EXPECT_EQ(app.Controller().IsProposalsLadderActive(), c.active);
    EXPECT_EQ(app.Controller().IsDurationTimerRunning(), c.active);
    EXPECT_EQ(app.Controller().IsCooldownTimerRunning(), !c.active);
    // "ads" is the second of the two collected proposals. Its mark survives a restart in the
    // active hours and is gone after one in the rest, although the reported count was still 2.
    EXPECT_EQ(app.Saved("ads").IsGivenToPlayer, c.active);
    EXPECT_EQ(app.Ladder().IsFreshDeactivation, c.active);
  }
}

// A rest that ended while the process was suspended: the ladder tries to activate at once.
TEST(LadderLifetimesTest, ACooldownAlreadyOverWhenItsTimerWouldStartActivatesAtOnce) {
  LadderWorld world;
  world.Ladder().ShowRules = {0.002f, 0.004f, 3};
  LadderApp app(world);
  app.Start();
  app.trace.clear();
  // Only the clock moves here, so the duration timer still needs its 7.2 s of frames. When it runs
  // out, the clock says that the rest ended long ago, and the next activation follows without a
  // cooldown timer.
  app.utc->Advance(1h);  // the process sleeps through both timers; the frames count only 7.5 s
  app.Pass(7.5);
  EXPECT_THAT(app.trace, ElementsAre("deactivated 0", "activated"));
  EXPECT_TRUE(app.Controller().IsProposalsLadderActive());
  EXPECT_FALSE(app.Controller().IsCooldownTimerRunning());
}

TEST(LadderLifetimesTest, TheLastCollectionStopsTheLadderForGood) {
  LadderWorld world;
  world.coins = 500;
  LadderApp app(world);
  app.Start();
  app.trace.clear();
  // "coins" is collected before "ads", so a collection does not require the earlier proposals to
  // be done. Confirming directly takes no coins from the wallet either; only TryBuyWithCoins does
  // that.
  for (const char* id : {"free", "coins"}) EXPECT_TRUE(app.Collection().ConfirmProposalCollect(id));
  for (int ad = 0; ad < 3; ++ad) app.Collection().AddWatchedRewardedAd("ads");
  EXPECT_TRUE(app.Collection().ConfirmProposalCollect("store"));  // no window open: completes the ladder
  EXPECT_FALSE(app.Controller().IsProposalsLadderActive());
  EXPECT_FALSE(app.Controller().IsDurationTimerRunning());
  // Goes beyond a whole cycle of 72 hours and fires both triggers, so a ladder that merely rested
  // would activate again and add to the trace.
  app.utc->Advance(100h);
  app.Fire<LevelStarted>();
  app.Fire<BundleOfferEnded>();
  app.Pass(6);
  // The gift numbers are GiftType values: 0 stands for the two shapes hints of "free", 1 for the
  // two bottle parts of "coins", 3 for the undo of "ads". "store" holds coins alone, which go to
  // the wallet and leave no gift line.
  EXPECT_THAT(app.trace, ElementsAre("gift 0 x2", "collected free", "gift 1 x2", "collected coins", "gift 3 x1",
                                     "collected ads", "collected store", "completed"));
}

// The window opens 0.2 s after a request unless the roulette is up; a second request brings the open one
// to the front.
TEST(LadderWindowRequestTest, ARequestOpensTheWindowOnceAndASecondBringsItToTheFront) {
  LadderWorld world;
  LadderApp app(world);
  app.Start();
  app.trace.clear();
  app.roulette->open = true;
  EXPECT_TRUE(app.Controller().HasAnyBlockingWindowsOpened());
  // With the roulette open the request comes to nothing: a whole second later, five times the
  // opening delay, no window was created. The test fires a new request once the roulette is
  // closed.
  app.Fire<ShowProposalLadderWindow>();
  app.Pass(1);
  EXPECT_EQ(app.opener->created, 0);

  app.roulette->open = false;
  EXPECT_FALSE(app.Controller().HasAnyBlockingWindowsOpened());
  app.Fire<ShowProposalLadderWindow>();
  // The engine is driven directly because Pass moves in steps of 0.5 s and would jump over the 0.2
  // s delay. After 0.1 s the window must not exist, after 0.25 s it must.
  app.app.Engine().Seconds(0.1);
  EXPECT_EQ(app.opener->created, 0);
  app.app.Engine().Seconds(0.15);
  EXPECT_EQ(app.opener->created, 1);
  EXPECT_THAT(app.trace, ElementsAre("window opened"));
  app.Fire<ShowProposalLadderWindow>();
  app.app.Engine().Seconds(0.25);
  EXPECT_EQ(app.opener->created, 1);
  EXPECT_EQ(app.opener->broughtToFront, 1);
}

// Which windows hold a request back: of the tutorials all but the two booster ones; the home window does not.
TEST(LadderWindowRequestTest, TheBlockingWindowsAndTheTwoTutorialsThatAreNot) {
  struct Case {
    const char* name;
    // Each case adds its own component type and returns it as the base Window, because the
    // controller's check receives a Window pointer and has to tell the actual type itself.
    Corvath::Ui::Window& (*add)(engine::GameObject&);
    bool blocking;
  };
  const Case cases[] = {
      {"pause", [](engine::GameObject& o) -> Corvath::Ui::Window& { return o.AddComponent<PauseWindow>(); }, true},
      {"a tutorial", [](engine::GameObject& o) -> Corvath::Ui::Window& { return o.AddComponent<TutorialView>(); },
       true},
      {"extra-bottle tutorial",
       [](engine::GameObject& o) -> Corvath::Ui::Window& { return o.AddComponent<AdditionalFlaskTutorialView>(); },
       false},
      {"shapes hint tutorial",
       [](engine::GameObject& o) -> Corvath::Ui::Window& { return o.AddComponent<Shapes::ShapesHintTutorialView>(); },
       false},
      {"home", [](engine::GameObject& o) -> Corvath::Ui::Window& { return o.AddComponent<HomeWindow>(); }, false},
  };
  // The check is static, so the bare engine is enough and no ladder app is built.
  engine::testing::TestEngine engine;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& object = engine::GameObject::Create(c.name);
    EXPECT_EQ(ProposalsLaddersController::IsBlockingWindow(&c.add(object)), c.blocking);
    // Destroyed at once, so that one case's window is gone before the next is added.
    engine::World::Current().DestroyImmediate(object);
  }
}

// The window marks itself shown through the controller, which saves it: it opens by itself once per
// activation, also after the process is killed.
TEST(LadderWindowRequestTest, TheShownMarkIsSavedAtOnceAndClearedByTheNextActivation) {
  LadderWorld world;
  {
    LadderApp app(world);
    app.Start();
    // Start can request saves of its own, so the count is taken here and only the difference is
    // compared. The second call finds the mark already set and requests nothing.
    const int requests = app.Saves().requests;
    app.Controller().SetWindowShown();
    EXPECT_TRUE(app.Ladder().IsWindowShown);
    EXPECT_EQ(app.Saves().requests, requests + 1);
    app.Controller().SetWindowShown();
    EXPECT_EQ(app.Saves().requests, requests + 1);
  }
  {
    LadderApp next(world);  // killed and started again inside the activation
    next.Start();
    EXPECT_TRUE(next.trace.empty());
    EXPECT_TRUE(next.Ladder().IsWindowShown);
  }
  // The first two apps have ended and written their state back, so this moves the clock between
  // lifetimes. 100 hours exceed the 72 of a cycle: the whole rest passed with no app running, and
  // the start reports an activation without a deactivation before it.
  world.now += 100h;
  LadderApp rested(world);
  rested.Start();
  EXPECT_THAT(rested.trace, ElementsAre("activated"));
  EXPECT_FALSE(rested.Ladder().IsWindowShown);
}

// Rewards in order (coins with their reason, then the gifts), the entry marked whatever the id's letter
// case; a proposal without rewards is still marked.
TEST(LadderRewardsTest, ACollectionGrantsTheRewardsInOrderAndMarksTheEntry) {
  LadderWorld world;
  // Added before the app is built, so both the configuration copy and the saved ladder made at
  // activation contain it.
  world.Ladder().Proposals.push_back(Proposal("empty", LadderProposalPriceType::Coins, 7, {}));
  LadderApp app(world);
  app.Start();
  app.trace.clear();
  // Fired directly, past the collection, to test the provider alone. The lookup ignores letter
  // case and the entry is then marked through the configured id, while the trace shows the id as
  // the signal carried it.
  app.Fire(ProposalsLadderRewardCollected{"FREE", 0, 0});
  EXPECT_EQ(app.wallet->balance, 100);
  EXPECT_THAT(app.wallet->addReasons, ElementsAre("ProposalsLadderReward"));
  EXPECT_THAT(app.trace, ElementsAre("gift 0 x2", "collected FREE"));
  EXPECT_TRUE(app.Saved("free").IsGivenToPlayer);

  app.Fire(ProposalsLadderRewardCollected{"empty", 0, 0});
  EXPECT_TRUE(app.Saved("empty").IsGivenToPlayer);
  // The payment is set to the Price of 7 without taking coins: the balance stays at the 100
  // granted by the first signal.
  EXPECT_EQ(app.Saved("empty").PaymentAmount, 7);
  EXPECT_EQ(app.wallet->balance, 100);
}

TEST(LadderRewardsTest, AnUnknownProposalIsLoggedAndSkipped) {
  LadderWorld world;
  LadderApp app(world);
  app.Start();
  engine::testing::LogCapture lines(engine::LogLevel::Info);
  // Two refusals are provoked. The signal reaches the provider, which finds no configured
  // proposal; the collection refuses the same id itself and fires nothing. Each writes its own
  // line, and both are looked for below.
  app.Fire(ProposalsLadderRewardCollected{"gone", 0, 0});
  EXPECT_FALSE(app.Collection().ConfirmProposalCollect("gone"));
  EXPECT_EQ(app.wallet->balance, 0);
  EXPECT_THAT(lines.Lines(), ::testing::Contains(HasSubstr("No configured proposal gone")));
  EXPECT_THAT(lines.Lines(), ::testing::Contains(HasSubstr("No proposal gone in the ladder")));
}

TEST(LadderCollectionTest, ACollectionHappensOnceAndUnlocksOnlyTheNextProposal) {
  LadderWorld world;
  LadderApp app(world);
  app.Start();
  app.trace.clear();
  EXPECT_TRUE(app.Collection().ConfirmProposalCollect("free"));
  // The other spelling refers to the same entry, which is marked by now, so no signal is fired and
  // the balance stays at 100.
  EXPECT_FALSE(app.Collection().ConfirmProposalCollect("Free"));
  EXPECT_THAT(app.trace, ElementsAre("gift 0 x2", "collected free"));
  EXPECT_EQ(app.wallet->balance, 100);
  EXPECT_TRUE(app.Saver().IsLadderProposalUnlocked("ads"));
  EXPECT_FALSE(app.Saver().IsLadderProposalUnlocked("coins"));
}

TEST(LadderCollectionTest, CoinsAreSpentOnlyWhenThereAreEnough) {
  LadderWorld world;
  // One coin short of the price of 150. The failed attempt has to leave the balance and the entry
  // as they were, and with 150 the same call spends everything.
  world.coins = 149;
  LadderApp app(world);
  app.Start();
  EXPECT_FALSE(app.Collection().TryBuyWithCoins("coins"));
  EXPECT_EQ(app.wallet->balance, 149);
  EXPECT_FALSE(app.Saved("coins").IsGivenToPlayer);
  app.wallet->balance = 150;
  EXPECT_TRUE(app.Collection().TryBuyWithCoins("coins"));
  EXPECT_EQ(app.wallet->balance, 0);
  EXPECT_THAT(app.wallet->reasons, ElementsAre("LadderProposalPurchase"));
  EXPECT_TRUE(app.Saved("coins").IsGivenToPlayer);
  // The entry is already marked, so the refusal must come without a second spending; the list of
  // reasons still holding one element shows it.
  EXPECT_FALSE(app.Collection().TryBuyWithCoins("coins"));
  EXPECT_EQ(app.wallet->reasons.size(), 1u);
}

// Three ads for a rewarded proposal: the progress is saved after each, kept across lifetimes, and the third
// collects it.
TEST(LadderCollectionTest, EachWatchedAdIsSavedAndTheThirdCollects) {
  LadderWorld world;
  {
    LadderApp app(world);
    app.Start();
    // One ad of three: the payment rises to 1 and nothing is collected. The app ends right after,
    // and the next one must continue from 1 rather than from 0.
    const RewardedAdProgress first = app.Collection().AddWatchedRewardedAd("ads");
    EXPECT_EQ(std::make_tuple(first.PaymentAmount, first.Price, first.Collected), std::make_tuple(1, 3, false));
  }
  LadderApp app(world);
  app.Start();
  EXPECT_EQ(app.Saved("ads").PaymentAmount, 1);
  const RewardedAdProgress second = app.Collection().AddWatchedRewardedAd("ads");
  EXPECT_EQ(std::make_tuple(second.PaymentAmount, second.Collected), std::make_tuple(2, false));
  const RewardedAdProgress third = app.Collection().AddWatchedRewardedAd("ads");
  EXPECT_EQ(std::make_tuple(third.PaymentAmount, third.Collected), std::make_tuple(3, true));
  EXPECT_TRUE(app.Saved("ads").IsGivenToPlayer);
  // A fourth ad finds the proposal collected and is not counted, so the saved payment stays at the
  // Price of 3.
  EXPECT_FALSE(app.Collection().AddWatchedRewardedAd("ads").Counted);
  EXPECT_EQ(app.Saved("ads").PaymentAmount, 3);
}

// A store purchase confirmed with no ladder window open collects the proposal and saves it with the
// receipt; a product of no proposal collects nothing.
TEST(LadderStoreTest, AConfirmedPurchaseCollectsItsProposalWithoutTheWindow) {
  LadderWorld world;
  LadderApp app(world);
  app.Start();
  app.trace.clear();
  // Goes through the store and the purchase processor, with nothing in the test calling the
  // collection. The proposal holds 1000 coins and no gifts, so the trace is a single line.
  app.Buy("ladder_store");
  EXPECT_THAT(app.trace, ElementsAre("collected store"));
  EXPECT_EQ(app.wallet->balance, 1000);
  EXPECT_TRUE(app.Saved("store").IsGivenToPlayer);
  EXPECT_EQ(app.Saver().SaveData().Receipts.size(), 1u);
  EXPECT_FALSE(app.Collection().ConfirmProposalCollect("store"));  // the window's own confirmation finds it done
  EXPECT_EQ(app.wallet->balance, 1000);
}

// The process dies at each step of a ladder purchase: over two runs its rewards are paid and the proposal
// collected once, kept only when the save holding them and the receipt was made.
TEST(LadderStoreTest, APaidProposalIsCollectedOnceWhereverTheProcessDies) {
  // Thrown from the checkpoint hook to leave the code at that point, in place of a real end of the
  // process.
  struct Died {};
  for (const std::string step : {"delivered", "granted", "committed", "confirming"}) {
    SCOPED_TRACE(step);
    LadderWorld world;
    int paidInTheFirstRun = 0;
    PurchasesSaveModel beforeThePurchase;
    {
      LadderApp app(world);
      // Commits wait until the test calls Commit, which puts the moment of the save under its
      // control.
      app.Saves().deferred = true;
      app.Start();
      // Settles what the start requested, so the record serialized next is the saved state just
      // before the purchase.
      app.Saves().Commit(true);
      beforeThePurchase = app.Saver().Serialize();
      const bool diesBeforeTheSave = step == "delivered" || step == "granted";
      SetPurchaseCheckpointHook([&](std::string_view reached) {
        if (reached == step) throw Died{};
      });
      if (diesBeforeTheSave) {
        SetPurchaseCheckpointHook({});
        app.Buy("ladder_store");
      } else {
        app.Buy("ladder_store");
        // The coins are in the wallet before the commit. They are noted now because the world's
        // coins are reset for the second run.
        paidInTheFirstRun = app.wallet->balance;
        EXPECT_THROW(app.Saves().Commit(true), Died);
      }
      SetPurchaseCheckpointHook({});
      // The store still holds the purchase as open, which is what makes the next lifetime receive
      // it again.
      EXPECT_EQ(app.Store().Account().Open().size(), 1u);
    }
    // The app's destructor has handed over its uncommitted changes as well. Putting the earlier
    // record back leaves the second run without receipt and mark, as if the save had not been
    // made.
    if (step == "delivered" || step == "granted") world.purchases = beforeThePurchase;
    // The second run starts from an empty wallet, so its balance is exactly what that run pays.
    world.coins = 0;
    LadderApp next(world);
    next.Saves().deferred = true;
    next.Start();
    next.Saves().Commit(true);
    // The rewards come from one run alone: with the earlier record the sum is 0 + 1000, with the
    // saved one 1000 + 0. The mark and the receipt already in the save keep the second delivery
    // from paying again, and the purchase is closed in both cases.
    EXPECT_EQ(paidInTheFirstRun + next.wallet->balance, 1000);
    EXPECT_TRUE(next.Saved("store").IsGivenToPlayer);
    EXPECT_EQ(next.Saver().SaveData().Receipts.size(), 1u);
    EXPECT_TRUE(next.Store().Account().Open().empty());
  }
}

// A later configuration with other proposals: the saved ladder is rebuilt from it at the next activation.
TEST(LadderLifetimesTest, OtherConfiguredProposalsRebuildTheSavedLadderAtTheNextActivation) {
  LadderWorld world;
  world.ActivatedAgo(100h, 1);
  // Removes "free", the one proposal the saved ladder has as collected, and adds one it does not
  // know. As 100 hours have passed, the start activates at once and rebuilds the entries in the
  // configured order: "free" is gone and "new" comes last.
  world.Ladder().Proposals.erase(world.Ladder().Proposals.begin());
  world.Ladder().Proposals.push_back(Proposal("new", LadderProposalPriceType::Free, 0, {}));
  LadderApp app(world);
  app.Start();
  EXPECT_THAT(app.trace, ElementsAre("activated"));
  std::vector<std::string> ids;
  for (const auto& saved : app.Ladder().LadderProposals) ids.push_back(*saved.ProposalId);
  EXPECT_THAT(ids, ElementsAre("ads", "coins", "store", "new"));
}

}  // namespace
}  // namespace Game::InAppPurchases
