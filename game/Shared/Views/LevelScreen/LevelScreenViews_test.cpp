/*
 * Checks the level caption, the level number view and the game field. The caption test sets up
 * stub providers by hand; the view and measurement tests build scene objects under a fixture.
 * Choosing a layout is tested as a plain function over a list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"
#include "game/Shared/Views/LevelScreen/LevelNumber.h"
#include "game/Shared/Views/LevelScreen/LevelScreenProviders.h"
#include "game/Shared/Views/testing/HomeViewsFixture.h"
#include "game/Shared/Views/testing/TestLevels.h"

namespace Game {
namespace {

// Answers with whatever the test puts in the public field, and is active just when that field
// holds a value.
class TestChallenges final : public IChallengesLevelProvider {
 public:
  bool Active() const override { return challenge.has_value(); }
  std::optional<ChallengeLevelInfo> CurrentChallenge() const override { return challenge; }
  std::optional<ChallengeLevelInfo> challenge;
};

TEST(LevelNumberTest, NamesTheLevelTheChallengeOrTheLevelJustFinished) {
  struct Case {
    std::optional<ChallengeLevelInfo> challenge;
    bool showOnlyNumber;
    const char* expected;
  };
  const ChallengeLevelInfo challenge{4, 20, false};
  const ChallengeLevelInfo timeAttack{6, 30, true};
  // The level is 7 in each row. Without a challenge the full caption names it, while the
  // number-only form shows 6, one less. The time-attack row keeps the word Level even with the
  // number-only flag set.
  for (const Case& c : {Case{std::nullopt, false, "Level 7"}, Case{std::nullopt, true, "6"},
                        Case{challenge, false, "Challenge 4"}, Case{timeAttack, true, "Level 6"}}) {
    auto levels = std::make_shared<testing::TestLevels>();
    levels->number = 7;
    auto challenges = std::make_shared<TestChallenges>();
    challenges->challenge = c.challenge;
    LevelNumber label;
    label.Inject(levels, challenges);
    label.SetShowOnlyNumber(c.showOnlyNumber);
    EXPECT_EQ(label.Caption(), c.expected);
  }
}

TEST(LevelNumberViewTest, ShowsTheNumberOfItsFirstFrameAndKeepsIt) {
  testing::HomeViewsFixture fixture;
  auto& text = fixture.Scene().AddWith<engine::Text>("Label", {0, 0, 400, 100});
  auto levels = std::make_shared<testing::TestLevels>();
  levels->number = 12;
  auto& view = text.GetGameObject().AddComponent<LevelNumberView>();
  view.Inject(levels);
  view.SetText(&text);
  fixture.Scene().Engine().Frame();
  // A view that read the provider again would show 13 after this.
  levels->number = 13;
  fixture.Scene().Engine().Frame();
  EXPECT_EQ(text.GetText(), "-level 12-");
}

TEST(GameFieldBoundariesTest, TheFirstLayoutForEnoughBottlesIsTakenElseNone) {
  // A layout fits when its bottle limit is at least the count: 3 and 4 take the first entry, 5 and
  // 6 the second, and 7 exceeds both.
  const std::vector<GameFieldBoundariesData> positions{{4, 100, 500}, {6, 80, 600}};
  for (const auto& [bottles, height] : std::vector<std::pair<int, float>>{{3, 500}, {4, 500}, {5, 600}, {6, 600}}) {
    ASSERT_TRUE(GameFieldBoundaries::LayoutFor(positions, bottles)) << bottles;
    EXPECT_EQ(GameFieldBoundaries::LayoutFor(positions, bottles)->Height, height) << bottles;
  }
  EXPECT_FALSE(GameFieldBoundaries::LayoutFor(positions, 7));
  EXPECT_FALSE(GameFieldBoundaries::LayoutFor({}, 1));
}

// The field lies flat: its rectangle is turned into the x-z plane and raised above the ground.
TEST(GameFieldBoundariesTest, TheFieldIsMeasuredInTheGroundPlaneWithItsCentreOnTheGround) {
  testing::HomeViewsFixture fixture;
  engine::GameObject& plane = engine::GameObject::Create("Plane");
  // The quarter turn about x lays the rectangle's height along z; the height is therefore compared
  // without its sign.
  plane.GetTransform().SetLocalEulerAngles({90, 0, 0});
  plane.GetTransform().SetLocalPosition({1, 5, 2});
  engine::GameObject& fieldObject = engine::RectTransform::CreateObject("Field", &plane.GetTransform());
  auto* rect = engine::RectTransform::Of(fieldObject);
  rect->SetSizeDelta({8, 12});
  GameFieldBoundaries field;
  field.SetRect(rect);
  EXPECT_NEAR(field.GetWidth(), 8, 1e-4);
  EXPECT_NEAR(std::abs(field.GetHeight()), 12, 1e-4);
  // The centre is at x 1 and half the width is 4, so the left edge is at 1 - 4 = -3.
  EXPECT_NEAR(field.GetMinX(), -3, 1e-4);
  EXPECT_EQ(field.GetCenter().y, 0);
  EXPECT_NEAR(field.GetCenter().x, 1, 1e-4);
  EXPECT_NEAR(field.GetCenter().z, 2, 1e-4);

  // For up to four bottles, 3 becomes the anchored y and 10 the height; the width of 8 stays.
  field.SetPositions({{4, 3, 10}});
  field.UpdateGameField(4);
  EXPECT_EQ(rect->AnchoredPosition().y, 3);
  EXPECT_NEAR(rect->GetRect().height, 10, 1e-4);
  EXPECT_NEAR(rect->GetRect().width, 8, 1e-4);
  field.UpdateGameField(5);
  EXPECT_NEAR(rect->GetRect().height, 10, 1e-4) << "no layout for five bottles: unchanged";
}

}  // namespace
}  // namespace Game
