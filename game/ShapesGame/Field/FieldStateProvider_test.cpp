/*
 * Checks which field state a mode gets, and how a drawn form becomes a matrix. The fixture drives
 * a real LevelProvider into a mode through a save, so the provider under test reads the mode the
 * way it does in the game.
 */
#include "game/ShapesGame/Field/FieldStateProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/testing/TestLevelParts.h"
#include "game/ShapesGame/Field/FigureForm.h"
#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"

namespace Game::Shapes {
namespace {

class FieldStateProviderTest : public ::testing::Test {
 protected:
  // Loads a save in which just the mode is set, then injects the level provider again, so one test
  // may call this repeatedly.
  FieldStateProvider& In(GameMode mode) {
    LevelSave save;
    save.Mode = mode;
    levels_->Deserialize(save, {});
    provider_.Inject(levels_);
    return provider_;
  }

  Game::testing::LevelProviderParts parts_;
  // Built from parts_, which must therefore stay declared above it.
  std::shared_ptr<LevelProvider> levels_ = parts_.Make(
      Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()));
  FieldStateProvider provider_;
};

TEST_F(FieldStateProviderTest, TheShapesModeGetsAFieldStateThatAnswersNothing) {
  const auto state = In(GameMode::Mordane).FieldState();
  EXPECT_EQ(state->FieldSize(), 0);
  EXPECT_EQ(state->FillingMatrix(), nullptr);
  EXPECT_FALSE(state->CanFigureBePut({{1}}));
  EXPECT_TRUE(state->GetFullRowsIndexes().empty());
  EXPECT_TRUE(state->TryDoMove({{0, 0}}).empty());
  EXPECT_NE(In(GameMode::Mordane).FieldState(), nullptr);
}

TEST_F(FieldStateProviderTest, AnyOtherModeIsAnError) {
  // Caught by hand because the message is checked as well as the type; FAIL covers the case where
  // nothing is thrown.
  try {
    In(GameMode::Sort).FieldState();
    FAIL() << "no error";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Weird GAae Mode");
  }
}

// The rows are drawn top first, so the last one, {1, 0}, becomes matrix[0], {0, 1} stays in the
// middle and {0, 0} ends up as matrix[2].
TEST(FigureFormTest, AFormDrawnTwoWideAndThreeHighHasItsBottomLeftCellFirst) {
  engine::testing::TestEngine engine;
  FigureForm& form = engine::GameObject::Create("Piece").AddComponent<FigureForm>();
  form.SetForm(2, 3, {{{0, 0}}, {{0, 1}}, {{1, 0}}});
  form.Prepare();
  // ASSERT ends the test here on a wrong size, before the indexing below could run past the end.
  ASSERT_EQ(form.Matrix().size(), 3u);
  EXPECT_EQ(form.Matrix()[0][0], 1);
  EXPECT_EQ(form.Matrix()[1][1], 1);
  EXPECT_EQ(form.Matrix()[2][0], 0);
  engine.GetWorld().Clear();
}

}  // namespace
}  // namespace Game::Shapes
