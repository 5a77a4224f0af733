/*
 * Checks the wallet's balances, signals, save requests and loading through its public methods. The
 * fixture records every completed transaction and counts save requests in place of writing files,
 * so tests can assert both what was announced and what was scheduled. Most tests first call
 * PrepareInitial, which gives 100 coins and turns saving on. The last test uses a real save system
 * on a temporary folder to carry a balance across two runs.
 */
#include "framework/Shared/Wallet/Wallet.h"

#include <gtest/gtest.h>

#include "engine/io/testing/TempDir.h"
#include "framework/Shared/Wallet/Backpack.h"
#include "framework/Shared/Wallet/testing/TestWallet.h"
#include "framework/saves/testing/TestSaveSystem.h"

namespace Corvath::Wallet {
namespace {

using Currencies::Amount;
using Currencies::Money;
using testing::TestCoin;
using testing::TestGem;
using testing::CountingScheduler;
using testing::WalletParts;

class WalletTest : public ::testing::Test {
 protected:
  WalletTest() {
    wallet_ = parts_.Make(testing::DetachedServices(scheduler_));
    wallet_->Initialize();
    // The handler captures this and writes to fired_. The subscription is declared after fired_,
    // so it is destroyed first and no signal can reach a vector that is gone.
    subscription_ = parts_.signals->Subscribe<TransactionCompleted>([this](const TransactionCompleted& signal) {
      fired_.push_back(signal);
    });
  }
  Money Coins(double amount) const { return parts_.money->Create<TestCoin>(amount); }

  WalletParts parts_;
  std::shared_ptr<CountingScheduler> scheduler_ = std::make_shared<CountingScheduler>();
  std::shared_ptr<Wallet> wallet_;
  std::vector<TransactionCompleted> fired_;
  engine::Subscription subscription_;
};

// Defaults take the same path as a loaded record, which is why the save logic switches to
// AlwaysSave and no transaction is announced. The exact JSON text guards the stored format: field
// names, their order and the written fractions.
TEST_F(WalletTest, FirstRunStartsFromTheConfiguredDefaults) {
  EXPECT_EQ(wallet_->SaveLogic(), WalletSaveLogic::DoNotSave);
  wallet_->PrepareInitial();
  EXPECT_EQ(wallet_->GetAmountOf(TestCoin::Instance()), Amount(100));
  EXPECT_EQ(wallet_->GetAccount(TestCoin::Instance())->Spent(), Amount(0));
  EXPECT_EQ(wallet_->SaveLogic(), WalletSaveLogic::AlwaysSave);
  EXPECT_EQ(Saves::Json(wallet_->Serialize()).dump(), R"({"accounts":[{"currency":"Coin","amount":100.0,"spent":0.0}]})");
  EXPECT_TRUE(fired_.empty());
}

TEST_F(WalletTest, AddsAndSpendsAnnounceTheirTransactionsAndSchedulesSaves) {
  wallet_->PrepareInitial();
  ASSERT_TRUE(wallet_->TrySpend(Coins(30), "Shop, Sort:3"));
  ASSERT_TRUE(wallet_->TrySpend(Coins(20), "NotEnoughCoins_7"));
  wallet_->Add(Coins(10), "Sort_Completed_12");
  wallet_->Add(Coins(0.5), "IapPurchase");

  ASSERT_EQ(fired_.size(), 4u);
  const struct {
    const char* info;
    // Follows the balance from 100: 70 after spending 30, 50 after 20 more, 60 after receiving 10
    // and 60.5 after the last half coin. Spends carry a negative amount, yet totalSpent grows by
    // the positive one, 30 and then 50, and receipts leave it alone.
    TransactionType type;
    double amount, value, totalSpent;
  } expected[] = {{"Shop, Sort:3", TransactionType::Spend, -30, 70, 30},
                  {"NotEnoughCoins_7", TransactionType::Spend, -20, 50, 50},
                  {"Sort_Completed_12", TransactionType::Received, 10, 60, 50},
                  {"IapPurchase", TransactionType::Received, 0.5, 60.5, 50}};
  for (std::size_t i = 0; i < fired_.size(); ++i) {
    EXPECT_EQ(fired_[i].Type, &TestCoin::Instance());
    EXPECT_EQ(fired_[i].Transaction.Info, expected[i].info);
    EXPECT_EQ(fired_[i].Transaction.Type, expected[i].type);
    EXPECT_EQ(fired_[i].Transaction.Amount, Amount(expected[i].amount));
    EXPECT_EQ(fired_[i].Value, Amount(expected[i].value));
    EXPECT_EQ(fired_[i].TotalSpent, Amount(expected[i].totalSpent));
  }
  // One request for each of the four changes, since the save logic is AlwaysSave here.
  EXPECT_EQ(scheduler_->requests, 4);
}

TEST_F(WalletTest, ASpendBeyondTheBalanceIsRefusedAndChangesNothing) {
  wallet_->PrepareInitial();
  EXPECT_FALSE(wallet_->TrySpend(Coins(100.5), "Shop, Sort:1"));
  EXPECT_EQ(wallet_->GetAmountOf(TestCoin::Instance()), Amount(100));
  EXPECT_TRUE(wallet_->TrySpend(Coins(100), "Shop, Sort:1"));  // exactly the balance
  EXPECT_EQ(wallet_->GetAmountOf(TestCoin::Instance()), Amount(0));

  const Money gems = parts_.money->Create<TestGem>(1);
  // A price of 0 is covered even without an account, and the next line shows that asking did not
  // create one.
  EXPECT_TRUE(wallet_->CanSpend(parts_.money->Create<TestGem>(0)));
  EXPECT_EQ(wallet_->GetAccount(TestGem::Instance()), nullptr);
  EXPECT_FALSE(wallet_->TrySpend(gems, "x"));
  ASSERT_NE(wallet_->GetAccount(TestGem::Instance()), nullptr);  // the refused spend leaves an empty account
  // Only the spend of exactly 100 coins succeeded; both refusals announced nothing and requested
  // no save.
  EXPECT_EQ(fired_.size(), 1u);
  EXPECT_EQ(scheduler_->requests, 1);
}

TEST_F(WalletTest, SaveRulesFollowTheSaveLogic) {
  wallet_->Add(Coins(5), "early");  // before any record: not saved, and replaced by the record
  EXPECT_EQ(scheduler_->requests, 0);
  wallet_->PrepareInitial();
  EXPECT_EQ(wallet_->GetAmountOf(TestCoin::Instance()), Amount(100));
  // Has to come after PrepareInitial, because applying a record resets the logic to AlwaysSave.
  wallet_->SetSaveLogic(WalletSaveLogic::SaveOnlyAfterSpent);
  wallet_->Add(Coins(5), "a");
  EXPECT_EQ(scheduler_->requests, 0);
  wallet_->TrySpend(Coins(5), "b");
  EXPECT_EQ(scheduler_->requests, 1);
}

TEST_F(WalletTest, LoadingKeepsTheLastEntryOfACurrencyAndStopsAtAnUnknownOne) {
  WalletSave save;
  // Coin appears twice: the later 7 replaces the 1 but keeps the first slot, so Coin still
  // serializes ahead of Gem.
  save.accounts = {{"Coin", 1, 0}, {"Gem", 4, 2}, {"Coin", 7, 3}};
  wallet_->Deserialize(save, {});
  EXPECT_EQ(wallet_->GetAmountOf(TestCoin::Instance()), Amount(7));
  EXPECT_EQ(wallet_->GetAccount(TestCoin::Instance())->Spent(), Amount(3));
  EXPECT_EQ(Saves::Json(wallet_->Serialize())["accounts"][0]["currency"], "Coin");

  // Gem is stored before "Star" throws, and the Coin entry behind it is never reached. The coins
  // of the earlier load are gone as well, since loading clears the list first, hence the null
  // account.
  save.accounts = {{"Gem", 4, 2}, {"Star", 1, 0}, {"Coin", 7, 3}};
  EXPECT_THROW(wallet_->Deserialize(save, {}), Currencies::CurrencyNotFoundError);
  EXPECT_EQ(wallet_->GetAmountOf(TestGem::Instance()), Amount(4));
  EXPECT_EQ(wallet_->GetAccount(TestCoin::Instance()), nullptr);
}

// The listener is given what the backpack holds after each change: 3 once added, 2 after spending
// 1 and 0 once emptied. The refused spend of 4 reports nothing. The 2 coins left raise the wallet
// from 100 to 102, under the backpack's own reason text.
TEST_F(WalletTest, BackpackEmptiesIntoTheWallet) {
  wallet_->PrepareInitial();
  Backpack backpack(wallet_);
  std::vector<double> updates;
  backpack.AddOnUpdate([&](const Money& money) { updates.push_back(money.GetAmount().Value()); });
  backpack.Add(Coins(3));
  EXPECT_FALSE(backpack.TrySpend(Coins(4)));
  EXPECT_TRUE(backpack.TrySpend(Coins(1)));
  backpack.Refresh(true);
  EXPECT_EQ(wallet_->GetAmountOf(TestCoin::Instance()), Amount(102));
  EXPECT_EQ(fired_.back().Transaction.Info, Backpack::Info);
  EXPECT_EQ(updates, (std::vector<double>{3, 2, 0}));
  EXPECT_TRUE(backpack.GetContent().empty());
}

TEST(WalletRestartTest, TheRecordIsRestoredAcrossARestart) {
  engine::testing::TempDir folder;
  // Both runs share these parts, but each makes its own wallet, so the balance can only travel
  // through the folder.
  WalletParts parts;
  {
    // The inner scope ends this save system and its wallet before the second run opens the same
    // folder.
    Saves::testing::TestSaveSystem run(folder.Path());
    auto wallet = parts.Make(run.Resolve<Saves::SaveableServices>());
    wallet->Initialize();
    run.StartUp();
    ASSERT_EQ(wallet->GetAmountOf(TestCoin::Instance()), Amount(100));
    ASSERT_TRUE(wallet->TrySpend(parts.money->Create<TestCoin>(40), "Challenge_3"));
    // Writes the record now instead of waiting for the save scheduled by the spend.
    run.SaveNow();
  }
  Saves::testing::TestSaveSystem run(folder.Path());
  auto wallet = parts.Make(run.Resolve<Saves::SaveableServices>());
  wallet->Initialize();
  run.StartUp();
  // 60 instead of 100 shows that the record was read and the first-run defaults were not applied
  // again.
  EXPECT_EQ(wallet->GetAmountOf(TestCoin::Instance()), Amount(60));
  EXPECT_EQ(wallet->GetAccount(TestCoin::Instance())->Spent(), Amount(40));
}

}  // namespace
}  // namespace Corvath::Wallet
