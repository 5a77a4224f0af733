/*
 * Checks the saver's start, its bundle lookup and its ladder rules against detached save services.
 * A fixture gives each test a fresh signal bus and saver and counts the initialisation signals.
 * State comes in through PrepareInitial or directly through Deserialize, and is read back through
 * the saver's queries.
 */
#include "game/InAppPurchases/Saves/InAppPurchasesSaver.h"

#include <gtest/gtest.h>

#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/InAppPurchases/IapSignals.h"

namespace Game::InAppPurchases {
namespace {

class InAppPurchasesSaverTest : public ::testing::Test {
 protected:
  InAppPurchasesSaverTest() {
    signals_->DeclareSignal<IapSaverInitialized>();
    initialized_ = signals_->Subscribe<IapSaverInitialized>([this] { ++initializations_; });
  }
  // The bus is declared before the saver because members are initialised in this order and the
  // saver's constructor takes it.
  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
  InAppPurchasesSaver saver_{Corvath::Saves::testing::DetachedServices(
                                 std::make_shared<Corvath::Saves::testing::CountingScheduler>()),
                             signals_};
  engine::Subscription initialized_;
  int initializations_ = 0;
};

TEST_F(InAppPurchasesSaverTest, ANewGameStartsEmptyAndStillTellsItIsInitialised) {
  saver_.PrepareInitial();
  EXPECT_TRUE(saver_.IsInitialized());
  EXPECT_TRUE(saver_.SaveData().BundlesSaves.empty());
  EXPECT_FALSE(saver_.SaveData().ProposalsLaddersSave);
  // Deserialize is what sets the flag and fires the signal, so a count of one shows that a new
  // game passes through it exactly once.
  EXPECT_EQ(initializations_, 1);
}

TEST_F(InAppPurchasesSaverTest, BundleEntriesAreFoundIgnoringCaseOrAppended) {
  saver_.PrepareInitial();
  saver_.GetBundleSave("Starter").BundleStartCount = 2;
  // The count of 2 written under the other casing shows that both calls reach the same entry; the
  // size check then rules out a second one.
  EXPECT_EQ(saver_.GetBundleSave("STARTER").BundleStartCount, 2);
  EXPECT_EQ(saver_.SaveData().BundlesSaves.size(), 1u);
}

TEST_F(InAppPurchasesSaverTest, LadderProposalsUnlockAfterTheOneBeforeThem) {
  // Only p2 is given, without p1 before it, so one list covers each way to be unlocked and, with
  // p4, the locked case.
  ProposalsLadderSave ladder{.ProposalsLadderId = "ladder",
                             .LadderProposals = {{"p1", 0, false}, {"p2", 0, true}, {"p3", 0, false}, {"p4", 0, false}},
                             .LastActivationDateTime = ""};
  PurchasesSaveModel save;
  save.ProposalsLaddersSave = ProposalsLaddersSave{{ladder}};
  saver_.Deserialize(save, {});
  EXPECT_TRUE(saver_.IsLadderProposalUnlocked("p1"));
  EXPECT_TRUE(saver_.IsLadderProposalUnlocked("p2"));
  EXPECT_TRUE(saver_.IsLadderProposalUnlocked("p3"));
  EXPECT_FALSE(saver_.IsLadderProposalUnlocked("p4"));
  EXPECT_TRUE(saver_.IsLadderProposalCompleted("P2"));
  EXPECT_FALSE(ladder.GetActivationDateTime());
  EXPECT_FALSE(ladder.IsProposalsLadderCompleted());
  EXPECT_TRUE(ProposalsLadderSave{}.IsProposalsLadderCompleted());
}

}  // namespace
}  // namespace Game::InAppPurchases
