// Kills the game (SIGKILL) at random moments of its start-up, of play, of a win and of the level-end window,
// over and over on one data folder, and reads the save after each kill with the game's own reader: no level
// number, coin amount or rank may go back, no record may vanish, a win's rewards may not be there without
// its next level, and every kill must be followed by a start that goes on to play.
//
// The runs are headless and scripted. Play is the real program (the sort mode, or the shapes mode once the
// start tutorial is behind the player); the win and the level-end window are the test-mode build, whose
// stand-in level wins on a key and runs the game's own level flow and saves. Each kill comes after a random
// delay from the log line that opens its phase; the delays are drawn from a seeded generator.
//
// MORDANE_SOAK_KILLS (default 30), MORDANE_SOAK_LANES (data folders played side by side, default 4) and
// MORDANE_SOAK_SEED (default fixed) set a run; scripts/soak.sh runs a long one.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/testing/SavedProgress.h"
#include "engine/core/Log.h"
#include "engine/io/testing/TempDir.h"
#include "ads/Advertiser/AdDisableSaveData.h"
#include "engine/io/Files.h"
#include "game/InAppPurchases/Saves/PurchasesSaveModel.h"
#include "game/Shared/GameActionPointsController/GameParametersSaver.h"
#include "game/Shared/testing/GameRun.h"
#include "game/Shared/TutorialsSystem/MordaneTutorialsDataSave.h"
#include "platform/store/SimulatedStoreAccount.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Long enough for a start-up of the sanitizer build on a loaded machine; never reached by a working start.
constexpr Seconds PhaseLineLimit{60};

// One run of a game binary, its output (both streams) read line by line.
class GameProcess {
 public:
  GameProcess(const std::string& binary, const std::vector<std::string>& arguments) {
    // Made before the fork: the child of a process with threads may only call what is safe in a signal.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(binary.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], STDOUT_FILENO);
      dup2(fds[1], STDERR_FILENO);
      close(fds[0]);
      close(fds[1]);
      execv(binary.c_str(), argv.data());
      _exit(127);
    }
    close(fds[1]);
    output_ = fds[0];
  }
  ~GameProcess() {
    Kill();
    if (output_ >= 0) close(output_);
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // Reads until a line holds one of `texts`; false when the output ends or the limit passes first.
  bool WaitForLine(const std::vector<std::string>& texts, Seconds limit) {
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(limit);
    for (;;) {
      for (const std::string& text : texts) {
        if (log_.find(text) != std::string::npos) return true;
      }
      if (Clock::now() >= end || !ReadFor(std::chrono::milliseconds(50))) break;
    }
    for (const std::string& text : texts) {
      if (log_.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // Goes on reading (a full pipe would stall the game) for `duration`.
  void Drain(Seconds duration) {
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(duration);
    while (Clock::now() < end) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
      if (!ReadFor(std::max(left, std::chrono::milliseconds(1)))) std::this_thread::sleep_until(end);
    }
  }
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }
  const std::string& Log() const { return log_; }

 private:
  // False once the output has ended.
  bool ReadFor(std::chrono::milliseconds wait) {
    if (output_ < 0) return false;
    pollfd ready{output_, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(wait.count())) <= 0) return true;
    char buffer[4096];
    const ssize_t read = ::read(output_, buffer, sizeof buffer);
    if (read <= 0) {
      close(output_);
      output_ = -1;
      return false;
    }
    log_.append(buffer, static_cast<std::size_t>(read));
    return true;
  }

  pid_t pid_ = -1;
  int output_ = -1;
  std::string log_;
};

enum class Phase { StartUp, Play, Win, LevelEnd };

const char* NameOf(Phase phase) {
  switch (phase) {
    case Phase::StartUp: return "start-up";
    case Phase::Play: return "play";
    case Phase::Win: return "win";
    case Phase::LevelEnd: return "level-end";
  }
  return "";
}

constexpr const char* StartUpDone = "AppOpeningDone after";
constexpr const char* LevelStarted = "Game Status changed to <color=blue>LevelStarted</color>";
constexpr const char* Won = "[TestLevel] Won";
// The level-completed window, or the gift box window that opens in its place when boxes are pending.
const std::vector<std::string> LevelEndWindows = {"loading UI/LevelCompletedWindow", "loading UI/GiftBoxWindow"};

// What one run does before its kill: which build, its script, the line that opens the phase and how long
// after that line the kill may come.
struct RunPlan {
  bool testMode = false;
  std::string script;
  std::vector<std::string> phaseLines;  // any one of them; none: the kill counts from the launch
  double longestDelay = 0;
};

// The home page's Sort button (the start tutorial's opening sits on it) and Shapes button, and sort level
// one's guided move, on the default screen. The entry is tapped again for a start slower than the first tap
// (the taps that reach the level land on its empty space or make a move); the test mode's keys leave the
// start-up time to finish first.
RunPlan PlanOf(Phase phase, bool shapes) {
  switch (phase) {
    case Phase::StartUp:
      return {false, "60 quit\n", {}, 4.0};
    case Phase::Play: {
      const std::string entry = shapes ? " tap 540 917\n" : " tap 540 1217\n";
      std::string script;
      for (const char* time : {"4", "6", "8"}) script += time + entry;
      if (!shapes) script += "9 tap 405 1005\n9.5 tap 135 1005\n11 tap 405 1005\n11.5 tap 135 1005\n";
      return {false, script + "60 quit\n", {LevelStarted}, 6.0};
    }
    case Phase::Win:
    case Phase::LevelEnd: {
      // A second win key for a level that was not yet in place at the first; the guard takes only one.
      const std::string script = "5.5 key ctrl+alt+p\n8.5 key ctrl+alt+w\n11.5 key ctrl+alt+w\n60 quit\n";
      if (phase == Phase::Win) return {true, script, {Won}, 6.5};
      return {true, script, LevelEndWindows, 4.0};
    }
  }
  return {};
}

// Why a save read after a kill lost something against the one read after the kill before.
std::vector<std::string> Losses(const testing::SavedProgress& before, const testing::SavedProgress& after) {
  std::vector<std::string> losses;
  if (!before.readable) return losses;
  if (!after.readable) return {"the save cannot be read"};
  for (const std::string& record : before.records) {
    if (!after.records.contains(record)) losses.push_back("record " + record + " vanished");
  }
  if (after.mordaneLevel < before.mordaneLevel || after.sortLevel < before.sortLevel) {
    losses.push_back("a level number went back");
  }
  if (after.coins < before.coins) losses.push_back("coins went back");
  const bool rankBack = after.rankLevel < before.rankLevel ||
                        (after.rankLevel == before.rankLevel && after.rankProgress < before.rankProgress);
  if (rankBack) losses.push_back("the rank went back");
  if (after.SameLevels(before) && !after.SameRewards(before)) {
    losses.push_back("a win's rewards without its next level");
  }
  return losses;
}

std::string Describe(const testing::SavedProgress& save) {
  if (!save.readable) return "no save";
  return "levels " + std::to_string(save.mordaneLevel) + "/" + std::to_string(save.sortLevel) + ", coins " +
         std::to_string(save.coins) + ", rank " + std::to_string(save.rankLevel) + "/" +
         std::to_string(save.rankProgress);
}

// The readers of the lanes take turns: each makes a save system of its own on the engine's test doubles.
std::mutex& ReadingSaves() {
  static std::mutex reading;
  return reading;
}

testing::SavedProgress ReadProgress(const std::filesystem::path& data) {
  std::lock_guard lock(ReadingSaves());
  return testing::ReadSavedProgress(data);
}

bool StartTutorialPassed(const std::filesystem::path& data) {
  std::lock_guard lock(ReadingSaves());
  Corvath::Saves::testing::TestSaveSystem reader(data);
  const Corvath::Saves::SaveParsingResult save = reader.Resolve<Corvath::Saves::SavePipeline>()->GetSaveModel(
      *reader.Resolve<Corvath::Saves::ISaveIoWorker>("Local"));
  const auto* tutorials = save.model ? save.model->Get<Game::MordaneTutorialsDataSave>() : nullptr;
  return tutorials != nullptr && tutorials->IsGameStartTutorialPassed;
}

struct KillResult {
  Phase phase = Phase::StartUp;
  std::vector<std::string> losses;
};

// One data folder killed again and again.
class Lane {
 public:
  Lane(int number, std::uint64_t seed) : number_(number), random_(seed) {}

  std::vector<KillResult> Run(int kills) {
    std::vector<KillResult> results;
    testing::SavedProgress last;
    for (int i = 0; i < kills; ++i) {
      const auto phase = static_cast<Phase>(std::uniform_int_distribution<int>(0, 3)(random_));
      const bool shapes = phase == Phase::Play && std::bernoulli_distribution(0.5)(random_) &&
                          StartTutorialPassed(data_.Path());
      const RunPlan plan = PlanOf(phase, shapes);
      const double delay = std::uniform_real_distribution<double>(0, plan.longestDelay)(random_);
      KillResult result{phase, {}};
      // A start that does not reach its phase is the previous kill's loss: it left a game that cannot play.
      if (const std::optional<std::string> missed = KillIn(plan, delay, i)) {
        const std::string loss = "the start after it did not reach \"" + *missed + "\"";
        (results.empty() ? result.losses : results.back().losses).push_back(loss);
      }
      const testing::SavedProgress now = ReadProgress(data_.Path());
      for (const std::string& loss : Losses(last, now)) result.losses.push_back(loss);
      Report(i, phase, delay, now, result.losses);
      if (now.readable) last = now;
      results.push_back(std::move(result));
    }
    // The last kill, too, must leave a game that plays on.
    GameProcess lastStart(MORDANE_TEST_MODE_BINARY, Arguments(PlanOf(Phase::Win, false), kills));
    if (!lastStart.WaitForLine({LevelStarted}, PhaseLineLimit) && !results.empty()) {
      results.back().losses.push_back("the start after the last kill did not reach a level");
    }
    return results;
  }

 private:
  std::vector<std::string> Arguments(const RunPlan& plan, int run) {
    const std::filesystem::path script = scripts_.Write("run-" + std::to_string(run) + ".script", plan.script);
    return {"--headless", "--script", script.string(), "--data-dir", data_.Path().string()};
  }

  // The line a start did not reach before its kill; none when it reached its phase.
  std::optional<std::string> KillIn(const RunPlan& plan, double delay, int run) {
    GameProcess game(plan.testMode ? MORDANE_TEST_MODE_BINARY : MORDANE_BINARY, Arguments(plan, run));
    std::optional<std::string> missed;
    if (!plan.phaseLines.empty()) {
      if (!game.WaitForLine({StartUpDone}, PhaseLineLimit)) {
        missed = StartUpDone;
      } else if (!game.WaitForLine(plan.phaseLines, PhaseLineLimit)) {
        missed = plan.phaseLines.front();
      }
    }
    if (!missed) game.Drain(Seconds(delay));
    game.Kill();
    if (missed) lastLog_ = game.Log();
    return missed;
  }

  void Report(int kill, Phase phase, double delay, const testing::SavedProgress& save,
              const std::vector<std::string>& losses) {
    std::string line = "lane " + std::to_string(number_) + " kill " + std::to_string(kill + 1) + " " +
                       NameOf(phase) + " +" + std::to_string(delay).substr(0, 4) + " s: " + Describe(save);
    for (const std::string& loss : losses) line += "; LOST: " + loss;
    static std::mutex printing;
    std::lock_guard lock(printing);
    std::printf("%s\n", line.c_str());
    // The log of a start that missed its phase; the loss counts against the kill before it.
    if (!lastLog_.empty()) std::printf("--- a start that did not reach its phase ---\n%s\n---\n", lastLog_.c_str());
    std::fflush(stdout);
    lastLog_.clear();
  }

  int number_;
  std::mt19937_64 random_;
  engine::testing::TempDir data_;
  engine::testing::TempDir scripts_;
  std::string lastLog_;
};

// The record of type T in the data folder's save, read by the game's own reader; none without one.
template <class Record>
std::optional<Record> SavedRecord(const std::filesystem::path& data) {
  std::lock_guard lock(ReadingSaves());
  Corvath::Saves::testing::TestSaveSystem reader(data);
  const Corvath::Saves::SaveParsingResult save = reader.Resolve<Corvath::Saves::SavePipeline>()->GetSaveModel(
      *reader.Resolve<Corvath::Saves::ISaveIoWorker>("Local"));
  const Record* record = save.model ? save.model->Get<Record>() : nullptr;
  return record ? std::optional(*record) : std::nullopt;
}

// A purchase the simulated store has taken the money for and delivers at every start until the game
// confirms it, in an account outside the data folder (it outlives a reinstall), with the store's settings
// naming it.
class PaidPurchase {
 public:
  static constexpr const char* Token = "simtoken.crash-test-remove-ads";

  PaidPurchase() {
    const std::filesystem::path account = folder_ / "account.json";
    folder_.Write("account.json", std::string(R"({"owned": [], "pending": [], "nextTransaction": 2, "open": [)") +
                                      R"({"productId": "com.mordane.noads", "transactionId": "sim-transaction-1",)" +
                                      R"( "orderId": "SIM.crash-1", "token": ")" + Token + R"("}]})");
    const std::filesystem::path settings = folder_.Write(
        "store.json", R"({"initializationDelaySeconds": 0.2, "accountFile": ")" + account.string() + R"("})");
    ::setenv("MORDANE_SIMULATED_STORE_SETTINGS", settings.c_str(), 1);
  }
  ~PaidPurchase() { ::unsetenv("MORDANE_SIMULATED_STORE_SETTINGS"); }
  PaidPurchase(const PaidPurchase&) = delete;
  PaidPurchase& operator=(const PaidPurchase&) = delete;

  platform::store::SimulatedStoreAccount Account() const {
    platform::store::SimulatedStoreAccount account(folder_ / "account.json");
    account.Load();
    return account;
  }

 private:
  engine::testing::TempDir folder_;
};

// A headless run of the test-mode build on `data` that plays the script to its end.
void RunToTheEnd(const std::filesystem::path& data, const engine::testing::TempDir& scripts, const std::string& script) {
  const std::filesystem::path file = scripts.Write("run.script", script);
  GameProcess game(MORDANE_TEST_MODE_BINARY,
                   {"--headless", "--fixed-fps", "30", "--script", file.string(), "--data-dir", data.string()});
  EXPECT_FALSE(game.WaitForLine({"[TestMode] Stopped"}, PhaseLineLimit)) << game.Log();  // ends with its output
  EXPECT_NE(game.Log().find("quit at line 2"), std::string::npos) << game.Log();
}

// A kill (SIGKILL) after the store's delivery, after the grant, after the grant's save is committed and just
// before the store is told: the next start on the same folders removes the ads, confirms the purchase and
// keeps exactly one receipt of it; a reinstall (a new data folder, the same account) has the ads removed
// once the store has started.
TEST(PurchaseCrash, AKillAtEachStepOfAPurchaseGrantsItOnceAndConfirmsItAtTheNextStart) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
  for (const std::string step : {"delivered", "granted", "committed", "confirming"}) {
    SCOPED_TRACE(step);
    PaidPurchase purchase;
    engine::testing::TempDir data;
    engine::testing::TempDir scripts;
    ::setenv("MORDANE_STOP_AT_PURCHASE_STEP", step.c_str(), 1);
    {
      GameProcess game(MORDANE_TEST_MODE_BINARY, {"--headless", "--fixed-fps", "30", "--data-dir", data.Path().string()});
      ASSERT_TRUE(game.WaitForLine({"[TestMode] Stopped at the purchase step " + step}, PhaseLineLimit)) << game.Log();
      game.Kill();
    }
    ::unsetenv("MORDANE_STOP_AT_PURCHASE_STEP");
    EXPECT_EQ(purchase.Account().Open().size(), 1u);

    RunToTheEnd(data.Path(), scripts, "0 wait-for 60 log Purchase of com.mordane.noads confirmed\n0.5 quit\n");
    const auto ads = SavedRecord<Corvath::Ads::AdDisableSaveData>(data.Path());
    ASSERT_TRUE(ads);
    EXPECT_TRUE(ads->ShouldDisable);
    const auto purchases = SavedRecord<Game::InAppPurchases::PurchasesSaveModel>(data.Path());
    ASSERT_TRUE(purchases);
    ASSERT_EQ(purchases->Receipts.size(), 1u);
    EXPECT_EQ(purchases->Receipts[0].TransactionId, PaidPurchase::Token);
    EXPECT_TRUE(purchases->Receipts[0].RemovedAds);
    EXPECT_TRUE(purchase.Account().Open().empty());
    ASSERT_EQ(purchase.Account().Owned().size(), 1u);

    if (step != "confirming") continue;
    engine::testing::TempDir reinstalled;
    RunToTheEnd(reinstalled.Path(), scripts,
                "0 wait-for 60 log Removing ads. No Ads Product has receipt.\n0.5 quit\n");
    const auto restored = SavedRecord<Corvath::Ads::AdDisableSaveData>(reinstalled.Path());
    ASSERT_TRUE(restored);
    EXPECT_TRUE(restored->ShouldDisable);
  }
}

// Where a script taps on one screen: the offer's Buy button and the store dialog's Buy and Cancel.
struct StoreScreen {
  const char* size;
  int width;
  int offerBuyY;
  int dialogBuyY;
  int dialogCancelY;
};

class StorePurchaseRun : public ::testing::TestWithParam<StoreScreen> {
 protected:
  // The remove-ads offer as the ad panel's no-ads button opens it (the test mode's key), from a home
  // screen whose store has started; `taps` follow, then the run quits once `last` was logged.
  std::string Run(const std::filesystem::path& data, const std::string& taps, const std::string& last) {
    const StoreScreen& screen = GetParam();
    const std::string script = "0 wait-for 60 log AppOpeningDone\n0 wait-for 30 log [IAP] Initialized.\n"
                               "3 key ctrl+alt+b\n3.1 wait-for 10 log loading UI/NoAdsOfferWindow\n" +
                               taps + "9 wait-for 30 log " + last + "\n10 dump-ui " + (data / "ui.json").string() +
                               "\n10.5 quit\n";
    GameProcess game(MORDANE_TEST_MODE_BINARY,
                     {"--headless", "--fixed-fps", "30", "--screen", screen.size, "--script",
                      scripts_.Write("store.script", script).string(), "--data-dir", data.string()});
    EXPECT_FALSE(game.WaitForLine({"[TestMode] Stopped"}, PhaseLineLimit));
    EXPECT_NE(game.Log().find("quit at line"), std::string::npos) << game.Log();
    return game.Log();
  }
  std::string Tap(double at, int y) const {
    return std::to_string(at) + " tap " + std::to_string(GetParam().width / 2) + " " + std::to_string(y) + "\n";
  }
  static int Count(const std::string& log, const std::string& text) {
    int count = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
  }

  engine::testing::TempDir scripts_;
};

// Cancel fires one failure "UserCancelled"; Buy in the store's dialog removes the ads, closes the window
// and leaves one receipt in "InAppPurchases".
TEST_P(StorePurchaseRun, CancelFailsOnceAndBuyRemovesTheAdsAndClosesTheOffer) {
  engine::testing::TempDir data;
  const StoreScreen& screen = GetParam();
  const std::string log =
      Run(data.Path(),
          Tap(5, screen.offerBuyY) + "5.1 wait-for 10 ui StoreDialog/Sheet/Cancel\n" + Tap(6, screen.dialogCancelY) +
              Tap(7, screen.offerBuyY) + "7.1 wait-for 10 ui StoreDialog/Sheet/Buy\n" + Tap(8, screen.dialogBuyY),
          "Purchase of com.mordane.noads confirmed");
  EXPECT_EQ(Count(log, "Failure reason: UserCancelled."), 1);
  EXPECT_EQ(Count(log, "[IAP Processor] Item = com.mordane.noads bought."), 1);
  const std::string ui = Game::testing::ReadFile(data.Path() / "ui.json");
  EXPECT_EQ(ui.find("NoAdsOfferWindow"), std::string::npos);
  EXPECT_EQ(ui.find("StoreDialog"), std::string::npos);
  const auto ads = SavedRecord<Corvath::Ads::AdDisableSaveData>(data.Path());
  ASSERT_TRUE(ads);
  EXPECT_TRUE(ads->ShouldDisable);
  const auto purchases = Game::testing::StoredRecord<Game::InAppPurchases::PurchasesSaveModel>(data.Path());
  ASSERT_TRUE(purchases);
  EXPECT_EQ(purchases->Receipts.size(), 1u);
}

// A payment left pending is approved at the next start: granted once there, confirmed, one receipt.
TEST_P(StorePurchaseRun, APendingPurchaseApprovedAtTheNextStartIsGrantedOnce) {
  engine::testing::TempDir data;
  engine::testing::TempDir account;
  const std::filesystem::path settings = account.Write(
      "store.json", R"({"purchaseOutcomes": [{"result": "Pending"}], "accountFile": ")" +
                        (account / "account.json").string() + R"("})");
  ::setenv("MORDANE_SIMULATED_STORE_SETTINGS", settings.c_str(), 1);
  const std::string first = Run(data.Path(), Tap(5, GetParam().offerBuyY), "Payment of com.mordane.noads pending");
  const std::string second = Run(data.Path(), "", "Purchase of com.mordane.noads confirmed");
  ::unsetenv("MORDANE_SIMULATED_STORE_SETTINGS");
  EXPECT_EQ(Count(first, "bought."), 0);
  EXPECT_EQ(Count(second, "[IAP Processor] Item = com.mordane.noads bought."), 1);
  const auto purchases = Game::testing::StoredRecord<Game::InAppPurchases::PurchasesSaveModel>(data.Path());
  ASSERT_TRUE(purchases);
  EXPECT_EQ(purchases->Receipts.size(), 1u);
  const auto ads = SavedRecord<Corvath::Ads::AdDisableSaveData>(data.Path());
  ASSERT_TRUE(ads);
  EXPECT_TRUE(ads->ShouldDisable);
}

// From a save whose remove-ads offer count is 4 (b 3, d 2), the offer shows the discount: the discounted
// local price, the regular one beside it and the percentage.
TEST_P(StorePurchaseRun, FromASaveWithFourOpeningsTheOfferIsDiscounted) {
  engine::testing::TempDir data;
  {
    std::lock_guard lock(ReadingSaves());
    Corvath::Saves::testing::TestSaveSystem saves(data.Path());
    const auto parameters = saves.Add<Game::GameParametersSaver>();
    saves.StartUp();
    parameters->Save().NoAdsOfferCount = 4;
    saves.SaveNow();
  }
  Run(data.Path(), "", "loading UI/NoAdsOfferWindow");
  const std::string ui = Game::testing::ReadFile(data.Path() / "ui.json");
  for (const char* text : {"2,99 €", "4,99 €", "-40%"}) EXPECT_NE(ui.find(text), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(PhoneScreens, StorePurchaseRun,
                         ::testing::Values(StoreScreen{"1080x1920", 1080, 1390, 1450, 1610},
                                           StoreScreen{"720x1280", 720, 927, 967, 1073}),
                         [](const auto& info) { return std::string(info.param.size); });

int EnvironmentNumber(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
}

TEST(CrashConsistency, KillsAtRandomMomentsLoseNoProgress) {
  const int kills = EnvironmentNumber("MORDANE_SOAK_KILLS", 30);
  const int lanes = std::max(1, EnvironmentNumber("MORDANE_SOAK_LANES", 4));
  const auto seed = static_cast<std::uint64_t>(EnvironmentNumber("MORDANE_SOAK_SEED", 20261227));
  // The readers' own lines would bury the kills' report.
  engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
  std::printf("seed %llu, %d kills over %d data folders\n", static_cast<unsigned long long>(seed), kills, lanes);

  std::vector<std::vector<KillResult>> results(static_cast<std::size_t>(lanes));
  std::vector<std::thread> threads;
  for (int lane = 0; lane < lanes; ++lane) {
    const int share = kills / lanes + (lane < kills % lanes ? 1 : 0);
    threads.emplace_back([&results, lane, share, seed] {
      Lane runner(lane + 1, seed + static_cast<std::uint64_t>(lane));
      results[static_cast<std::size_t>(lane)] = runner.Run(share);
    });
  }
  for (std::thread& thread : threads) thread.join();

  std::map<Phase, std::pair<int, int>> table;  // kills, lost
  int lost = 0;
  for (const auto& lane : results) {
    for (const KillResult& result : lane) {
      ++table[result.phase].first;
      if (!result.losses.empty()) {
        ++table[result.phase].second;
        ++lost;
      }
    }
  }
  std::printf("\n%-10s %6s %6s\n", "phase", "kills", "lost");
  for (const auto& [phase, counts] : table) std::printf("%-10s %6d %6d\n", NameOf(phase), counts.first, counts.second);
  std::printf("%-10s %6d %6d\n", "all", kills, lost);
  EXPECT_EQ(lost, 0);
}

}  // namespace
}  // namespace app
