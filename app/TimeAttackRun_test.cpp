// The first time-attack level played in process as a player would: the home page's button, taps on the
// bottles at the places the UI dump gives, and the completed window's coins paid into the wallet with the time
// attack's reason; Next starts the next level.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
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
#include "framework/Shared/Wallet/Transaction.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/SortGame/Views/BottleSelection.h"
#include "game/TimeAttack/Views/TimeAttackCompletedWindow.h"

namespace app {
namespace {

using ::testing::ElementsAre;

// A shortest solution of the first level (SortLevel_0003): each colour's run into its place.
const std::vector<std::pair<int, int>> kLevelOnePours = {{0, 3}, {1, 4}, {1, 3}, {1, 4}, {2, 1}, {0, 1}, {2, 4}};

// Two signal subscriptions record what the game does, level starts in starts and wallet
// transactions in payments, while the test drives it through taps alone. Its waits watch these
// records and the windows on show, so each step begins only when the one before has had its
// effect.
class TimeAttackRun : public ::testing::Test {
 protected:
  void SetUp() override {
    overlay_.Write(
        "Configs/tutorials_config.json",
        R"({"homePageTutorialConfig": {"isGameStartTutorialEnabled": false, "isHomePageTutorialEnabled": false}})");
    host_ = std::make_unique<GameHost>(testing::RunOptions(data_.Path(), overlay_.Path()));
    host_->Engine().Scenes().LoadScene("Splash");
    testing::RunUntil(
        *host_, [this] { return Shown<Game::HomeWindow>() != nullptr; }, std::chrono::seconds(30));
    // Each transaction is kept as its amount, cut to a whole number, then a space and its reason,
    // for example "20 TimeAttack_Completed_1". Subscribing has to wait for the home window, as the
    // signal bus comes from the game's container.
    payments_ = Signals().Subscribe<Corvath::Wallet::TransactionCompleted>(
        [this](const Corvath::Wallet::TransactionCompleted& done) {
          payments.push_back(std::to_string(static_cast<int>(done.Transaction.Amount.Value())) + " " +
                             done.Transaction.Info);
        });
    started_ = Signals().Subscribe<Game::LevelStarted>([this] { ++starts; });
    testing::RunFrames(*host_, 30);
  }
  void TearDown() override {
    testing::RunFrames(*host_, testing::kTestFps);
    // The handlers write to this fixture and hang on the host's signal bus, so they are released
    // before the host goes; until then, signals from the frames just run are still recorded.
    payments_ = {};
    started_ = {};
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
  void Tap(engine::Vector2 at) { testing::TapAt(*host_, at); }
  void TapUi(const std::string& pathEnd) { testing::TapUiWhenReady(*host_, pathEnd); }
  // The dumped bottles' centres, by index.
  static std::vector<engine::Vector2> BottleCentres() {
    std::vector<std::pair<int, engine::Vector2>> found;
    for (const auto& entry : DumpUi()) {
      // Having a capacity is what marks a dump entry as a bottle here.
      if (!entry.contains("capacity")) continue;
      const auto rect = entry["rect"].get<std::vector<float>>();
      found.push_back({entry["index"].get<int>(), {rect[0] + rect[2] / 2, rect[1] + rect[3] / 2}});
    }
    // Sorting by index makes a centre's position in the result equal to its bottle's index,
    // whatever the order in the dump, provided the indexes run from 0 without gaps.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<engine::Vector2> centres;
    for (const auto& [index, centre] : found) centres.push_back(centre);
    return centres;
  }
  // Each pour tapped once its previous one's cubes have landed.
  void Pour(const std::vector<std::pair<int, int>>& pours) {
    // The centres are taken once and reused for all the pours, which relies on the bottles keeping
    // their places through the level.
    std::vector<engine::Vector2> bottles;
    testing::RunUntil(
        *host_, [&] { return (bottles = BottleCentres()).size() >= 5; }, std::chrono::seconds(20));
    // The pours use indexes up to 4, so with fewer than five bottles nothing is tapped, and the
    // test's later checks report the failure.
    if (bottles.size() < 5) return;
    const auto selection = Container().Resolve<Game::BottleSelection>();
    for (const auto& [from, to] : pours) {
      Tap(bottles.at(static_cast<std::size_t>(from)));
      Tap(bottles.at(static_cast<std::size_t>(to)));
      testing::RunUntil(
          *host_, [&] { return !selection->LastMoveRunning(); }, std::chrono::seconds(20));
    }
  }

  engine::testing::TempDir data_;
  engine::testing::TempDir overlay_;
  std::unique_ptr<GameHost> host_;
  // Declared after host_, so the subscriptions would also be destroyed before it.
  engine::Subscription payments_;
  engine::Subscription started_;
  std::vector<std::string> payments;
  int starts = 0;
};

TEST_F(TimeAttackRun, AWonLevelPaysItsCoinsWithTheTimeAttacksReasonAndNextStartsTheNextLevel) {
  TapUi("TimeAttackButton");
  // The subscription stood before the button was tapped, so the first start is counted; pouring
  // waits for it so that the taps meet a level in play.
  testing::RunUntil(
      *host_, [this] { return starts == 1; }, std::chrono::seconds(20));
  Pour(kLevelOnePours);
  testing::RunUntil(
      *host_, [this] { return Shown<Game::TimeAttackCompletedWindow>() != nullptr; }, std::chrono::seconds(20));
  testing::RunUntil(
      *host_, [this] { return !payments.empty(); }, std::chrono::seconds(20));
  // An assert and not an expectation, because the lines below read payments[0].
  ASSERT_EQ(payments.size(), 1u) << ::testing::PrintToString(payments);
  // stoi stops at the space, so only the amount in front of the reason is read.
  EXPECT_GT(std::stoi(payments[0]), 0);
  EXPECT_THAT(payments[0], ::testing::EndsWith(" TimeAttack_Completed_1"));

  // The window's name is part of the path, so that another window's ContinueButton is not taken
  // for it.
  TapUi("TimeAttackCompletedWindow/Panel/Buttons/ContinueButton");
  testing::RunUntil(
      *host_, [this] { return starts == 2; }, std::chrono::seconds(20));
  EXPECT_EQ(starts, 2);
  // Checked again once the next level has started, so a second payment made on leaving the window
  // would show up as well.
  EXPECT_EQ(payments.size(), 1u) << "the coins are paid once";
}

}  // namespace
}  // namespace app
