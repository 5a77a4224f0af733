/*
 * Checks that the info button's attention mark shows at first, goes when the info window is
 * opened, and stays hidden on a button made afterwards. Buttons are assembled by hand and the
 * shared window app supplies the builder.
 */
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "game/Shared/Views/GiftBox/GiftBoxViews.h"
#include "game/Shared/Views/testing/WindowTestApp.h"

namespace Game {
namespace {

class GiftBoxInfoTest : public ::testing::Test {
 protected:
  struct InfoButton {
    GiftBoxInfoButton* button = nullptr;
    engine::GameObject* mark = nullptr;
  };
  InfoButton MakeButton() {
    engine::GameObject& object = engine::GameObject::Create("Info");
    engine::GameObject& mark = engine::GameObject::Create("Mark");
    mark.GetTransform().SetParent(&object.GetTransform());
    auto& info = object.AddComponent<GiftBoxInfoButton>();
    info.Inject(app_.Container().Resolve<Corvath::Ui::UiBuilder>());
    info.SetAttentionMark(&mark);
    // Start runs in this frame and sets the mark from the stored preference, so the builder and
    // the mark must already be in place.
    app_.Engine().Frame();
    return {&info, &mark};
  }

  testing::WindowTestApp app_{"UI/GiftBoxesInfoWindow"};
};

TEST_F(GiftBoxInfoTest, TheMarkShowsUntilTheInfoWindowHasBeenOpenedOnce) {
  InfoButton first = MakeButton();
  EXPECT_TRUE(first.mark->ActiveSelf());
  first.button->OpenInfoWindow();
  app_.Engine().Frame();
  auto* window = app_.Windows().FindWindow<GiftBoxesInfoWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(first.mark->ActiveSelf());
  app_.Press(*window, "Panel/OkButton");
  // Leaves the window a second of engine time to close before it is looked up again.
  app_.Engine().Seconds(1);
  EXPECT_EQ(app_.Windows().FindWindow<GiftBoxesInfoWindow>(), nullptr);

  InfoButton later = MakeButton();  // remembered in the preferences
  EXPECT_FALSE(later.mark->ActiveSelf());
}

}  // namespace
}  // namespace Game
