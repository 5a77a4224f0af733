// Challenge 1 played in process from the challenges page as a player would: bought with coins, paused in the
// challenge's own pause window, won by taps on the bottles and paid with its own reason. The taps land at
// the places the UI dump gives.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/GameHost.h"
#include "app/UiDump.h"
#include "app/testing/GameRunSteps.h"
#include "engine/io/testing/TempDir.h"
#include "framework/Scripts/Context/AppContext.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/Shared/Wallet/IWallet.h"
#include "framework/Shared/Wallet/Transaction.h"
#include "game/Challenges/Views/ChallengeCompletedWindow.h"
#include "game/Challenges/Views/ChallengePauseWindow.h"
#include "game/Challenges/Views/ChallengesProgressWindow.h"
#include "game/Shared/Currencies/Coin.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/Shared/Views/Windows/PauseWindow.h"
#include "game/SortGame/Views/BottleSelection.h"

namespace app {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// The guided first pour from bottle 2 onto bottle 1, then a shortest solution of "Level_1700".
const std::vector<std::pair<int, int>> kChallengeOnePours = {{1, 0}, {2, 1}, {0, 2}, {0, 3}, {1, 0},
                                                             {2, 1}, {2, 3}, {0, 2}, {1, 0}, {1, 3}};

class ChallengesRun : public ::testing::Test {
 protected:
  void SetUp() override {
    overlay_.Write(
        "Configs/tutorials_config.json",
        R"({"homePageTutorialConfig": {"isGameStartTutorialEnabled": false, "isHomePageTutorialEnabled": false}})");
    overlay_.Write("Configs/challenges_unlockstep.json",
                   R"({"UnlockRules": [{"LevelNumber": {"From": 1, "To": 2}, "Step": 0},
                                       {"LevelNumber": {"From": 3, "To": 20}, "Step": 1}]})");
    overlay_.Write("Configs/wallet_defaults.json", R"({"currencies": {"Coin": 100}})");
    host_ = std::make_unique<GameHost>(testing::RunOptions(data_.Path(), overlay_.Path()));
    host_->Engine().Scenes().LoadScene("Splash");
    testing::RunUntil(
        *host_, [this] { return Shown<Game::HomeWindow>() != nullptr; }, std::chrono::seconds(30));
    payments_ = Signals().Subscribe<Corvath::Wallet::TransactionCompleted>(
        [this](const Corvath::Wallet::TransactionCompleted& done) {
          payments.push_back(std::to_string(static_cast<int>(done.Transaction.Amount.Value())) + " " +
                             done.Transaction.Info);
        });
    testing::RunFrames(*host_, 30);
  }
  void TearDown() override {
    testing::RunFrames(*host_, testing::kTestFps);
    payments_ = {};
    host_.reset();
  }

  engine::DiContainer& Container() { return Corvath::Core::AppContext::Current()->Container(); }
  engine::SignalBus& Signals() { return *Container().Resolve<engine::SignalBus>(); }
  template <class T>
  T* Shown() {
    if (Corvath::Core::AppContext::Current() == nullptr) return nullptr;
    T* window = Container().Resolve<Corvath::Ui::UiBuilder>()->FindWindow<T>();
    return window != nullptr && window->GetGameObject().ActiveInHierarchy() ? window : nullptr;
  }
  // The pause windows open, by whether each is the challenge's own.
  std::vector<bool> PauseWindows() {
    std::vector<bool> open;
    for (Corvath::Ui::Window* window : Container().Resolve<Corvath::Ui::UiBuilder>()->CurrentWindows()) {
      if (dynamic_cast<Game::PauseWindow*>(window) != nullptr) {
        open.push_back(dynamic_cast<Game::ChallengePauseWindow*>(window) != nullptr);
      }
    }
    return open;
  }
  int Coins() {
    return static_cast<int>(
        Container().Resolve<Corvath::Wallet::IWallet>()->GetAmountOf(Game::Coin::Instance()).Value());
  }

  void Tap(engine::Vector2 at) { testing::TapAt(*host_, at); }
  void TapUi(const std::string& pathEnd) { testing::TapUiWhenReady(*host_, pathEnd); }

  // The bottles the dump shows, by index: their centres and how many cubes each holds. A completed bottle
  // may leave the dump.
  struct Bottles {
    std::map<int, engine::Vector2> centres;
    std::map<int, std::size_t> cubes;
  };
  static Bottles DumpedBottles() {
    Bottles bottles;
    for (const auto& entry : DumpUi()) {
      if (!entry.contains("capacity")) continue;
      const int index = entry["index"].get<int>();
      const auto rect = entry["rect"].get<std::vector<float>>();
      bottles.centres[index] = {rect[0] + rect[2] / 2, rect[1] + rect[3] / 2};
      bottles.cubes[index] = entry["cubes"].size();
    }
    return bottles;
  }
  // Whether the bottle took cubes since it held `before` (or left the dump, completed).
  static bool TookCubes(int bottle, std::size_t before) {
    const Bottles now = DumpedBottles();
    const auto found = now.cubes.find(bottle);
    return found == now.cubes.end() || found->second > before;
  }
  // Each pour tapped until its target takes cubes (a tap the level has not taken yet is tapped again), then
  // its cubes land.
  void PourToTheWin() {
    Bottles bottles;
    testing::RunUntil(
        *host_, [&] { return (bottles = DumpedBottles()).centres.size() >= 4; }, std::chrono::seconds(20));
    const auto selection = Container().Resolve<Game::BottleSelection>();
    for (const auto& [from, to] : kChallengeOnePours) {
      const std::size_t before = DumpedBottles().cubes[to];
      for (int attempt = 0; attempt < 5 && !TookCubes(to, before); ++attempt) {
        Tap(bottles.centres.at(from));
        Tap(bottles.centres.at(to));
        testing::RunFrames(*host_, testing::kTestFps);
      }
      testing::RunUntil(
          *host_, [&] { return !selection->LastMoveRunning(); }, std::chrono::seconds(20));
    }
  }

  engine::testing::TempDir data_;
  engine::testing::TempDir overlay_;
  std::unique_ptr<GameHost> host_;
  engine::Subscription payments_;
  std::vector<std::string> payments;
};

TEST_F(ChallengesRun, BuyingTakesThePricePauseOpensTheChallengeWindowAndTheWinPaysWithTheChallengesReason) {
  TapUi("Safe/Tabs/Challenges");
  testing::RunFrames(*host_, testing::kTestFps * 2);  // the carousel slides to the page
  TapUi("ChallengeView/Locked/BuyButton");
  EXPECT_THAT(payments, ElementsAre("-50 Challenge_1"));
  EXPECT_EQ(Coins(), 50);

  TapUi("ChallengeView/Unlocked/PlayButton");
  testing::RunUntil(
      *host_, [this] { return Shown<Game::ChallengesProgressWindow>() != nullptr; }, std::chrono::seconds(20));
  TapUi("ChallengesProgressWindow/Safe/PauseButton");
  testing::RunUntil(*host_, [this] { return !PauseWindows().empty(); });
  EXPECT_THAT(PauseWindows(), ElementsAre(true));
  TapUi("ChallengePauseWindow/Panel/ResumeButton");
  testing::RunUntil(*host_, [this] { return PauseWindows().empty(); });

  PourToTheWin();
  testing::RunUntil(
      *host_, [this] { return Shown<Game::ChallengeCompletedWindow>() != nullptr; }, std::chrono::seconds(20));
  testing::RunUntil(
      *host_,
      [this] {
        return std::any_of(payments.begin(), payments.end(),
                           [](const std::string& p) { return p.ends_with(" Challenge_Completed_1"); });
      },
      std::chrono::seconds(20));
  ASSERT_EQ(payments.size(), 2u) << ::testing::PrintToString(payments);
  const int reward = std::stoi(payments[1]);
  EXPECT_GT(reward, 0);
  EXPECT_THAT(payments, Contains(std::to_string(reward) + " Challenge_Completed_1"));
  EXPECT_EQ(Coins(), 50 + reward);
}

}  // namespace
}  // namespace app
