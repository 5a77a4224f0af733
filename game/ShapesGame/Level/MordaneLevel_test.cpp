/*
 * Plays small figures through the shapes fixture and checks the level together with the selector,
 * tray scaler, camera rig and saver. Most cases start the four-piece figure, put pieces in with
 * Place, let engine time pass, and then compare the recorded signals and the piece states. What
 * holds straight after a call is checked before time is advanced, and what needs an animation to
 * end is checked after it.
 */
#include "game/ShapesGame/Level/MordaneLevel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/tweens/Tweens.h"
#include "engine/world/Camera.h"
#include "game/ShapesGame/Camera/CameraSetup.h"
#include "game/ShapesGame/Figures/Cube.h"
#include "game/ShapesGame/Figures/GatheredFigure.h"
#include "game/ShapesGame/Input/FigureSelector.h"
#include "game/ShapesGame/Saves/MordaneSaver.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"
#include "game/ShapesGame/testing/ShapesPlayFixture.h"
#include "game/Shared/ShellSignals.h"

namespace Game::Shapes {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Rows, top first: 1 2 4 / 3 3 4: two single cubes, a domino under them and a tall piece beside.
const GatheredFigureConfig kFourPieces{"Four", {{1, 3}, {2, 3}, {4, 4}}};

class MordaneLevelTest : public ::testing::Test {
 protected:
  // Puts a piece in without the selector. The state is set before the signal because listeners
  // count the pieces by state when it arrives.
  void Place(Figure& piece) {
    fixture.DropInPlace(piece);
    piece.SetFigureState(FigureState::PutInHole);
    fixture.signals->Fire(FigurePartIsPutInHole{&piece});
  }

  // Each inner list of the figure is a column read from the top: {1, 3} is piece 1 above piece 3,
  // and {4, 4} is the tall piece.
  testing::ShapesPlayFixture fixture{{kFourPieces}};
};

TEST_F(MordaneLevelTest, TheLastPieceInCompletesOnceInTheFlowsOrderAndNotWhileAPieceIsOut) {
  MordaneLevel& level = fixture.StartLevel("Four");
  fixture.Trace<LevelCompleting>("LevelCompleting");
  fixture.Trace<DisableButtons>("DisableButtons");
  fixture.Trace<BlockInput>("BlockInput");
  fixture.Trace<HideHintCubes>("HideHintCubes");
  fixture.Trace<LevelCompletedWindowOpening>("LevelCompletedWindowOpening");
  Place(fixture.Piece(1));
  Place(fixture.Piece(2));
  // The domino is still out: a piece flying back, or held, is not in the board.
  fixture.Piece(3).SetFigureState(FigureState::Selected);
  // Three of four pieces are now in and the domino is held, so this landing must not complete the
  // level.
  Place(fixture.Piece(4));
  EXPECT_TRUE(fixture.trace.empty());
  EXPECT_TRUE(level.AnyFigurePlaced());
  EXPECT_EQ(level.AlreadyPutCount(), 3);

  // Two drops that end together: both flagged before either move ends.
  fixture.Piece(3).SetFigureState(FigureState::PutInHole);
  // At both of these signals all four pieces already read as put in, so a check of the states
  // alone would complete the level twice. The trace below allows each completion signal once.
  fixture.signals->Fire(FigurePartIsPutInHole{&fixture.Piece(3)});
  fixture.signals->Fire(FigurePartIsPutInHole{&fixture.Piece(4)});
  fixture.app.Engine().Seconds(5);
  EXPECT_THAT(fixture.trace, ElementsAre("LevelCompleting", "DisableButtons", "BlockInput", "HideHintCubes",
                                         "LevelCompletedWindowOpening"));
  // Completion empties the list of pieces while the count stays at 4, so the count cannot be taken
  // from that list afterwards.
  EXPECT_TRUE(level.Figures().empty());
  EXPECT_EQ(level.AlreadyPutCount(), 4);
}

TEST_F(MordaneLevelTest, ADropOverTwoPlacedPiecesSendsBothBackAndProgressCountsTheDropFromItsRelease) {
  fixture.StartLevel("Four");
  std::vector<float> progress;
  // Held in a variable for the whole test, since dropping a subscription ends it.
  const engine::Subscription reports = fixture.signals->Subscribe<LevelProgressChanged>(
      [&](const LevelProgressChanged& changed) { progress.push_back(changed.currentProgress); });
  fixture.Trace<FigurePartDeselectionDone>("back");
  fixture.Trace<FigurePartIsPutInHole>("in");
  Place(fixture.Piece(1));
  Place(fixture.Piece(2));
  Place(fixture.Piece(4));
  // Drops the three landings traced so far. The progress list is not cleared, so it still starts
  // with their values.
  fixture.trace.clear();

  // The domino is lifted and released over the row of the two single cubes, during its lift.
  Figure& domino = fixture.Piece(3);
  auto selector = fixture.Resolve<FigureSelector>();
  const engine::Vector3 solved = domino.GetTransform().Position();
  // The selector takes a tween along with the piece; this one lasts 0.1 seconds and changes
  // nothing.
  selector->SelectFigure(domino, solved, engine::Tweens::Value(0.0f, 1.0f, 0.1f, [](float) {}));
  fixture.DropInPlace(domino);
  const engine::Vector3 gathered = domino.GetTransform().Position();
  // Adding 1 to z aims one row above the domino's own place, where pieces 1 and 2 lie.
  selector->SetTargetPosition({gathered.x, 1, gathered.z + 1 + domino.GetBottomCubeZ()});
  selector->DeselectFigure();
  // Checked before any time passes: the piece counts as put in from its release, not from the end
  // of its glide.
  EXPECT_EQ(domino.GetFigureState(), FigureState::PutInHole);
  EXPECT_FALSE(selector->IsFigureSelected());
  fixture.app.Engine().Seconds(2);
  // The flights and the sinking start together when the glide ends and take as long.
  EXPECT_THAT(fixture.trace, UnorderedElementsAre("back", "back", "in"));
  EXPECT_EQ(fixture.Piece(1).GetFigureState(), FigureState::Unselected);
  EXPECT_EQ(fixture.Piece(2).GetFigureState(), FigureState::Unselected);
  // The three placements give 1/4, 2/4 and 3/4. The drop then brings three reports, two returns
  // and one landing, and each reads 2/4 because pieces 3 and 4 are in and 1 and 2 are out by the
  // time the first is sent. A state changed only on arrival would show other fractions in between.
  EXPECT_THAT(progress, ElementsAre(0.25f, 0.5f, 0.75f, 0.5f, 0.5f, 0.5f));
}

TEST_F(MordaneLevelTest, APieceHeldWhenInputGoesOffFliesBackAndAReturnKeepsTheTrayScale) {
  fixture.StartLevel("Four");
  fixture.Trace<FigurePartDeselectionDone>("back");
  Figure& domino = fixture.Piece(3);
  // Read before the lift, as the scale the piece must come back to.
  const engine::Vector3 trayScale = domino.GetTransform().LocalScale();
  auto selector = fixture.Resolve<FigureSelector>();
  selector->SelectFigure(domino, domino.GetTransform().Position(), engine::Tweens::Value(0.0f, 1.0f, 0.1f, [](float) {}));
  // Half of the 0.1 second tween, so the piece is sent back in the middle of its lift.
  fixture.app.Engine().Seconds(0.05);
  selector->ReturnHeldFigure();
  EXPECT_FALSE(selector->IsFigureSelected());
  // The piece is free again at once, though its flight and the "back" signal take time.
  EXPECT_EQ(domino.GetFigureState(), FigureState::Unselected);
  fixture.app.Engine().Seconds(1);
  EXPECT_EQ(fixture.trace, std::vector<std::string>{"back"});
  EXPECT_NEAR(domino.GetTransform().LocalScale().x, trayScale.x, 1e-4f);
  EXPECT_EQ(domino.GetTransform().Position(), domino.InitialPosition());
  // Nothing is held any more: a second call sends nothing.
  selector->ReturnHeldFigure();
  fixture.app.Engine().Seconds(1);
  EXPECT_EQ(fixture.trace.size(), 1U);
}

TEST(MordaneTrayTest, AThreeRowTrayIsLaidOutAndReturnedToAtTheThreeRowScale) {
  // Fifteen single cubes: more than two rows of seven at the two-row scale.
  testing::ShapesPlayFixture fixture{{{"Many", {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}, {12, 13, 14}}}}};
  MordaneLevel& level = fixture.StartLevel("Many");
  // The expected scale is worked out from the settings in use, so it follows a change of the
  // three-row percentage.
  const float threeRows = fixture.Resolve<AnimationsSettingsData>()->figureScalePercentForThreeRows * 11;
  EXPECT_NEAR(fixture.Resolve<FigureScaler>()->GetTargetScale(), threeRows, 1e-4f);
  int hidden = 0;
  // Two rows of seven hold 14 pieces, one too few for fifteen, which calls for the smaller scale;
  // two rows of nine then hold 18. Each piece must have been laid out at that scale, not just the
  // scaler's target changed.
  for (const Figure* piece : level.Figures()) {
    EXPECT_NEAR(piece->GetTransform().LocalScale().x, threeRows, 1e-4f);
    hidden += piece->GetGameObject().ActiveSelf() ? 0 : 1;
  }
  // Nine fit a row at the smaller scale: two rows, so no piece waits hidden.
  EXPECT_EQ(hidden, 0);
}

TEST_F(MordaneLevelTest, ADragStartingBesideAPieceTakesTheNearestCubesPieceAndFarAwayNothing) {
  MordaneLevel& level = fixture.StartLevel("Four");
  // The cube farthest right in the tray, and a point beside it, off every cube but within the radius.
  Cube* outer = nullptr;
  for (Figure* piece : level.Figures()) {
    for (Cube* cube : piece->Cubes()) {
      // Going right from the cube with the greatest x brings no other cube nearer than this one,
      // so the expected piece is certain whatever the tray's layout.
      if (outer == nullptr || cube->GetTransform().Position().x > outer->GetTransform().Position().x) outer = cube;
    }
  }
  ASSERT_NE(outer, nullptr);
  const engine::Camera& camera = *engine::Camera::Main();
  // The selector is given screen points, so places in the world are projected through the same
  // camera that it receives.
  const auto screenAt = [&](engine::Vector3 world) {
    const engine::Vector3 screen = camera.WorldToScreenPoint(world);
    return engine::Vector2{screen.x, screen.y};
  };
  auto selector = fixture.Resolve<FigureSelector>();
  const auto noHologram = [] { return engine::Tweens::Value(0.0f, 1.0f, 0.1f, [](float) {}); };
  selector->TryGetFigure(screenAt(outer->GetTransform().Position() + engine::Vector3{0.7f, 0, 0}), camera, 1, noHologram());
  EXPECT_EQ(selector->SelectedFigure(), outer->GetGameObject().GetComponentInParent<Figure>());
  // Let go before the second try, or the last check would still see this selection. The second
  // that follows gives the piece time to fly back.
  selector->DeselectFigure();
  fixture.app.Engine().Seconds(1);
  // Three units away is beyond the pick radius, so even the nearest cube is not taken.
  selector->TryGetFigure(screenAt(outer->GetTransform().Position() + engine::Vector3{3, 0, 0}), camera, 1, noHologram());
  EXPECT_FALSE(selector->IsFigureSelected());
}

TEST_F(MordaneLevelTest, ACentredBoardLeavesTheRigAtItsStartAndNoOffset) {
  fixture.StartLevel("Four");
  auto camera = fixture.Resolve<Corvath::Core::IProvider<CameraSetup>>()->Instance();
  // Stops the test here if there is no rig, since the lines below dereference it.
  ASSERT_NE(camera, nullptr);
  const engine::Vector3 offset = camera->LevelOffset();
  EXPECT_NEAR(offset.x, 0, 1e-4f);
  EXPECT_NEAR(offset.z, 0, 1e-4f);
  // With a zero offset the rig has to stay at its starting z of -4.7.
  EXPECT_NEAR(camera->GetTransform().Position().z, -4.7f, 1e-4f);
}

TEST_F(MordaneLevelTest, ASaveRestoresOnlyOntoItsFigureWithExactlyItsPieces) {
  MordaneLevel& level = fixture.StartLevel("Four");
  Place(fixture.Piece(4));
  // Taken with only piece 4 on the board, so the save holds both a placed piece and pieces still
  // out.
  const MordaneSave save = MordaneSaver::Record("Four", level.Figures());
  struct Case {
    const char* name;
    std::string id;
    int dropped;  // an entry left out, or 0
    bool extra;
    bool fits;
  };
  const std::vector<Case> cases = {
      {"as written", "Four", 0, false, true},
      {"another figure", "Five", 0, false, false},
      {"a piece missing", "Four", 2, false, false},
      {"a piece more", "Four", 0, true, false},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that one case's edit does not reach the next.
    MordaneSave changed = save;
    auto& positions = changed.GatheredByUserState.Positions;
    // Entries are matched by name: a dropped value of 2 removes "Figure_2". The extra entry below,
    // "Figure_9", names a piece this figure does not have.
    if (c.dropped) std::erase_if(positions, [&](const FigurePosition& p) { return p.FigureName == "Figure_" + std::to_string(c.dropped); });
    if (c.extra) positions.push_back({"Figure_9", 0, 0, 0, FigureState::PutInHole});
    EXPECT_EQ(MordaneSaver::SaveIsSuitable(changed, c.id, level.Figures()), c.fits) << c.name;
  }

  // Restored: the placed piece back on the board at full size, the others take their saved state.
  const engine::Vector3 placed = fixture.Piece(4).GetTransform().Position();
  // Moves and shrinks every piece first, so that whatever the restore writes can be told from what
  // was already there.
  for (Figure* piece : level.Figures()) {
    piece->SetFigureState(FigureState::Unselected);
    piece->GetTransform().SetPosition({9, 9, 9});
    piece->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
  }
  MordaneSaver::UpdateFromSave(save.GatheredByUserState.Positions, level.Figures());
  EXPECT_EQ(fixture.Piece(4).GetFigureState(), FigureState::PutInHole);
  EXPECT_EQ(fixture.Piece(4).GetTransform().Position(), placed);
  EXPECT_EQ(fixture.Piece(4).GetTransform().LocalScale(), (engine::Vector3{1, 1, 1}));
  // A piece saved as out takes only its state from the save; its position stays where the loop
  // above put it.
  EXPECT_EQ(fixture.Piece(1).GetTransform().Position(), (engine::Vector3{9, 9, 9}));

  // Tutorial levels write nothing and keep the record from before.
  auto saver = fixture.Resolve<MordaneSaver>();
  // Loads a record first, so that there is one to keep when saving is off.
  saver->Deserialize(save, {});
  fixture.levels->tutorial = true;
  const int requests = fixture.saves->requests;
  saver->Save();
  EXPECT_EQ(fixture.saves->requests, requests);
  // A landing on a tutorial level must neither request a save nor alter the number of recorded
  // positions.
  Place(fixture.Piece(1));
  EXPECT_EQ(saver->Serialize().GatheredByUserState.Positions.size(), save.GatheredByUserState.Positions.size());
  EXPECT_EQ(fixture.saves->requests, requests);
}

}  // namespace
}  // namespace Game::Shapes
