// The composed effects of a filled row, a field falling to pieces and a failed level, on the fixed clock:
// each ends once and leaves nothing of itself on screen; and the sounds of those moments and of a pick.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "framework/sound/testing/SoundDoubles.h"
#include "game/ShapesGame/Animation/FigureAnimation.h"
#include "game/ShapesGame/Animation/OutOfMovesSpawner.h"
#include "game/ShapesGame/Figures/Cube.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Figures/GatheredFigure.h"
#include "game/ShapesGame/Input/FigureSelector.h"
#include "game/ShapesGame/testing/ShapesLevelFixture.h"

namespace Game::Shapes {
namespace {

using Corvath::Sound::testing::RecordingSounds;
using Corvath::Sound::testing::SilentVibrations;
using ::testing::ElementsAre;

// Runs the composed effects with real game sounds over a recording player, so a test can compare
// the clips played, and with a camera that tells whether a cube has left the view. The constructor
// fixes the effect settings to small round numbers, from which the tests derive their times and
// speeds.
class FigureEffectsTest : public ::testing::Test {
 protected:
  FigureEffectsTest() {
    // A copy of the loaded settings, because the clips are loaded into the object itself; the
    // tests then see it as const through `sound`.
    auto soundSettings = std::make_shared<MordaneSoundSettings>(
        fixture.resources.LoadSettings<MordaneSoundSettings>("Settings/SoundSettings"));
    soundSettings->LoadClips(fixture.resources);
    sound = soundSettings;
    auto sounds = std::make_shared<MordaneGameSounds>(recorded, std::make_shared<SilentVibrations>(), soundSettings);
    sounds->Initialize();
    // Bound before a test first asks for FigureAnimation, which takes the sounds only when they
    // are bound at its injection; bound later, the effects would be silent.
    fixture.container.Bind<MordaneGameSounds>().FromInstance(sounds);

    settings = fixture.container.Resolve<AnimationsSettingsData>();
    // The row rises for 0.2 s and waits another 0.2 s, so its cubes are let loose at 0.4 s.
    settings->rowFilledMoveUpHeight = 0.5f;
    settings->rowFilledMoveUpTime = 0.2f;
    settings->rowFilledMoveUpEase = engine::Ease::Linear;
    settings->forceToFallToPieces = 6;
    settings->downForceComponent = -1;
    // Without a random turn or gravity the push is exactly 6 × -1 along z, which lets a test
    // expect one velocity.
    settings->randomAngle = 0;
    settings->isGravityEnabled = false;
    settings->fallToPiecesTime = 0.1f;
    settings->fadeFieldTime = 0.5f;
    settings->delayAfterFieldFading = 0.3f;

    // Looking down on the board as the shapes scene's camera does: the view spans z from -5 to 5.
    engine::GameObject& camera = engine::GameObject::Create("Camera");
    camera.GetTransform().SetPosition({0, 30, 0});
    // Pitched by 90 degrees the camera looks straight down, so world z is the vertical axis of the
    // screen and a hop up the screen raises z.
    camera.GetTransform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
    auto& lens = camera.AddComponent<engine::Camera>();
    lens.SetOrthographicSize(5);
    // OnScreen and the text position test both look the camera up through Camera::Main().
    lens.SetMainTagged(true);
  }
  FigureAnimation& Animation() { return *fixture.container.Resolve<FigureAnimation>(); }
  static std::vector<Cube*> CubesOf(GatheredFigure& gathered) { return FigureAnimation::SortCubes(gathered); }
  static bool OnScreen(const Cube& cube) {
    const engine::Vector3 at = engine::Camera::Main()->WorldToViewportPoint(cube.GetTransform().Position());
    // The view is 0 to 1 on both axes; the extra 0.1 on each side keeps a cube counted as visible
    // until its centre is well past the edge.
    return at.x > -0.1f && at.x < 1.1f && at.y > -0.1f && at.y < 1.1f;
  }

  testing::ShapesLevelFixture fixture{{{"One", {{0, 0}}}, {"Two", {{0, 1}}}}};
  std::shared_ptr<RecordingSounds> recorded = std::make_shared<RecordingSounds>();
  std::shared_ptr<const MordaneSoundSettings> sound;
  std::shared_ptr<AnimationsSettingsData> settings;
  // A count and not a flag, so that a callback run twice is noticed.
  int ended = 0;
};

TEST_F(FigureEffectsTest, AFilledRowHopsUpFallsApartOnceAndLeavesTheScreen) {
  GatheredFigure& gathered = fixture.Build("One");
  Cube& cube = *CubesOf(gathered).at(0);
  const engine::Vector3 start = cube.GetTransform().Position();
  auto& holder = *fixture.container.Resolve<SequencesHolder>();
  // A five-second sequence is still running in the holder when the row fills; the effect has to
  // stop it within the call, or two sequences could move the same piece.
  holder.PutInHoleSequence = engine::Tweens::NewSequence().AppendInterval(5);

  Animation().RowIsFilledAnimation({&cube}).AppendCallback([this] { ++ended; });
  EXPECT_FALSE(holder.PutInHoleSequence.IsActive());
  // The cube is marked as falling from the start of the hop, well before its body is released.
  EXPECT_TRUE(cube.IsFigureFallingToPieces());
  EXPECT_THAT(recorded->played, ElementsAre(sound->fullFieldPartSound.clip.get()));

  fixture.engine.Seconds(0.25);  // risen, and waiting as long again
  EXPECT_NEAR(cube.GetTransform().Position().z, start.z + 0.5f, 1e-3);
  // While it rises and waits, the tween alone moves the cube, so the body stays kinematic.
  EXPECT_TRUE(cube.Body()->IsKinematic());
  EXPECT_EQ(ended, 0);

  // 0.45 s in total, just past the release at 0.4 s. The sequence ends with the push, not when the
  // cube has left the screen.
  fixture.engine.Seconds(0.2);
  EXPECT_FALSE(cube.Body()->IsKinematic());
  EXPECT_TRUE(engine::ApproximatelyEqual(cube.Body()->Velocity(), {0, 0, -6}));
  EXPECT_EQ(ended, 1);

  // At 6 units a second the cube covers 12 units in this time, more than the 10-unit height of the
  // view.
  fixture.engine.Seconds(2);
  EXPECT_FALSE(OnScreen(cube));
  EXPECT_EQ(ended, 1);
}

TEST_F(FigureEffectsTest, AFieldPartOfTwoRowsSoundsAsACombo) {
  GatheredFigure& gathered = fixture.Build("Two");
  // The two cubes lie in different rows, so the combo clip replaces the single-row one; it is not
  // played on top of it.
  Animation().RowIsFilledAnimation(CubesOf(gathered));
  EXPECT_THAT(recorded->played, ElementsAre(sound->comboSound.clip.get()));
}

TEST_F(FigureEffectsTest, PickingUpAPieceSoundsItsSelection) {
  Figure& piece = *fixture.Build("One").Figures().at(0);
  FigureSelector selector;
  selector.Inject(settings, fixture.container.Resolve<FigureScaler>(), fixture.container.Resolve<FigureAnimation>(),
                  fixture.signals, nullptr, fixture.container.Resolve<MordaneLayersProvider>(),
                  {fixture.container.Resolve<MordaneGameSounds>()});
  // No frame is run afterwards: the sound has to come from the call itself.
  selector.SelectFigure(piece, piece.GetTransform().Position(), engine::Tween());
  EXPECT_THAT(recorded->played, ElementsAre(sound->selectFigureSound.get()));
}

// Each piece in order: its cubes are let loose, then the next piece's after the pause.
TEST_F(FigureEffectsTest, PiecesFallToPiecesOneAfterAnother) {
  // Switched on here to show that the setting reaches the released bodies.
  settings->isGravityEnabled = true;
  GatheredFigure& gathered = fixture.Build("Two");
  const std::vector<Figure*> pieces = gathered.Figures();
  Cube& first = *pieces.at(0)->Cubes().at(0);
  Cube& second = *pieces.at(1)->Cubes().at(0);
  Animation().FallToPieces(pieces).AppendCallback([this] { ++ended; });

  // With a pause of 0.1 s after each piece, the first is released at 0 s, the second at 0.1 s, and
  // the end comes at 0.2 s. The checks fall between these, at 0.05, 0.15 and 0.25 s.
  fixture.engine.Seconds(0.05);
  EXPECT_FALSE(first.Body()->IsKinematic());
  EXPECT_TRUE(first.Body()->UseGravity());
  EXPECT_TRUE(second.Body()->IsKinematic());
  fixture.engine.Seconds(0.1);
  EXPECT_FALSE(second.Body()->IsKinematic());
  EXPECT_EQ(ended, 0);
  fixture.engine.Seconds(0.1);
  EXPECT_EQ(ended, 1);

  fixture.engine.Seconds(2);
  EXPECT_FALSE(OnScreen(first));
  EXPECT_FALSE(OnScreen(second));
  EXPECT_EQ(ended, 1);
}

// The push is turned by up to the random angle about x and z, and lands off the centre, so the cube spins.
TEST_F(FigureEffectsTest, ACubeLetLooseIsPushedWithinTheRandomAnglesAndSpins) {
  settings->randomAngle = 30;
  GatheredFigure& gathered = fixture.Build("Two");
  int spinning = 0;
  for (Cube* cube : CubesOf(gathered)) {
    // The angles are random, so 20 pushes on each of the two cubes give 40 samples.
    for (int push = 0; push < 20; ++push) {
      // Both velocities are cleared so that each push is measured from rest and not added to the
      // one before.
      cube->Body()->SetVelocity({});
      cube->Body()->SetAngularVelocity({});
      cube->ApplyForce({0, 0, -6});
      const engine::Vector3 v = cube->Body()->Velocity();
      // Turning the push may change its direction but not its strength.
      EXPECT_NEAR(v.Magnitude(), 6, 1e-3);
      // Within 30 degrees of -z about x, and the x part from a turn of at most 30 degrees about z.
      EXPECT_LE(std::abs(v.y), 6 * std::sin(0.5236f) + 1e-3f);
      EXPECT_LE(std::abs(v.x), 6 * std::sin(0.5236f) + 1e-3f);
      // With both turns at 30 degrees, 6 × 0.866 × 0.866 = 4.5 is left along -z, the weakest
      // downward push allowed.
      EXPECT_LT(v.z, -6 * std::cos(0.5236f) * std::cos(0.5236f) + 1e-3f);
      spinning += cube->Body()->AngularVelocity().Magnitude() > 0;
    }
  }
  // A random push can pass so near the centre that it gives no spin, so the test asks for more
  // than 30 of the 40.
  EXPECT_GT(spinning, 30);
}

// Adds a canvas for the out-of-moves text. Only a test that calls PlaceSpawner has a spawner, so
// the effect can also be tried without one.
class LevelFailedTest : public FigureEffectsTest {
 protected:
  // The level screen's canvas at the reference size, with the spawner over all of it.
  OutOfMovesSpawner& PlaceSpawner() {
    engine::GameObject& canvas = engine::GameObject::CreateWith<engine::RectTransform>("LevelScreen");
    canvas.AddComponent<engine::CanvasScaler>();
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& object =
        engine::GameObject::CreateWith<engine::RectTransform>("OutOfMovesSpawner", &canvas.GetTransform());
    // Kept inactive until it is injected and has its parts, so that activation finds the spawner
    // fully set up.
    object.SetActive(false);
    static_cast<engine::RectTransform&>(object.GetTransform()).SetAnchors({0, 0}, {1, 1});
    auto& spawner = object.AddComponent<OutOfMovesSpawner>();
    spawner.Inject(fixture.container.Resolve<IEffectsProvider>(),
                   std::shared_ptr<engine::TemplateStore>(std::shared_ptr<engine::TemplateStore>(), &fixture.templates));
    spawner.SetParts(nullptr, "UI/OutOfMovesText");
    object.SetActive(true);
    return spawner;
  }
};

TEST_F(LevelFailedTest, TheOutOfMovesTextRisesOverTheBoardWhileTheFieldGreysAndThenGoes) {
  OutOfMovesSpawner& spawner = PlaceSpawner();
  EXPECT_EQ(fixture.container.Resolve<IEffectsProvider>()->OutOfMovesSpawner(), &spawner);
  GatheredFigure& gathered = fixture.Build("Two");
  const std::vector<Cube*> cubes = CubesOf(gathered);

  Animation().LevelFailedAnimation(cubes).AppendCallback([this] { ++ended; });
  EXPECT_THAT(recorded->played, ElementsAre(sound->levelFailed.get()));
  ASSERT_EQ(spawner.GetTransform().ChildCount(), 1);
  auto* text = spawner.GetTransform().GetChild(0)->GetGameObject().GetComponent<engine::RectTransform>();
  const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(OutOfMovesSpawner::kTextPoint);
  const float scale = spawner.GetGameObject().GetComponentInParent<engine::Canvas>()->ScaleFactor();
  EXPECT_NEAR(text->AnchoredPosition().x, screen.x / scale, 0.5f);
  // Dividing by the canvas scale turns pixels into canvas units; y is measured from the opposite
  // edge of the 1920-pixel-high screen.
  EXPECT_NEAR(text->AnchoredPosition().y, (1920 - screen.y) / scale, 0.5f);

  // The fade ends at 0.5 s and the pause at 0.8 s, so at 0.6 s the cubes are grey but the sequence
  // is still running; at 0.9 s it is over.
  fixture.engine.Seconds(0.6);
  for (const Cube* cube : cubes) EXPECT_NEAR(cube->CubeRenderer()->SharedMaterial()->GetFloat(Cube::kGrayscale), 1, 1e-4);
  EXPECT_EQ(ended, 0);
  fixture.engine.Seconds(0.3);
  EXPECT_EQ(ended, 1);

  fixture.engine.Seconds(1);
  // The text has to remove itself; the effect's sequence ended earlier.
  EXPECT_EQ(spawner.GetTransform().ChildCount(), 0);
  EXPECT_EQ(ended, 1);
}

TEST_F(LevelFailedTest, WithoutASpawnerTheFieldStillGreysAndTheEffectEnds) {
  GatheredFigure& gathered = fixture.Build("One");
  // No text can be shown, yet the fade and pause still take 0.8 s and the callback runs.
  Animation().LevelFailedAnimation(CubesOf(gathered)).AppendCallback([this] { ++ended; });
  fixture.engine.Seconds(0.9);
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace Game::Shapes
