// A configured level order that cannot be played, given to a real start: the start sends the player home
// with a short message instead of an empty field, and the next start without it plays the mode (the
// refused value did not stay in the configuration cache).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/testing/GameRunSteps.h"
#include "engine/async/testing/LogCapture.h"
#include "engine/io/testing/TempDir.h"
#include "engine/ui/Text.h"
#include "framework/Scripts/Context/AppContext.h"
#include "framework/Shared/Ui/InfoPopUp.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/Shared/LevelFlow/UnplayableLevelReturn.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/SortGame/Views/VantrelLevel.h"

namespace app {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class BadConfigRun : public ::testing::Test {
 protected:
  void TearDown() override { host_.reset(); }

  // The game started on the test's data folder with `overlay`, up to the home window.
  void Start(const engine::testing::TempDir& overlay) {
    host_.reset();
    Options options = testing::RunOptions(data_.Path(), overlay.Path());
    host_ = std::make_unique<GameHost>(options);
    host_->Engine().Scenes().LoadScene("Splash");
    testing::RunUntil(*host_, [this] { return Shown<Game::HomeWindow>() != nullptr; }, std::chrono::seconds(30));
  }
  void EnterSort() {
    if (const std::optional<engine::Vector2> centre = testing::WaitForSortModeEntry(*host_)) {
      host_->Input().Sink().PointerDown(*centre);
      host_->Input().Sink().PointerUp(*centre);
    }
  }

  engine::DiContainer& Container() { return Corvath::Core::AppContext::Current()->Container(); }
  template <class T>
  T* Shown() {
    if (Corvath::Core::AppContext::Current() == nullptr) return nullptr;
    T* window = Container().Resolve<Corvath::Ui::UiBuilder>()->FindWindow<T>();
    return window != nullptr && window->GetGameObject().ActiveInHierarchy() ? window : nullptr;
  }
  std::size_t BottleCount() {
    auto* level = Container().Resolve<Game::ILevelViewProvider<Game::VantrelLevel>>()->Level();
    return level == nullptr ? 0 : level->Bottles().size();
  }

  engine::testing::TempDir data_;
  std::unique_ptr<GameHost> host_;
};

TEST_F(BadConfigRun, AnUnplayableSortOrderSendsTheSortButtonHomeAndTheNextStartWithoutItPlays) {
  engine::testing::TempDir badOrder;
  badOrder.Write("Configs/sort_levels_order.json",
                 R"({"Vantrel": {"TutorialLevelsOrder": ["SortLevel_0001"], "MainLevelsOrder": ["SortLevel_9999"]}})");
  engine::testing::LogCapture errors;
  Start(badOrder);
  EXPECT_THAT(errors.Lines(), Contains(HasSubstr("[Configs] The value of \"sort_levels_order\" is refused: the "
                                                 "level id \"SortLevel_9999\" has no level record")));
  EnterSort();
  testing::RunUntil(
      *host_, [this] { return Shown<Game::HomeWindow>() != nullptr && Shown<Corvath::Ui::InfoPopUp>() != nullptr; },
      std::chrono::seconds(20));
  const auto* message = Shown<Corvath::Ui::InfoPopUp>()->GetGameObject().GetComponentInChildren<engine::Text>();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->GetText(), Game::UnplayableLevelReturn::Message);
  EXPECT_EQ(BottleCount(), 0u);

  const engine::testing::TempDir nothing;
  Start(nothing);
  EnterSort();
  testing::RunUntil(*host_, [this] { return BottleCount() > 0; }, std::chrono::seconds(20));
  EXPECT_EQ(Shown<Corvath::Ui::InfoPopUp>(), nullptr);
}

}  // namespace
}  // namespace app
