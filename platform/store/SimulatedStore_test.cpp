/*
 * Drives a simulated store through scripted start-ups and purchases on a test engine and compares
 * what it told its listener, line by line. Start builds a store over the fixture's account file,
 * attaches a fresh listener and runs the engine past initialisation. The tests then buy, let
 * engine time pass and read the listener's lines and the platform confirmations. As the account
 * file belongs to the fixture, a second Start within a test acts as the next launch over the same
 * purchases. The last test reads the packaged settings and catalogue and needs no fixture.
 */
#include "platform/store/SimulatedStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/testing/TempDir.h"
#include "engine/loop/testing/TestEngine.h"

namespace platform::store {
namespace {

using ::testing::ElementsAre;

// Writes down what the store tells, one line each.
class RecordingListener final : public IStoreListener {
 public:
  void OnInitialized() override { heard.push_back("initialized"); }
  void OnInitializeFailed(InitializationFailureReason reason) override {
    heard.push_back("failed " + engine::EnumToName(reason));
  }
  void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override {
    heard.push_back("failed " + engine::EnumToName(reason) + ": " + message);
  }
  void OnServiceDisconnected() override { heard.push_back("disconnected"); }
  void OnPurchaseCompleted(const StoreProduct& product) override {
    // The suffix tells a restored record from an ordinary delivery, so a plain "completed
    // remove_ads" also proves that restored was false.
    heard.push_back("completed " + product.id + (product.restored ? " restored" : ""));
    // The whole product is kept because the tests compare its transaction id and hand it back to
    // ConfirmPendingPurchase.
    delivered.push_back(product);
  }
  void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override {
    heard.push_back("purchase failed " + product.id + " " + engine::EnumToName(reason));
  }
  std::vector<std::string> heard;
  std::vector<StoreProduct> delivered;
};

// The values follow the field order of CatalogProduct: id, consumable, store id, dollar price. One
// product is consumable and one is not, so that ownership can be checked against both kinds.
ProductCatalog TwoProducts() {
  return {{{"remove_ads", false, "store.remove_ads", 4.99}, {"coins", true, "store.coins", 0.99}}};
}

class SimulatedStoreTest : public ::testing::Test {
 protected:
  // The settings come by value, and the two delays set here replace whatever the test chose. The
  // 0.7 s run outlasts the 0.5 s initialisation delay, so the first attempt has ended on return.
  // The listener is replaced and starts with nothing heard, while confirmations_ keeps growing
  // over several calls.
  std::shared_ptr<SimulatedStore> Start(SimulatedStoreSettings settings) {
    settings.initializationDelaySeconds = 0.5;
    settings.purchaseDelaySeconds = 0.1;
    auto store = std::make_shared<SimulatedStore>(TwoProducts(), settings, folder_ / "account.json");
    store->SetConfirmationHandler([this](const std::optional<PurchaseConfirmation>& confirmation) {
      confirmations_.push_back(confirmation);
    });
    listener_ = std::make_unique<RecordingListener>();
    store->Initialize(*listener_);
    engine_.Seconds(0.7);
    return store;
  }

  // Declared first and therefore destroyed last, after the folder, the listener and the
  // confirmations.
  engine::testing::TestEngine engine_{0.05};
  engine::testing::TempDir folder_;
  std::unique_ptr<RecordingListener> listener_;
  std::vector<std::optional<PurchaseConfirmation>> confirmations_;
};

TEST_F(SimulatedStoreTest, InitialisationAttemptsEndAsScriptedAndTheLastOutcomeRepeats) {
  SimulatedStoreSettings settings;
  settings.initializationOutcomes = {
      {InitializationOutcomeKind::Failure, InitializationFailureReason::NoProductsAvailable, "no network"},
      {InitializationOutcomeKind::Failure, InitializationFailureReason::AppNotKnown, std::nullopt},
      {InitializationOutcomeKind::Disconnect, InitializationFailureReason::PurchasingUnavailable, std::nullopt},
      {InitializationOutcomeKind::Success, InitializationFailureReason::PurchasingUnavailable, std::nullopt}};
  auto store = Start(settings);
  // Start made the first attempt, so these four make five against a script of four outcomes: the
  // fifth finds the script used up and must succeed like the fourth.
  for (int attempt = 0; attempt < 4; ++attempt) {
    store->Initialize(*listener_);
    engine_.Seconds(0.7);
  }
  EXPECT_THAT(listener_->heard, ElementsAre("failed NoProductsAvailable: no network", "failed AppNotKnown",
                                            "disconnected", "initialized", "initialized"));
  ASSERT_NE(store->WithId("remove_ads"), nullptr);
  // With no local price set, the text comes from the catalogue's 4.99 dollars.
  EXPECT_EQ(store->WithId("remove_ads")->metadata.localizedPriceString, "$4.99");
}

TEST_F(SimulatedStoreTest, ABoughtNonConsumableStaysOpenUntilConfirmedThenIsRestoredAfterAReinstall) {
  SimulatedStoreSettings settings;
  settings.localPrices["remove_ads"] = {"Remove ads", "4,99 €", 4.99, "EUR"};
  auto store = Start(settings);
  EXPECT_EQ(store->WithId("remove_ads")->metadata.localizedPriceString, "4,99 €");
  store->InitiatePurchase("remove_ads", "");
  // 0.3 s outlasts the 0.1 s purchase delay set in Start.
  engine_.Seconds(0.3);
  ASSERT_THAT(listener_->heard, ElementsAre("initialized", "completed remove_ads"));
  ASSERT_EQ(confirmations_.size(), 1u);
  ASSERT_TRUE(confirmations_[0] && confirmations_[0]->purchase);
  EXPECT_TRUE(confirmations_[0]->success);
  EXPECT_EQ(confirmations_[0]->purchase->storeSpecificProductId, "store.remove_ads");
  // Token and transaction id are the same value, which ties the two reports of one purchase
  // together.
  EXPECT_EQ(confirmations_[0]->token, listener_->delivered[0].transactionId);

  // Not confirmed: the next start delivers it again.
  store = Start({});
  // An unconfirmed purchase comes back as an ordinary delivery, without the restored suffix.
  EXPECT_THAT(listener_->heard, ElementsAre("initialized", "completed remove_ads"));
  store->ConfirmPendingPurchase(listener_->delivered[0]);
  EXPECT_TRUE(store->Account().Open().empty());

  // A new store over the same account file (a reinstall) lists the product as owned and restored.
  store = Start({});
  // Once confirmed, the purchase is no longer delivered at the start; ownership shows in the
  // receipt instead.
  EXPECT_THAT(listener_->heard, ElementsAre("initialized"));
  EXPECT_TRUE(store->WithId("remove_ads")->hasReceipt);
  EXPECT_TRUE(store->WithId("remove_ads")->restored);
  EXPECT_FALSE(store->WithId("coins")->hasReceipt);
}

TEST_F(SimulatedStoreTest, FailedPurchasesTellTheirReason) {
  SimulatedStoreSettings settings;
  settings.purchaseOutcomes = {{.kind = PurchaseOutcomeKind::UserCancelled},
                               {.kind = PurchaseOutcomeKind::PaymentDeclined},
                               {.kind = PurchaseOutcomeKind::ProductUnavailable},
                               {.kind = PurchaseOutcomeKind::DuplicateTransaction, .refetchSucceeds = false},
                               {.kind = PurchaseOutcomeKind::ConfirmationWithoutPurchase}};
  auto store = Start(settings);
  // Each 0.2 s step outlasts the 0.1 s purchase delay, so one purchase ends before the next takes
  // the following outcome.
  for (int i = 0; i < 5; ++i) {
    store->InitiatePurchase("coins", "");
    engine_.Seconds(0.2);
  }
  EXPECT_THAT(listener_->heard,
              ElementsAre("initialized", "purchase failed coins UserCancelled", "purchase failed coins PaymentDeclined",
                          "purchase failed coins ProductUnavailable", "purchase failed coins DuplicateTransaction"));
  // The four failures left no confirmation. The fifth outcome reaches the confirmation handler
  // alone, as a success without a purchase, and adds no line to the listener.
  ASSERT_EQ(confirmations_.size(), 1u);
  EXPECT_TRUE(confirmations_[0]->success);
  EXPECT_FALSE(confirmations_[0]->purchase);

  std::vector<std::string> fetches;
  store->FetchProduct("coins", [&] { fetches.push_back("ok"); }, [&](const std::string& why) { fetches.push_back(why); });
  store->FetchProduct("coins", [&] { fetches.push_back("ok"); }, [&](const std::string& why) { fetches.push_back(why); });
  engine_.Frame();
  EXPECT_THAT(fetches, ElementsAre("ProductsUnavailable", "ok"));  // only the duplicate's re-fetch fails
}

TEST_F(SimulatedStoreTest, APendingPaymentResolvesLaterOrAtTheNextStart) {
  SimulatedStoreSettings settings;
  settings.purchaseOutcomes = {{.kind = PurchaseOutcomeKind::Pending, .resolveAfterSeconds = 1.0},
                               {.kind = PurchaseOutcomeKind::Pending, .approved = false, .resolveAfterSeconds = 1.0},
                               {.kind = PurchaseOutcomeKind::Pending}};
  auto store = Start(settings);
  store->InitiatePurchase("coins", "");
  store->InitiatePurchase("coins", "");
  store->InitiatePurchase("remove_ads", "");
  engine_.Seconds(0.5);
  EXPECT_THAT(listener_->heard, ElementsAre("initialized"));
  // This makes 1.5 s in all, past the 1.0 s wait of the first two payments: the approved one
  // completes and the other is declined. The third was given no wait and stays open.
  engine_.Seconds(1.0);
  EXPECT_THAT(listener_->heard,
              ElementsAre("initialized", "completed coins", "purchase failed coins PaymentDeclined"));

  // The new start delivers coins again because it was not confirmed, and completes the open
  // remove_ads payment. The declined purchase does not come back.
  store = Start({});
  EXPECT_THAT(listener_->heard, ElementsAre("initialized", "completed coins", "completed remove_ads"));
}

TEST_F(SimulatedStoreTest, WithoutAScriptedOutcomeTheDialogModeDecides) {
  auto store = Start({});
  store->SetDialogMode(StoreDialogPlaceholder::DeveloperMode);
  store->InitiatePurchase("coins", "");
  engine_.Frame();
  EXPECT_THAT(listener_->heard, ElementsAre("initialized"));  // waits for the player's choice
  // In mode 0 the purchase completes without a choice, even though the coins purchase is still
  // unanswered.
  store->SetDialogMode(0);
  store->InitiatePurchase("remove_ads", "");
  engine_.Seconds(0.2);
  EXPECT_THAT(listener_->heard, ElementsAre("initialized", "completed remove_ads"));
}

TEST(SimulatedStoreSettingsTest, PackagedSettingsAndCatalogueParse) {
  const engine::ResourceStore resources(engine::ResourceStore::PackagedRoot());
  const auto settings = SimulatedStoreSettings::Load(resources);
  EXPECT_GT(settings.initializationDelaySeconds, 0.0);
  const auto catalog = ProductCatalog::Load(resources);
  ASSERT_NE(catalog.Find("com.mordane.noads"), nullptr);
  ASSERT_NE(catalog.Find("no_ads_discount"), nullptr);
  EXPECT_EQ(settings.localPrices.at("com.mordane.noads").priceText, "4,99 €");
  // An unknown result name must be refused while parsing instead of falling back to some outcome.
  // The cast discards the parsed value, since the throw is all that counts.
  EXPECT_THROW((void)nlohmann::json::parse(R"({"purchaseOutcomes": [{"result": "Stolen"}]})")
                   .get<SimulatedStoreSettings>(),
               std::invalid_argument);
}

}  // namespace
}  // namespace platform::store
