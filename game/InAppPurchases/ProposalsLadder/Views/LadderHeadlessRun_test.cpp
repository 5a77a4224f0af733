// The offer ladder played through the game's executable, at both phone sizes: a player without ads (the
// remove-ads product owned at the simulated store) and the network date from a local server starts a level;
// the ladder opens by itself, and every proposal but the last is collected through its own way of paying,
// the store one through the progress window and the store's dialog. The game is killed right after the
// store's delivery; run again, it shows that proposal collected and has paid its rewards once.
// MORDANE_LADDER_SHOTS names a folder for the runs' screenshots.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>

#include "engine/io/testing/TempDir.h"
#include "engine/resources/ResourceStore.h"
#include "framework/Shared/Wallet/WalletSave.h"
#include "game/InAppPurchases/Saves/PurchasesSaveModel.h"
#include "game/Shared/testing/GameRun.h"
#include "platform/http/testing/DateHeaderServer.h"

namespace Game::InAppPurchases {
namespace {

using ::testing::HasSubstr;

struct LadderScreen {
  int width;
  int height;
};

// Reads the file from the packaged resources and not from the overlay, so each test edits the
// shipped config. The path goes without its .json extension, unlike the overlay files written in
// SetUp.
std::string LadderPackaged(const std::string& path) {
  return engine::ResourceStore(engine::ResourceStore::PackagedRoot()).LoadText(path);
}

// Replaces the first occurrence only. A text that is not found comes back unchanged and without an
// error, so the searched pieces in SetUp must match the packaged files exactly, spaces included.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

class LadderHeadlessRun : public ::testing::TestWithParam<LadderScreen> {
 protected:
  // Everything here must be on disk before the first run. The overlay and the store account are
  // then shared by both runs of the game.
  void SetUp() override {
    const auto overlay = dir_.Path() / "overlay";
    Game::testing::WriteFile(overlay / "Settings/GlobalDateTimeSettings.json", date_.Settings());
    // With both tutorials off, the script's taps at fixed times meet the plain screens.
    Game::testing::WriteFile(overlay / "Configs/tutorials_config.json",
                             Replaced(LadderPackaged("Configs/tutorials_config"),
                                      R"("isGameStartTutorialEnabled": true, "isHomePageTutorialEnabled": true)",
                                      R"("isGameStartTutorialEnabled": false, "isHomePageTutorialEnabled": false)"));
    // The data folder starts with no levels played, so MinLevels goes from 3 down to 1 to let the
    // ladder open in this short run.
    Game::testing::WriteFile(
        overlay / "Configs/proposals_ladders.json",
        Replaced(LadderPackaged("Configs/proposals_ladders"), R"("MinLevels": 3)", R"("MinLevels": 1)"));
    // Ads removed by an earlier purchase: the ladder needs no bundle history then.
    Game::testing::WriteFile(Data() / "store-account.json",
                             R"({"owned": [{"productId": "com.mordane.noads", "transactionId": "sim-1",)"
                             R"( "orderId": "order-1", "token": "token-1"}], "open": [], "pending": [],)"
                             R"( "nextTransaction": 2})");
  }
  std::filesystem::path Data() const { return dir_.Path() / "data"; }
  std::filesystem::path Overlay() const { return dir_.Path() / "overlay"; }
  // The width leads the file name, as in 720_01_opened.png, so the two screen sizes can share one
  // folder. Without the environment variable the shots go to the test's temporary folder.
  std::string Shot(const std::string& name) const {
    const char* folder = std::getenv("MORDANE_LADDER_SHOTS");
    const std::filesystem::path base = folder != nullptr ? std::filesystem::path(folder) : dir_.Path();
    return (base / (std::to_string(GetParam().width) + "_" + name + ".png")).string();
  }
  // A tap at a point of the 1080 x 1920 design, on this screen.
  std::string Tap(double time, int x, int y) const {
    // One scale serves both axes because both tested screens keep the design's 9:16 shape. On the
    // 720 wide screen the scale is 2/3, so a tap at 540, 917 lands on 360, 611. A screen of
    // another shape would need its own scale for y.
    const double scale = GetParam().width / 1080.0;
    return std::to_string(time) + " tap " + std::to_string(std::lround(x * scale)) + " " +
           std::to_string(std::lround(y * scale)) + "\n";
  }
  std::string Arguments(const std::filesystem::path& script) const {
    return "--fixed-fps 30 --screen " + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) +
           " --script '" + script.string() + "'";
  }
  // The first run, killed once the store's delivery has been taken: the script then only waits.
  std::string PlayUntilKilledAfterTheDelivery() {
    const auto script = dir_.Path() / "play.txt";
    Game::testing::WriteFile(script, PlayScript());
    const auto log = dir_.Path() / "play.log";
    // The shell starts the game in the background and looks through its log every 0.2 seconds, at
    // most 600 times, which is about two minutes. It stops early when the line appears or the
    // process is gone. The two variables are unset so that the caller's environment can't compete
    // with the folders given as arguments.
    const std::string command =
        "env -u MORDANE_DATA_DIR -u MORDANE_RESOURCES_OVERLAY '" + std::string(MORDANE_EXECUTABLE) + "' --headless " +
        Arguments(script) + " --data-dir '" + Data().string() + "' --resources-overlay '" + Overlay().string() +
        "' > '" + log.string() + "' 2>&1 & game=$!; for i in $(seq 1 600); do grep -q 'SetBought ladder_tier_1' '" +
        log.string() + "' && break; kill -0 $game 2>/dev/null || break; sleep 0.2; done; sleep 1; kill -9 $game";
    // The status is that of the last kill, so zero means that the game was still running when it
    // was killed. A game that ended by itself earlier fails here.
    EXPECT_EQ(std::system(command.c_str()), 0);
    return Game::testing::ReadFile(log);
  }
  std::string PlayScript() const {
    // Each line of the script is a time in seconds and a command. The wait-for lines hold it until
    // a log line or a window appears, with their own limit in seconds, and so absorb loading of
    // uncertain length between the timed taps.
    std::string s = "0 wait-for 60 log AppOpeningDone\n";
    s += Tap(3, 540, 917);  // the shapes mode
    s += "3.1 wait-for 30 ui ProposalsLadderWindow\n5 screenshot " + Shot("01_opened") + "\n";
    s += Tap(6, 805, 535) + "6.1 wait-for 10 ui LadderProposalRewardsWindow\n7.5 screenshot " + Shot("02_rewards") +
         "\n";
    s += Tap(8, 540, 1210) + "10 screenshot " + Shot("03_next_unlocked") + "\n";
    // Three rewarded ads, each closing by itself.
    s += Tap(11, 805, 535) + "12 screenshot " + Shot("04_ad") + "\n20.5 screenshot " + Shot("05_one_of_three") + "\n";
    // Only the third ad completes the payment, so the rewards window is awaited after the tap at
    // 31 and not after those at 11 and 21.
    s += Tap(21, 805, 535) + Tap(31, 805, 535) + "40 wait-for 10 ui LadderProposalRewardsWindow\n" +
         Tap(41.5, 540, 1210);
    s += Tap(44, 805, 535) + "44.1 wait-for 10 ui LadderProposalRewardsWindow\n" + Tap(45.5, 540, 1210);
    s += "47.5 screenshot " + Shot("06_coins") + "\n" + Tap(48, 805, 705);
    s += "48.1 wait-for 10 ui LadderProposalRewardsWindow\n" + Tap(49.5, 540, 1210);
    s += "51.5 screenshot " + Shot("07_store") + "\n" + Tap(52, 805, 1135);
    s += "52.1 wait-for 10 ui PurchaseProgressWindow\n52.4 screenshot " + Shot("08_progress") + "\n";
    // The purchase needs two confirmations on screen: the progress window comes first, then the
    // store's dialog, whose Buy button must exist before the tap at 54.
    s += "53 wait-for 10 ui StoreDialog/Sheet/Buy\n53.5 screenshot " + Shot("09_store_dialog") + "\n" +
         Tap(54, 540, 1450);
    s += "54.1 wait-for 10 log SetBought ladder_tier_1\n54.3 screenshot " + Shot("10_store_rewards") + "\n";
    // This wait keeps the game alive after the delivery, so that its end comes from the shell's
    // kill and not from the end of the script.
    s += "56 wait-for 600 log the test kills the game here\n";
    return s;
  }
  // The second run uses the same data folder, so it starts from whatever the killed game had
  // saved. It opens the ladder from the home button, closes it and enters a level again. The quit
  // comes only at 11, seconds after the level's tap, so that an unwanted opening by itself would
  // still reach the log.
  std::string RunAgain() {
    const auto script = dir_.Path() / "again.txt";
    std::string s = "0 wait-for 60 log AppOpeningDone\n2 screenshot " + Shot("11_home_button") + "\n";
    s += Tap(3, 951, 432) + "3.1 wait-for 10 ui ProposalsLadderWindow\n5 screenshot " + Shot("12_reopened") + "\n";
    s += Tap(6, 995, 225) + Tap(8, 540, 917) + "10 screenshot " + Shot("13_in_level_button") + "\n11 quit\n";
    Game::testing::WriteFile(script, s);
    return Game::testing::RunGameWith(Data(), Overlay(), Arguments(script));
  }
  // Gives -1 when no wallet is stored and 0 when the wallet has no Coin account, so a lost save
  // can't pass for an empty purse. The stored amount is rounded to whole coins.
  std::int64_t Coins() const {
    const auto wallet = Game::testing::StoredRecord<Corvath::Wallet::WalletSave>(Data());
    if (!wallet) return -1;
    for (const auto& account : wallet->accounts) {
      if (account.currency == "Coin") return std::llround(account.amount);
    }
    return 0;
  }

  engine::testing::TempDir dir_;
  platform::testing::DateHeaderServer date_;
};

// The saves are read between the two runs, while no game is running. What the first run left is
// checked first, then the second run must neither lose the store proposal nor pay for it again.
TEST_P(LadderHeadlessRun, EachWayOfPayingCollectsAndAStoreDeliveryIsCollectedOnceAcrossAKill) {
  const std::string played = PlayUntilKilledAfterTheDelivery();
  ASSERT_THAT(played, HasSubstr("SetBought ladder_tier_1")) << played;
  EXPECT_THAT(played, HasSubstr("ProposalsLadderWindow creating."));
  const auto purchases = Game::testing::StoredRecord<PurchasesSaveModel>(Data());
  ASSERT_TRUE(purchases && purchases->ProposalsLaddersSave);
  const ProposalsLadderSave& ladder = purchases->ProposalsLaddersSave->ProposalsLadders.front();
  std::vector<bool> given;
  for (const auto& proposal : ladder.LadderProposals) given.push_back(proposal.IsGivenToPlayer);
  // Five of the six proposals are collected: the script never touches the last one.
  EXPECT_THAT(given, ::testing::ElementsAre(true, true, true, true, true, false));
  EXPECT_EQ(ladder.GetProposalSaveData("ladder_rewarded_1")->PaymentAmount, 3);
  EXPECT_TRUE(ladder.IsWindowShown);
  // Taken after the kill and before the restart, so the comparison at the end shows whether the
  // second run paid anything.
  const std::int64_t coins = Coins();

  const std::string again = RunAgain();
  // Counts the openings in the second log. The search goes on one character past each hit, so the
  // same line isn't counted twice.
  std::size_t openings = 0;
  for (std::size_t at = again.find("ProposalsLadderWindow creating."); at != std::string::npos;
       at = again.find("ProposalsLadderWindow creating.", at + 1)) {
    ++openings;
  }
  EXPECT_EQ(openings, 1u) << "from the home button, and not by itself at the level start" << again;
  const auto after = Game::testing::StoredRecord<PurchasesSaveModel>(Data());
  ASSERT_TRUE(after && after->ProposalsLaddersSave);
  EXPECT_TRUE(after->ProposalsLaddersSave->ProposalsLadders.front().IsLadderProposalCompleted("ladder_iap_1"));
  // One receipt for the product shows that the restart did not record the delivered purchase a
  // second time.
  EXPECT_EQ(std::count_if(after->Receipts.begin(), after->Receipts.end(),
                          [](const PurchaseReceipt& r) { return r.ProductId == "ladder_tier_1"; }),
            1);
  EXPECT_EQ(Coins(), coins) << "the store tier's 1000 coins are paid once";
}

INSTANTIATE_TEST_SUITE_P(Screens, LadderHeadlessRun,
                         ::testing::Values(LadderScreen{1080, 1920}, LadderScreen{720, 1280}), [](const auto& info) {
                           // GoogleTest takes letters, digits and underscores in these names, so
                           // an x joins the two sizes, as in 720x1280.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace Game::InAppPurchases
