/*
 * Checks the coin effect through real templates run in a test app. Each test fires coins, steps
 * the engine's time and compares the idle pool and the count with what the pool of seven allows.
 * The longest flight is set to 0.9 seconds, so a step of one second lands every coin in the air.
 */
#include "game/FX/TargetCoint/TargetCoinFx.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/Scripts/Context/testing/TestApp.h"

namespace Game::Fx {
namespace {

constexpr const char* kCoinJson = R"({"name": "Coin", "transform": {"type": "RectTransform", "sizeDelta": [40, 40]},
  "components": [{"type": "Image", "sprite": "Coin"}]})";

// A counter at (500, 0) with a pool of seven coins, and a trigger at (0, 0).
constexpr const char* kEffectJson = R"({"name": "Effect", "transform": {"type": "RectTransform"},
  "components": [{"type": "Target_FX", "coinUIText": "Counter", "target": "Counter",
    "animatedCoinTemplate": "UI/Coin", "maxCoins": 7, "minAnimDuration": 0.5, "maxAnimDuration": 0.9,
    "easeType": "InQuad", "spread": 30}],
  "children": [
    {"name": "Counter", "transform": {"type": "RectTransform", "anchoredPosition": [500, 0]},
     "components": [{"type": "Text", "text": "0"}]},
    {"name": "Trigger", "transform": {"type": "RectTransform"},
     "components": [{"type": "Button"}, {"type": "Activate", "testButtons": ["Trigger"]}]}]})";

class TargetCoinFxTest : public ::testing::Test {
 protected:
  TargetCoinFxTest() {
    app_.Start();
    engine::UiTemplateTypes::Register(app_.Services().Components);
    // Both sets of types must be registered before the template that names them is instantiated.
    RegisterTargetCoinTypes(app_.Services().Components);
    root_ = &app_.Services().Templates.Instantiate("Effect");
    // One frame lets Start run, which fills the pool; the tests count on seven idle coins.
    app_.Engine().Frame();
    effect_ = root_->GetComponent<Target_FX>();
  }
  // The destructor's body runs before the members are destroyed, so the effect goes while the app
  // still exists.
  ~TargetCoinFxTest() override { engine::Destroy(*root_); }

  std::string CounterText() const {
    return root_->GetTransform().Find("Counter")->GetGameObject().GetComponent<engine::Text>()->GetText();
  }

  Corvath::Core::testing::TestApp app_{{{"UI/Coin.json", kCoinJson}, {"Effect.json", kEffectJson}}};
  engine::GameObject* root_ = nullptr;
  Target_FX* effect_ = nullptr;
};

TEST_F(TargetCoinFxTest, ABurstLargerThanThePoolFliesOnlyTheIdleCoinsAndEachLandingCountsOne) {
  ASSERT_EQ(effect_->IdleCoins(), 7U);
  effect_->Animate({0, 0, 0}, 10);
  EXPECT_EQ(effect_->IdleCoins(), 0U) << "seven fly, three are dropped";
  app_.Engine().Seconds(1);
  EXPECT_EQ(effect_->Coins(), 7);
  EXPECT_EQ(CounterText(), "7");
  EXPECT_EQ(effect_->IdleCoins(), 7U);
  app_.Engine().Seconds(1);
  EXPECT_EQ(effect_->Coins(), 7) << "the dropped three never come";
}

TEST_F(TargetCoinFxTest, CoinsInFlightAreNotReusedUntilTheyLand) {
  effect_->Animate({0, 0, 0}, 5);
  // The first burst leaves two of the seven idle, so this one flies two and the count ends at 7,
  // not 10.
  effect_->AddCoins({0, 0, 0}, 5);
  EXPECT_EQ(effect_->IdleCoins(), 0U);
  app_.Engine().Seconds(1);
  EXPECT_EQ(effect_->Coins(), 7);
  effect_->Animate({0, 0, 0}, 3);
  app_.Engine().Seconds(1);
  EXPECT_EQ(effect_->Coins(), 10) << "the count only rises";
}

TEST_F(TargetCoinFxTest, TheTriggerFiresSevenCoinsOnceAndGoes) {
  engine::Transform* trigger = root_->GetTransform().Find("Trigger");
  ASSERT_NE(trigger, nullptr);
  // Press reaches TestButton through the listener added for testButtons; kTestCoins equals the
  // pool's size, so no coin stays idle.
  trigger->GetGameObject().GetComponent<engine::Button>()->Press();
  EXPECT_EQ(effect_->IdleCoins(), 0U);
  app_.Engine().Seconds(1);
  EXPECT_EQ(effect_->Coins(), Activate::kTestCoins);
  EXPECT_EQ(root_->GetTransform().Find("Trigger"), nullptr);
}

}  // namespace
}  // namespace Game::Fx
