/*
 * Builds both toggles by hand on one panel, without the template registration, and checks flag and
 * label before and after a press.
 */
#include "game/SortGame/Boosters/SortDebugToggles.h"

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "game/SortGame/Boosters/testing/BoosterRig.h"

namespace Game {
namespace {

TEST(SortDebugTogglesTest, EachPressFlipsItsFlagAndRelabels) {
  engine::testing::TestEngine engine;
  testing::BoosterRig rig;
  auto settings = std::make_shared<SortBottleSelectionSettings>();
  auto capability = std::make_shared<AdditionalBottleCapability>(rig.configs, rig.model, rig.signals);
  auto bottles = std::make_shared<AdditionalBottleSystem>(AdditionalBottleSystemParts{
      rig.configs, capability, rig.field, rig.model, rig.controller, rig.challenges, rig.signals, nullptr});
  bottles->Initialize();

  engine::GameObject& panel = engine::GameObject::Create("Debug");
  auto& selectionText = engine::GameObject::Create("SelectionText", &panel.GetTransform()).AddComponent<engine::Text>();
  auto& bottlesText = engine::GameObject::Create("BottlesText", &panel.GetTransform()).AddComponent<engine::Text>();
  auto& selection = panel.AddComponent<BottleSelectionDebug>();
  selection.Inject(settings);
  selection.SetLabel(&selectionText);
  auto& free = panel.AddComponent<FreeAdditionalBottleDebug>();
  free.Inject(bottles);
  free.SetLabel(&bottlesText);
  // The frame runs Start, which writes the first labels, so the injected objects and the label
  // pointers have to be set before it.
  engine.Frame();
  // The selection label names what the next press will do, while the bottle label names the
  // present state. That is why the flag being off reads "Enable multiple blocks selection" on one
  // and "FreeBottles OFF" on the other.
  EXPECT_EQ(selectionText.GetText(), "Enable multiple blocks selection");
  EXPECT_EQ(bottlesText.GetText(), "FreeBottles OFF");

  selection.Press();
  free.Press();
  EXPECT_TRUE(settings->TakeAllBlocks);
  EXPECT_TRUE(bottles->DEV_FreeBottles());
  EXPECT_EQ(selectionText.GetText(), "Enable one block selection");
  EXPECT_EQ(bottlesText.GetText(), "FreeBottles ON");
  // The engine is declared first and so destroyed last; clearing the world here removes the panel
  // while the rig is still alive.
  engine.GetWorld().Clear();
}

}  // namespace
}  // namespace Game
