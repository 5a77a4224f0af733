// The finished picture's gift box over the jigsaw gallery, as its opening command opens it.

#include "game/Shared/Views/GiftBox/JigsawGalleryGiftBoxWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/resources/ResourceStore.h"

#include "engine/objects/GameObject.h"
#include "game/Shared/GiftBox/GiftBoxStatus.h"
#include "game/Shared/LevelFlow/WindowCommands.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/testing/WindowTestApp.h"
#include "game/Shared/testing/ShellDoubles.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

constexpr const char* ClaimButton = "Panel/Buttons/ClaimButton";

// Sets up the container for the gallery's gift box command. The signals around the grant go into
// one trace, so a test can check their order across the whole life of the window.
class JigsawGalleryGiftBoxWindowTest : public ::testing::Test {
 protected:
  JigsawGalleryGiftBoxWindowTest() {
    engine::DiContainer& c = app_.Container();
    app_.Declare<ClaimGiftBox>();
    app_.Declare<PrepareGiftBox>();
    app_.Declare<GiftBoxStatusUpdated>();
    app_.Declare<ClaimGift>();
    app_.Declare<GiveGiftAnimationStart>();
    app_.Declare<CloseJigsawGalleryGiftBoxWindow>();
    c.Bind<ILevelProvider>().FromInstance(std::make_shared<testing::TestLevelProvider>());
    // Loads the packaged settings instead of default ones, so the box can show a real gift view;
    // the app below lists the views of the two gifts used here.
    c.Bind<GiftViewsVariants>().FromInstance(std::make_shared<GiftViewsVariants>(
        engine::ResourceStore(engine::ResourceStore::PackagedRoot()).LoadSettings<GiftViewsVariants>(
            "Settings/Shared/GiftViewsVariants")));
    c.Bind<GiftBoxStatus>().AsSingle();
    status_ = c.Resolve<GiftBoxStatus>();
    status_->Initialize();
    status_->ShareGiftBoxes(recordBoxes_);
    app_.Trace<BlockInput>("BlockInput");
    app_.Trace<DisableButtons>("DisableButtons");
    app_.Trace<CloseJigsawGalleryGiftBoxWindow>("CloseJigsawGalleryGiftBoxWindow");
    app_.Trace<ResumeInput>("ResumeInput");
    app_.Trace<EnableButtons>("EnableButtons");
    // Each gift is noted twice: in the trace for its place among the other signals, and in
    // claimed_ for which gift it was.
    app_.Subscribe<ClaimGift>([this](const ClaimGift& gift) { app_.trace.push_back("ClaimGift"); claimed_.push_back(gift.Gift); });
  }

  void Pending(std::vector<GiftType> gifts) {
    app_.Signals().Fire(PrepareGiftBox{GiftSource::JigsawPuzzlePassing, gifts});
  }
  // Returns null when the command opened no window, which one test relies on. The command is made
  // anew at each call.
  JigsawGalleryGiftBoxWindow* RunCommand() {
    app_.Container().Instantiate<OpenJigsawGalleryGiftBoxWindowCommand>()->Execute();
    app_.Engine().Frame();
    return app_.Windows().FindWindow<JigsawGalleryGiftBoxWindow>();
  }
  engine::Button& Claim(const JigsawGalleryGiftBoxWindow& window) {
    return *window.GetTransform().Find(ClaimButton)->GetGameObject().GetComponent<engine::Button>();
  }

  // Stays declared ahead of app_, so that it is destroyed after it; the status works on this
  // vector.
  std::vector<GiftBoxModel> recordBoxes_;
  testing::WindowTestApp app_{{"UI/JigsawGalleryGiftBoxWindow", "Animations/GiftBox", "UI/GiftViews/ShapesHint",
                               "UI/GiftViews/SortAdditionalBottle"}};
  std::shared_ptr<GiftBoxStatus> status_;
  std::vector<GiftType> claimed_;
};

// Follows one box with two gifts from opening to closing. The gifts are granted by the press and
// not by the opening, in the order they were queued, and before the close signal and the return of
// input.
TEST_F(JigsawGalleryGiftBoxWindowTest, TheClaimGrantsEveryGiftOnceAndTheSecondPressDoesNothing) {
  Pending({GiftType::ShapesHint, GiftType::SortAdditionalBottle});
  JigsawGalleryGiftBoxWindow* window = RunCommand();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(status_->GetGiftBox(GiftSource::JigsawPuzzlePassing).has_value());  // pending until claimed
  EXPECT_FALSE(Claim(*window).IsInteractable());  // until the box has opened
  app_.Engine().Seconds(5);
  ASSERT_TRUE(Claim(*window).IsInteractable());
  EXPECT_EQ(window->GetTransform().Find("Panel/Box/Gift")->ChildCount(), 4) << "only the first gift is shown";
  Claim(*window).Press();
  // Comes before the window has gone. A second grant would add entries to both claimed_ and the
  // trace.
  Claim(*window).Press();
  app_.Engine().Seconds(1);
  EXPECT_THAT(claimed_, ElementsAre(GiftType::ShapesHint, GiftType::SortAdditionalBottle));
  EXPECT_THAT(app_.trace, ElementsAre("BlockInput", "DisableButtons", "ClaimGift", "ClaimGift",
                                      "CloseJigsawGalleryGiftBoxWindow", "ResumeInput", "EnableButtons"));
  EXPECT_EQ(app_.Windows().FindWindow<JigsawGalleryGiftBoxWindow>(), nullptr);
  EXPECT_FALSE(status_->GetGiftBox(GiftSource::JigsawPuzzlePassing).has_value());
}

// The gallery's progress panel, counting its fades.
struct CountingHudPanel final : IJigsawHudPanel, IJigsawHudPanelSource {
  engine::Tween FadeOut() override {
    ++fadeOuts;
    return {};
  }
  // The one object is both the source and the panel. Panel is const but has to hand out a panel
  // that can be changed, hence the cast.
  IJigsawHudPanel* Panel() const override { return const_cast<CountingHudPanel*>(this); }
  int fadeOuts = 0;
};

TEST_F(JigsawGalleryGiftBoxWindowTest, TheGallerysPanelFadesOutAsTheWindowOpens) {
  auto panel = std::make_shared<CountingHudPanel>();
  // Bound before the command runs, because the window receives its panel sources when it is
  // created.
  app_.Container().Bind<IJigsawHudPanelSource>().FromInstance(panel);
  Pending({GiftType::ShapesHint});
  ASSERT_NE(RunCommand(), nullptr);
  EXPECT_EQ(panel->fadeOuts, 1);
}

// Three runs: with nothing pending no window opens, with two boxes pending one opens, and a
// further run while it is up adds none.
TEST_F(JigsawGalleryGiftBoxWindowTest, OpensOnlyForAPendingBoxAndNeverASecondWindow) {
  EXPECT_EQ(RunCommand(), nullptr);
  Pending({GiftType::ShapesHint});
  Pending({GiftType::SortAdditionalBottle});
  ASSERT_NE(RunCommand(), nullptr);
  RunCommand();
  EXPECT_EQ(app_.Windows().CurrentWindows().size(), 1u);
  // Neither opening the window nor the refused run takes a box off the list.
  EXPECT_EQ(recordBoxes_.size(), 2u);  // the shown box until its claim, and the younger one
}

}  // namespace
}  // namespace Game
