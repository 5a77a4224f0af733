/*
 * Takes one undo button through a whole stock cycle against the real UndoSystem and the rig's
 * field: fresh level, pour, undo, empty stock, ad reward. Frames are run where the view has to
 * catch up, and the steps depend on each other, so their order matters.
 */
#include "game/SortGame/Boosters/Views/UndoView.h"

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "game/SortGame/Boosters/testing/BoosterRig.h"

namespace Game {
namespace {

// The button on the plain rules: off on a fresh level, on after a pour, "+" with the ad mark at 0.
TEST(UndoViewTest, TheButtonFollowsTheHistoryAndTheStock) {
  engine::testing::TestEngine engine;
  testing::BoosterRig rig;
  // The 3 is the count expected on the fresh level; the 2 is what the watched ad brings to an
  // empty stock.
  rig.configs->UndoConfig = {3, 2, UndoRestartType::UsePlayerUndo, 0.0f};
  auto undo = std::make_shared<UndoSystem>(UndoSystemParts{rig.configs, rig.field, rig.model, rig.controller,
                                                           rig.levels, rig.challenges, rig.signals, rig.ads});
  undo->Initialize();
  rig.signals->Fire<Flow::PrepareHomeWindow>();
  // The view subscribes to one of these and fires the other, and the rig's constructor declares
  // neither.
  rig.DeclareAll<DisableButtons, UndoPressed>();

  engine::GameObject& root = engine::GameObject::Create("Undo");
  auto& button = root.AddComponent<engine::Button>();
  auto& count = engine::GameObject::Create("Count", &root.GetTransform()).AddComponent<engine::Text>();
  engine::GameObject& adMark = engine::GameObject::Create("AdMark", &root.GetTransform());
  auto& view = root.AddComponent<UndoView>();
  view.Inject(undo, rig.signals, rig.levels);
  view.SetLook({&button, &count, &adMark, nullptr, "on", "off", engine::Color::White(), engine::Color::White()});
  rig.Build({Glass{{1, 2, -1, -1}}, Glass{{3, 2, -1, -1}}, Glass{{-1, -1, -1, -1}}});
  engine.Frame();
  // Undos are left but nothing has been poured, so there is no state to return to.
  EXPECT_FALSE(button.IsInteractable());
  EXPECT_EQ(count.GetText(), "3");
  EXPECT_FALSE(adMark.ActiveSelf());

  rig.Pour(0, 2);
  engine.Frame();
  EXPECT_TRUE(button.IsInteractable());
  view.Press();
  // No frame is run after the press: the count follows the system's change event directly.
  EXPECT_EQ(count.GetText(), "2");
  EXPECT_EQ(rig.Colors(0), (std::vector<std::int32_t>{1, 2, -1, -1}));

  undo->SetUndoCount(0);
  engine.Frame();
  EXPECT_EQ(count.GetText(), "+");
  EXPECT_TRUE(adMark.ActiveSelf());
  EXPECT_TRUE(button.IsInteractable());
  rig.ads->rewardedResult = Corvath::Ads::AdResult::Watched;
  view.Press();
  EXPECT_EQ(count.GetText(), "2");
  engine.GetWorld().Clear();
}

}  // namespace
}  // namespace Game
