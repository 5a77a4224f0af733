/*
 * Tests the HUD effects on objects built in code, without templates. Each test attaches the
 * component, hands it its parts and advances the test engine before reading sizes, colours or
 * scales. Parts are set before the first frame, because Start already reads them. The expected
 * values follow from the numbers given to the parts.
 */
#include "game/ShapesGame/Views/ShapesHudEffects.h"

#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "framework/Shared/Ui/UiRoot.h"

namespace Game::Shapes {
namespace {

class ShapesHudEffectsTest : public ::testing::Test {
 protected:
  // Makes an object with a rectangle of the given size; without a parent it stands at the root.
  engine::RectTransform& Rect(const char* name, engine::Vector2 size, engine::Transform* parent = nullptr) {
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    return rect;
  }

  engine::testing::TestEngine engine_{0.05};
};

TEST_F(ShapesHudEffectsTest, TheSizeDeltaBarFillsItsBodysWidthAndKeepsItsHeight) {
  engine::RectTransform& body = Rect("Body", {400, 30});
  engine::RectTransform& fill = Rect("Fill", {0, 20}, &body.GetTransform());
  auto& bar = body.GetGameObject().AddComponent<SizeDeltaProgressBarView>();
  bar.SetParts(&body, &fill);
  engine_.Frame();
  bar.UpdateView(0.25f);
  // A quarter of the body's 400 is 100, and the height of 20 is the fill's own, not the body's 30.
  EXPECT_EQ(fill.SizeDelta(), (engine::Vector2{100, 20}));
}

TEST_F(ShapesHudEffectsTest, AFloatingPrizeMovesByItsOffsetFadesItsPartsAndGoes) {
  engine::RectTransform& root = Rect("Prize", {100, 50});
  auto& score = engine::GameObject::Create("Score", &root.GetTransform()).AddComponent<engine::Text>();
  auto& shadow = engine::GameObject::Create("Shadow", &root.GetTransform()).AddComponent<engine::Text>();
  auto& coin = engine::GameObject::Create("Coin", &root.GetTransform()).AddComponent<engine::Image>();
  auto& prize = root.GetGameObject().AddComponent<PrizeEffect>();
  prize.SetTexts(&score, &shadow);
  prize.SetCoin(&coin);
  // The offset is purely vertical and the effect lasts half a second, so the first check falls
  // about halfway.
  prize.SetMotion({.duration = 0.5f, .fadeAnimation = {}, .moveAnimation = {}, .moveVector = {0, 120}});
  prize.SetPosition({10, 20});
  prize.SetText("+25");
  EXPECT_EQ(shadow.GetText(), "+25");
  // A weak reference is the way to see the removal, since root itself dangles once the object is
  // destroyed.
  const engine::WeakRef<engine::GameObject> alive = engine::MakeWeak(&root.GetGameObject());
  engine_.Seconds(0.25);
  EXPECT_GT(root.AnchoredPosition().y, 20);
  EXPECT_LT(coin.GetColor().a, 1);
  EXPECT_LT(score.GetColor().a, 1);
  // The total is now 0.75 seconds, past the 0.5 second effect, so its last callback has run.
  engine_.Seconds(0.5);
  EXPECT_FALSE(alive);
}

TEST_F(ShapesHudEffectsTest, TheCrossStartsHiddenAndPopsInWhenActivated) {
  engine::GameObject& object = engine::GameObject::Create("Cross");
  auto& image = engine::GameObject::Create("Active", &object.GetTransform()).AddComponent<engine::Image>();
  auto& cross = object.AddComponent<TryCrossView>();
  cross.SetActiveImage(&image);
  engine_.Frame();
  EXPECT_EQ(image.GetTransform().LocalScale(), (engine::Vector3{0, 0, 0}));
  cross.Activate();
  // The pop takes 0.3 seconds, so 0.4 leaves it finished at full scale and past any overshoot.
  engine_.Seconds(0.4);
  EXPECT_EQ(image.GetTransform().LocalScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(ShapesHudEffectsTest, TheAdBackdropCoversTheLocalRootWithAMarginAndFailsWithoutOne) {
  engine::testing::LogCapture log;
  engine::RectTransform& lonely = Rect("Lonely", {10, 10});
  lonely.GetGameObject().AddComponent<MRecBackground>().SetBackground(&lonely);
  engine_.Frame();
  // The exception thrown in Start does not leave the frame; it shows up as one log line.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("Can not find UiRoot of type UiRootType.Local"), std::string::npos);
  // The root is looked for before the backdrop is resized, so the failure leaves the size as it
  // was.
  EXPECT_EQ(lonely.SizeDelta(), (engine::Vector2{10, 10}));

  engine::RectTransform& root = Rect("LocalRoot", {1080, 1920});
  // Different scales on the two axes show that each is divided by its own: 1080 / 0.5 * 1.15 =
  // 2484 and 1920 / 0.25 * 1.15 = 8832.
  root.GetTransform().SetLocalScale({0.5f, 0.25f, 1});
  root.GetGameObject().AddComponent<Corvath::Ui::UiRoot>().SetType(Corvath::Ui::UiRootType::Local);
  engine::RectTransform& backdrop = Rect("Backdrop", {10, 10}, &root.GetTransform());
  backdrop.GetGameObject().AddComponent<MRecBackground>().SetBackground(&backdrop);
  engine_.Frame();
  EXPECT_NEAR(backdrop.SizeDelta().x, 1080 / 0.5f * MRecBackground::Margin, 0.01f);
  EXPECT_NEAR(backdrop.SizeDelta().y, 1920 / 0.25f * MRecBackground::Margin, 0.01f);
}

}  // namespace
}  // namespace Game::Shapes
