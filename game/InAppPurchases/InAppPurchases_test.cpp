// The store gateway, the purchase processor and the ownership check over the simulated store: initialisation
// and its retries, the confirmation lookup, the discount rule, and a confirmed purchase granted exactly once
// and confirmed to the store only once its grant is saved.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "ads/testing/TestAdDoubles.h"
#include "engine/async/testing/LogCapture.h"
#include "engine/io/testing/TempDir.h"
#include "engine/loop/testing/TestEngine.h"
#include "framework/Game/Flow/VersionData/VersionDataTypes.h"
#include "framework/saves/SaveablesRegistry.h"
#include "framework/saves/testing/RecordingSaveScheduler.h"
#include "game/InAppPurchases/IapSignals.h"
#include "game/InAppPurchases/Flow/InAppPurchasesProcessor.h"
#include "game/InAppPurchases/Flow/StoreCommands.h"
#include "game/InAppPurchases/Stores/AndroidInAppStore.h"
#include "game/InAppPurchases/Stores/PurchaseCheckpoints.h"
#include "game/Shared/ShellSignals.h"

namespace Game::InAppPurchases {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using platform::store::InitializationFailureReason;
using platform::store::InitializationOutcome;
using platform::store::InitializationOutcomeKind;
using platform::store::PurchaseOutcome;
using platform::store::PurchaseOutcomeKind;

using TestSaves = Corvath::Saves::testing::RecordingSaveScheduler;

class FixedUtcClock final : public Corvath::Saves::IUtcClock {
 public:
  Corvath::Saves::UtcTime UtcNow() const override { return now; }
  Corvath::Saves::UtcTime now = std::chrono::sys_days{std::chrono::year{2026} / 12 / 27};
};

// A product that counts its grants and may throw from its grant.
class CountingProduct final : public IConsumableIapProduct {
 public:
  std::string Id() const override { return "coins_pack"; }
  void SetBought() override {
    ++grants;
    if (throws) throw std::runtime_error("grant failed");
  }
  int grants = 0;
  bool throws = false;
};

platform::store::ProductCatalog TestCatalog() {
  return {{{"remove_ads", false, "store.remove_ads", 4.99},
           {"remove_ads_discount", false, "store.remove_ads_discount", 2.99},
           {"coins_pack", true, "store.coins_pack", 1.99},
           {"unlisted", true, "store.unlisted", 0.99}}};
}

class StoreRig {
 public:
  explicit StoreRig(platform::store::SimulatedStoreSettings settings = {}, std::filesystem::path account = {}) {
    for (auto declare : {&StoreRig::Declare<ProductPurchased>, &StoreRig::Declare<ProductPurchaseFailed>,
                         &StoreRig::Declare<InitiatedPurchaseRequest>, &StoreRig::Declare<IapStoreInitComplete>,
                         &StoreRig::Declare<Flow::GameVersionCheckPassed>, &StoreRig::Declare<IapSaverInitialized>,
                         &StoreRig::Declare<CheckConnection>, &StoreRig::Declare<NoAdsCheck>}) {
      (this->*declare)();
    }
    subscriptions_.push_back(signals_->Subscribe<ProductPurchased>([this](const ProductPurchased& bought) {
      trace.push_back("purchased " + bought.ProductId);
      if (throwOnPurchased) throw std::runtime_error("a handler fails");
    }));
    subscriptions_.push_back(signals_->Subscribe<ProductPurchaseFailed>([this](const ProductPurchaseFailed& failed) {
      trace.push_back("failed " + failed.ProductId + " " + failed.PurchaseFailureReason);
    }));
    subscriptions_.push_back(signals_->Subscribe<IapStoreInitComplete>(
        [this](const IapStoreInitComplete& done) { trace.push_back(done.IsSuccessful ? "init ok" : "init failed"); }));
    settings.initializationDelaySeconds = 0.1;
    settings.purchaseDelaySeconds = 0.1;
    // Bought at once: the store's dialog (in the developer mode the processor sets) is for whole-game runs.
    if (settings.purchaseOutcomes.empty()) settings.purchaseOutcomes = {{.kind = PurchaseOutcomeKind::Success}};
    configs_->NoAdsOfferConfigs.NoAdsProductsList = {"remove_ads", "remove_ads_discount", "old_remove_ads"};
    configs_->NoAdsOfferConfigs.ActiveNoAdsDiscountId = "remove_ads_discount";
    configs_->NoAdsOfferConfigs.NoAdsShowCountBeforeDiscount = 3;
    ads_->General.NoAdsIapProductId = "remove_ads";
    auto& c = container_;
    c.Bind<engine::SignalBus>().FromInstance(signals_);
    c.Bind<Corvath::Saves::ISaveCommits>().FromInstance(saves_);
    c.Bind<Corvath::Saves::SaveableServices>().FromInstance(std::make_shared<Corvath::Saves::SaveableServices>(
        Corvath::Saves::SaveableServices{saves_, std::make_shared<Corvath::Saves::SaveablesRegistry>(),
                                         std::make_shared<FixedUtcClock>()}));
    c.Bind<Corvath::Ads::IAdDisabler>().FromInstance(adDisabler);
    c.Bind<MordaneConfigs>().FromInstance(configs_);
    c.Bind<Corvath::Ads::AdsConfigs>().FromInstance(ads_);
    c.Bind<IapConfigs>().FromInstance(iap_);
    c.Bind<GameParametersSaver>().AsSingle();
    c.Bind<platform::store::SimulatedStore>().FromInstance(std::make_shared<platform::store::SimulatedStore>(
        TestCatalog(), settings, account.empty() ? folder_ / "account.json" : account));
    c.BindInterfacesAndSelfTo<AndroidInAppStore, IIapStore>().AsSingle();
    c.Bind<InAppPurchasesSaver>().AsSingle();
    c.BindInterfacesAndSelfTo<IapItemsProvider, engine::IInitializable>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<InAppPurchasesProcessor, IPurchaseProcessor, engine::IInitializable>().AsSingle().NonLazy();
    c.BindInterfacesTo<IapItemsFactory, IIapItemsFactory>().AsSingle();
    c.InitializeAll();
    Saver().PrepareInitial();
    Items().AddInitializedListener([this] { Items().AddProduct(counting); });
  }

  AndroidInAppStore& Gateway() { return *container_.Resolve<AndroidInAppStore>(); }
  platform::store::SimulatedStore& Store() { return *container_.Resolve<platform::store::SimulatedStore>(); }
  InAppPurchasesSaver& Saver() { return *container_.Resolve<InAppPurchasesSaver>(); }
  IapItemsProvider& Items() { return *container_.Resolve<IapItemsProvider>(); }
  TestSaves& Saves() { return *saves_; }
  engine::testing::TestEngine& Engine() { return engine_; }
  engine::SignalBus& Signals() { return *signals_; }
  engine::DiContainer& Container() { return container_; }

  void StartStore() {
    Gateway().Init();
    engine_.Seconds(0.3);
  }
  void Buy(const std::string& id) {
    Gateway().InitiatePurchaseRequest(id, std::nullopt);
    engine_.Seconds(0.3);
  }
  std::vector<std::string> ReceiptIds() {
    std::vector<std::string> ids;
    for (const auto& receipt : Saver().SaveData().Receipts) ids.push_back(receipt.ProductId);
    return ids;
  }
  void RunOwnershipCheck() {
    CheckAdDisablerCommand check;
    check.Inject(container_.Resolve<IIapStore>(), adDisabler, configs_, container_.Resolve<InAppPurchasesSaver>(),
                 signals_);
    check.Execute();
  }

  std::vector<std::string> trace;
  bool throwOnPurchased = false;
  std::shared_ptr<CountingProduct> counting = std::make_shared<CountingProduct>();
  std::shared_ptr<Corvath::Ads::testing::TestAdDisabler> adDisabler =
      std::make_shared<Corvath::Ads::testing::TestAdDisabler>();

 private:
  template <class T>
  void Declare() {
    signals_->DeclareSignal<T>().OptionalSubscriber();
  }

  engine::testing::TestEngine engine_{0.05};
  engine::testing::TempDir folder_;
  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
  // Each commit waits for the test.
  std::shared_ptr<TestSaves> saves_ = std::make_shared<TestSaves>(true);
  std::shared_ptr<MordaneConfigs> configs_ = std::make_shared<MordaneConfigs>();
  std::shared_ptr<Corvath::Ads::AdsConfigs> ads_ = std::make_shared<Corvath::Ads::AdsConfigs>();
  std::shared_ptr<IapConfigs> iap_ = std::make_shared<IapConfigs>();
  engine::DiContainer container_;
  std::vector<engine::Subscription> subscriptions_;
};

TEST(StoreGatewayTest, FiveFailuresInARowStopTheRetriesUntilTheNextVersionCheck) {
  platform::store::SimulatedStoreSettings settings;
  settings.initializationOutcomes.assign(
      5, {InitializationOutcomeKind::Failure, InitializationFailureReason::NoProductsAvailable, "offline"});
  settings.initializationOutcomes.push_back(
      {InitializationOutcomeKind::Success, InitializationFailureReason::PurchasingUnavailable, std::nullopt});
  StoreRig rig(settings);
  rig.StartStore();
  rig.Engine().Seconds(2);
  EXPECT_EQ(rig.Gateway().InitializationState(), InitState::Failed);
  EXPECT_EQ(rig.Gateway().InitializationFailureCount(), 4);
  EXPECT_EQ(rig.trace, std::vector<std::string>(5, "init failed"));
  EXPECT_FALSE(rig.Gateway().InitiatePurchaseRequest("remove_ads", std::nullopt));

  rig.Signals().Fire(Flow::GameVersionCheckPassed{});
  rig.Engine().Seconds(0.3);
  EXPECT_EQ(rig.Gateway().InitializationState(), InitState::Initialized);
  EXPECT_EQ(rig.trace.back(), "init ok");
  rig.Gateway().Init();  // a second call does nothing
  rig.Engine().Seconds(0.3);
  EXPECT_EQ(rig.trace.size(), 6u);
}

TEST(StoreGatewayTest, AFailureWithoutAMessageIsNotRetriedAndADisconnectLeavesTheStoreLoggedOut) {
  platform::store::SimulatedStoreSettings settings;
  settings.initializationOutcomes = {
      {InitializationOutcomeKind::Failure, InitializationFailureReason::AppNotKnown, std::nullopt},
      {InitializationOutcomeKind::Disconnect, InitializationFailureReason::PurchasingUnavailable, std::nullopt}};
  StoreRig rig(settings);
  rig.StartStore();
  rig.Engine().Seconds(1);
  EXPECT_THAT(rig.trace, ElementsAre("init failed"));
  rig.Signals().Fire(Flow::GameVersionCheckPassed{});
  rig.Engine().Seconds(0.3);
  EXPECT_TRUE(rig.Gateway().NotLoggedIn());
  EXPECT_FALSE(rig.Gateway().IsProductOwned("remove_ads"));
}

// The specific id, then the token (blanks around it ignored), find the product; neither: "Can't find
// product." with the confirmation's id; a confirmation without its purchase fails with the stand-in texts.
TEST(StoreGatewayTest, AConfirmationFindsItsProductByIdOrByTokenOrFails) {
  StoreRig rig;
  rig.StartStore();
  rig.Buy("coins_pack");  // delivered; its commit is not told yet
  ASSERT_EQ(rig.counting->grants, 1);
  const std::string token = rig.Store().WithId("coins_pack")->transactionId;
  rig.Saver().SaveData().Receipts.clear();
  rig.trace.clear();

  using platform::store::PurchaseConfirmation;
  rig.Gateway().OnPurchaseConfirmation(
      PurchaseConfirmation{.success = true, .purchase = {{"store.renamed", "GPA.1"}}, .token = "  " + token + " "});
  EXPECT_EQ(rig.counting->grants, 2);
  rig.Gateway().OnPurchaseConfirmation(
      PurchaseConfirmation{.success = true, .purchase = {{"store.nothing", "GPA.2"}}, .token = "no-such-token"});
  rig.Gateway().OnPurchaseConfirmation(std::nullopt);
  rig.Gateway().OnPurchaseConfirmation(PurchaseConfirmation{.success = true});
  rig.Gateway().OnPurchaseConfirmation(
      PurchaseConfirmation{.success = false, .purchase = {{"store.coins_pack", "GPA.3"}}, .failureDescription = "late"});
  EXPECT_THAT(rig.trace, ElementsAre("purchased coins_pack", "failed store.nothing Can't find product.", "failed  undefined",
                                     "failed product-id-error failure-data-error", "failed store.coins_pack late"));
}

// Each failed purchase fires one ProductPurchaseFailed with the store's reason and the catalogue's dollar
// price; a duplicate transaction only when its re-fetch fails; a request before initialisation fires nothing.
TEST(StoreGatewayTest, FailedPurchasesFireOneFailureEach) {
  platform::store::SimulatedStoreSettings settings;
  settings.purchaseOutcomes = {{.kind = PurchaseOutcomeKind::UserCancelled},
                               {.kind = PurchaseOutcomeKind::DuplicateTransaction},
                               {.kind = PurchaseOutcomeKind::DuplicateTransaction, .refetchSucceeds = false},
                               {.kind = PurchaseOutcomeKind::PaymentDeclined}};
  StoreRig rig(settings);
  std::vector<double> prices;
  auto priced = rig.Signals().Subscribe<ProductPurchaseFailed>(
      [&](const ProductPurchaseFailed& failed) { prices.push_back(failed.PriceUsd); });
  EXPECT_FALSE(rig.Gateway().InitiatePurchaseRequest("remove_ads", std::nullopt));
  rig.StartStore();
  rig.trace.clear();
  for (int i = 0; i < 4; ++i) rig.Buy("remove_ads");
  EXPECT_THAT(rig.trace, ElementsAre("failed remove_ads UserCancelled", "failed remove_ads DuplicateTransaction",
                                     "failed remove_ads PaymentDeclined"));
  EXPECT_THAT(prices, ElementsAre(4.99, 4.99, 4.99));
  EXPECT_EQ(rig.Gateway().GetUSDPrice("not-in-catalogue"), 0.0);
}

// The grant and its receipt go into one save; the store hears "complete" only once that save is committed,
// so a save that fails leaves the purchase open for the next start, where it is only confirmed.
TEST(PurchaseProcessingTest, TheStoreHearsTheConfirmationOnlyOnceTheGrantIsSaved) {
  engine::testing::TempDir account;
  {
    StoreRig rig({}, account / "account.json");
    rig.StartStore();
    rig.Buy("remove_ads");
    EXPECT_TRUE(rig.adDisabler->removed);
    EXPECT_THAT(rig.ReceiptIds(), ElementsAre("remove_ads"));
    ASSERT_EQ(rig.Saves().waiting.size(), 1u);
    EXPECT_EQ(rig.Store().Account().Open().size(), 1u);
    rig.Saves().Commit(false);
    EXPECT_EQ(rig.Store().Account().Open().size(), 1u);
  }
  platform::store::SimulatedStoreAccount stored(account / "account.json");
  stored.Load();
  ASSERT_EQ(stored.Open().size(), 1u);
  StoreRig again({}, account / "account.json");
  again.Saver().SaveData().Receipts = {{stored.Open().at(0).token, "remove_ads", true}};  // the save that was kept
  again.StartStore();
  EXPECT_THAT(again.trace, ElementsAre("init ok"));  // no second grant, no ProductPurchased
  again.Saves().Commit(true);
  EXPECT_TRUE(again.Store().Account().Open().empty());
  EXPECT_EQ(again.Store().Account().Owned().size(), 1u);
}

// A process that dies at a step of a delivered purchase keeps only what its save file held: a counting
// product is granted exactly once over the two runs, and the purchase is confirmed in the second.
TEST(PurchaseProcessingTest, ADeathAtEachStepGrantsTheProductOnceOverTwoRuns) {
  struct Died {};
  for (const std::string step : {"delivered", "granted", "committed", "confirming"}) {
    SCOPED_TRACE(step);
    engine::testing::TempDir account;
    std::vector<PurchaseReceipt> saved;  // what the save file holds when the process dies
    int savedGrants = 0;
    {
      StoreRig rig({}, account / "account.json");
      rig.StartStore();
      SetPurchaseCheckpointHook([&](std::string_view reached) {
        if (reached == step) throw Died{};
      });
      const bool diesBeforeTheSave = step == "delivered" || step == "granted";
      if (diesBeforeTheSave) {
        SetPurchaseCheckpointHook({});  // the grant in memory dies with the process, its save never made
        rig.Buy("coins_pack");
      } else {
        rig.Buy("coins_pack");
        saved = rig.Saver().SaveData().Receipts;
        savedGrants = rig.counting->grants;
        EXPECT_THROW(rig.Saves().Commit(true), Died);
      }
      SetPurchaseCheckpointHook({});
      EXPECT_EQ(rig.Store().Account().Open().size(), 1u);
    }
    StoreRig next({}, account / "account.json");
    next.Saver().SaveData().Receipts = saved;
    next.StartStore();
    next.Saves().Commit(true);
    EXPECT_EQ(savedGrants + next.counting->grants, 1);
    EXPECT_EQ(next.Saver().SaveData().Receipts.size(), 1u);
    EXPECT_TRUE(next.Store().Account().Open().empty());
  }
}

// A grant that ran is recorded and confirmed even when a handler of ProductPurchased throws; a grant that
// throws is not, and a product the list lacks stays open and logged.
TEST(PurchaseProcessingTest, AThrowingHandlerKeepsTheGrantAndAnUnknownProductStaysOpen) {
  StoreRig rig;
  rig.StartStore();
  rig.throwOnPurchased = true;
  rig.Buy("coins_pack");
  rig.Saves().Commit(true);
  EXPECT_EQ(rig.counting->grants, 1);
  EXPECT_THAT(rig.ReceiptIds(), ElementsAre("coins_pack"));
  EXPECT_TRUE(rig.Store().Account().Open().empty());

  rig.counting->throws = true;
  rig.Buy("coins_pack");
  rig.Saves().Commit(true);
  EXPECT_THAT(rig.ReceiptIds(), ElementsAre("coins_pack"));
  EXPECT_EQ(rig.Store().Account().Open().size(), 1u);

  engine::testing::LogCapture warnings(engine::LogLevel::Warning);
  rig.Buy("unlisted");
  EXPECT_THAT(warnings.Lines(), testing::Contains("[IAP Processor] Couldn't find bought item = unlisted."));
  EXPECT_EQ(rig.Store().Account().Open().size(), 2u);
  EXPECT_TRUE(rig.Saves().waiting.empty());
}

// An older remove-ads id of the list removes the ads and reports the current one; case is ignored.
TEST(PurchaseProcessingTest, ListedRemoveAdsIdsAndCaseVariantsAreMatched) {
  StoreRig rig;
  rig.StartStore();
  platform::store::StoreProduct old{.id = "OLD_REMOVE_ADS", .transactionId = "t-1"};
  EXPECT_TRUE(rig.Container().Resolve<IPurchaseProcessor>()->ProcessInAppPurchase(old, "GooglePlay"));
  EXPECT_TRUE(rig.adDisabler->removed);
  platform::store::StoreProduct upper{.id = "COINS_PACK", .transactionId = "t-2"};
  EXPECT_TRUE(rig.Container().Resolve<IPurchaseProcessor>()->ProcessInAppPurchase(upper, "GooglePlay"));
  EXPECT_THAT(rig.trace, ElementsAre("init ok", "purchased remove_ads", "purchased coins_pack"));
}

// Tokens and order ids reach the log as a short prefix only.
TEST(PurchaseProcessingTest, TokensAndOrderIdsAreLoggedAsAPrefixOnly) {
  StoreRig rig;
  rig.StartStore();
  engine::testing::LogCapture lines(engine::LogLevel::Info);
  rig.Buy("coins_pack");
  const auto& open = rig.Store().Account().Open().at(0);
  for (const std::string& line : lines.Lines()) {
    EXPECT_THAT(line, ::testing::Not(HasSubstr(open.token))) << line;
    EXPECT_THAT(line, ::testing::Not(HasSubstr(open.orderId))) << line;
  }
}

// Paid ad removal stays: the check never turns the ads back on while a receipt holds a grant that removed
// them; without one it follows the store; before initialisation it asks for the connection check.
TEST(OwnershipCheckTest, AdsStayRemovedWhileAReceiptRemovedThem) {
  StoreRig rig;
  std::vector<NoAdsCheck> checks;
  auto checked = rig.Signals().Subscribe<NoAdsCheck>([&](const NoAdsCheck& check) { checks.push_back(check); });
  rig.adDisabler->removed = true;
  rig.RunOwnershipCheck();
  EXPECT_TRUE(rig.adDisabler->removed);
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0].IapManagerInitState, "Uninitialized");

  rig.StartStore();  // the store lists no remove-ads product
  rig.Saver().SaveData().Receipts = {{"t-bundle", "big_bundle", true}};
  rig.RunOwnershipCheck();
  EXPECT_TRUE(rig.adDisabler->removed);
  rig.Saver().SaveData().Receipts.clear();
  rig.RunOwnershipCheck();
  EXPECT_FALSE(rig.adDisabler->removed);

  rig.Buy("remove_ads_discount");
  rig.Saves().Commit(true);
  rig.adDisabler->removed = false;
  rig.RunOwnershipCheck();
  EXPECT_TRUE(rig.adDisabler->removed);
  EXPECT_EQ(checks.back().CountNoAdsReceipts, 1);
  EXPECT_EQ(checks.back().IapManagerInitState, "Initialized");
}

struct DiscountCase {
  std::int32_t before;     // b
  std::int32_t duration;   // d
  std::vector<std::int32_t> discounted;  // the openings 1..15 with the discount
};

class DiscountRuleTest : public ::testing::TestWithParam<DiscountCase> {};

TEST_P(DiscountRuleTest, OpeningsWithTheDiscount) {
  NoAdsOfferConfigs offer;
  offer.ActiveNoAdsDiscountId = "no_ads_discount";
  offer.NoAdsShowCountBeforeDiscount = GetParam().before;
  IapConfigs iap;
  iap.IapBundlesOffersConfig.BundleOfferConfigs.push_back({.BundleId = "no_ads_discount",
                                                           .BundleOfferShowCountDuration = GetParam().duration});
  std::vector<std::int32_t> discounted;
  for (std::int32_t c = 0; c <= 15; ++c) {
    if (IsNoAdsDiscountActive(offer, iap, c)) discounted.push_back(c);
  }
  EXPECT_EQ(discounted, GetParam().discounted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiscountRuleTest,
    ::testing::Values(DiscountCase{3, 2, {4, 5, 9, 10, 14, 15}},  // c <= b is always full price
                      DiscountCase{0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
                      DiscountCase{3, 0, {6, 9, 12, 15}}));

TEST(DiscountRuleTest, WithoutTheDiscountSettingOrWithOneOfAnotherCaseItIsFullPrice) {
  NoAdsOfferConfigs offer;
  offer.ActiveNoAdsDiscountId = "no_ads_discount";
  offer.NoAdsShowCountBeforeDiscount = 0;
  IapConfigs iap;
  EXPECT_FALSE(IsNoAdsDiscountActive(offer, iap, 5));
  iap.IapBundlesOffersConfig.BundleOfferConfigs.push_back({.BundleId = "NO_ADS_DISCOUNT"});
  EXPECT_FALSE(IsNoAdsDiscountActive(offer, iap, 5));
  EXPECT_NE(iap.GetIapBundleOffer("no_ads_discount"), nullptr);  // the lookup ignores case
}

}  // namespace
}  // namespace Game::InAppPurchases
