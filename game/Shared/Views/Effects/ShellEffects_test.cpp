/*
 * Checks the timed effects of the shell screens by stepping engine time in fixed amounts and
 * reading object state between the steps. The confetti, hand, star and fader tests build their
 * components in a scene, start them by signal or direct call, and look just before and just after
 * a moment when something should change. The numbers passed to Seconds add up within a test, so a
 * changed delay or step moves the later checkpoints too. The star count and point choice are
 * tested as plain functions with a seeded random source.
 */
#include "game/Shared/Views/Effects/ShellEffects.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "engine/io/testing/TempDir.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/resources/ResourceStore.h"
#include "engine/templates/TemplateStore.h"
#include "engine/world/Camera.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Effects/RisingStars.h"
#include "game/Shared/Views/Helpers/ViewHelpers.h"
#include "game/Shared/Views/testing/HomeViewsFixture.h"

namespace Game {
namespace {

class ShellEffectsTest : public ::testing::Test, protected testing::HomeViewsFixture {
 protected:
  // A base constructor runs before a derived one, so these signals are already declared when
  // ConfettiSpawnerTest injects its spawner.
  ShellEffectsTest() {
    Signals().DeclareSignal<LevelCompletedWindowOpening>().OptionalSubscriber();
    Signals().DeclareSignal<GiftBoxWindowOpening>().OptionalSubscriber();
    Signals().DeclareSignal<GiftBoxWindowClosing>().OptionalSubscriber();
  }
  void Seconds(double seconds) { Scene().Engine().Seconds(seconds); }
};

// The shapes mode's side of the confetti: its completion delay and the registry the spawner enters.
class TestLevelEndEffects final : public ILevelEndEffects {
 public:
  float ConfettiDelay() const override { return delay; }
  void RegisterConfettiSpawner(engine::Component& spawner) override { registered = &spawner; }
  float delay = 0.2f;
  engine::Component* registered = nullptr;
};

// Three hidden pieces and a spawner that shows them half a second apart, after the delay given by
// the effects object. With the default delay of 0.2 they are due at 0.2, 0.7 and 1.2 seconds after
// a trigger.
class ConfettiSpawnerTest : public ShellEffectsTest {
 protected:
  ConfettiSpawnerTest() {
    Signals().DeclareSignal<LevelCompleted>().OptionalSubscriber();
    Signals().DeclareSignal<NewBestScore>().OptionalSubscriber();
    engine::GameObject& object = Scene().Add("Confetti", {0, 0, 10, 10}).GetGameObject();
    spawner = &object.AddComponent<ConfettiSpawner>();
    spawner->Inject(SharedSignals(), {effects}, {});
    for (int i = 0; i < 3; ++i) {
      particles.push_back(&Scene().Add("Piece" + std::to_string(i), {0, 0, 1, 1}).GetGameObject());
      // Pieces start switched off, so a piece found on was shown by the spawner.
      particles.back()->SetActive(false);
      spawner->AddParticle(particles.back());
    }
    spawner->SetDelayBetweenShots(0.5f);
    // The spawner enters the effects registry when it starts, not when it is injected, so one
    // frame has to pass before a test looks at `registered`.
    Scene().Engine().Frame();
  }
  bool AnyShown() const {
    return std::any_of(particles.begin(), particles.end(), [](engine::GameObject* p) { return p->ActiveSelf(); });
  }

  // Initialised in the class, so it exists before the constructor body hands it to the spawner.
  std::shared_ptr<TestLevelEndEffects> effects = std::make_shared<TestLevelEndEffects>();
  ConfettiSpawner* spawner = nullptr;
  // The pieces are added on their own and not under the spawner's object, so these pointers can
  // still be read after a test destroys that object.
  std::vector<engine::GameObject*> particles;
};

TEST_F(ConfettiSpawnerTest, ConfettiShownAgainRestartsItsSequenceAndLeavesShownParticlesOn) {
  EXPECT_EQ(effects->registered, spawner) << "it enters the effects registry when it starts";
  Signals().Fire<LevelCompletedWindowOpening>();
  Seconds(0.1);
  EXPECT_FALSE(AnyShown()) << "the shapes mode's completion delay comes first";
  // Now 0.3 seconds in: past the 0.2 delay, well short of the second piece at 0.7.
  Seconds(0.2);
  EXPECT_TRUE(particles[0]->ActiveSelf());
  EXPECT_FALSE(particles[1]->ActiveSelf());
  Signals().Fire<GiftBoxWindowOpening>();  // restarts: the first stays on, the second waits its turn again
  // Without a restart the second piece would have come 0.4 seconds after the second signal.
  // Restarted, it is due at 0.2 + 0.5 = 0.7, so finding it off at 0.6 proves that the wait began
  // anew.
  Seconds(0.6);
  EXPECT_TRUE(particles[0]->ActiveSelf());
  EXPECT_FALSE(particles[1]->ActiveSelf());
  Seconds(0.2);
  EXPECT_TRUE(particles[1]->ActiveSelf());
  Signals().Fire<GiftBoxWindowClosing>();
  EXPECT_FALSE(AnyShown());
  // The third piece was due 1.2 seconds after the restart and hiding came at 0.8, so two more
  // seconds would reveal a sequence that was still running.
  Seconds(2);
  EXPECT_FALSE(particles[2]->ActiveSelf()) << "hiding stopped the sequence";
}

// Each trigger shows the whole row once; each end leaves nothing on.
TEST_F(ConfettiSpawnerTest, EachTriggerShowsEveryParticleAndEachEndHidesThemAll) {
  // With no delay the pieces are due at 0, 0.5 and 1.0 seconds, so the 1.6 seconds below cover the
  // whole row.
  effects->delay = 0;
  struct Case {
    const char* name;
    std::function<void()> show;
    std::function<void()> hide;
  };
  // The rows share one spawner and run in order. The row that destroys it has to stay last,
  // because the others need it to answer their signals.
  const Case cases[] = {
      {"new best score, level completed", [this] { Signals().Fire<NewBestScore>(); },
       [this] { Signals().Fire<LevelCompleted>(); }},
      {"level-completed window, gift box closing", [this] { Signals().Fire<LevelCompletedWindowOpening>(); },
       [this] { Signals().Fire<GiftBoxWindowClosing>(); }},
      {"gift box window, destroyed", [this] { Signals().Fire<GiftBoxWindowOpening>(); },
       [this] { engine::Destroy(spawner->GetGameObject()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.show();
    Seconds(1.6);
    EXPECT_TRUE(std::all_of(particles.begin(), particles.end(), [](engine::GameObject* p) { return p->ActiveSelf(); }));
    c.hide();
    Seconds(1);
    EXPECT_FALSE(AnyShown());
  }
}

// Each pass makes one instance under every position in turn; the passes run until hidden, and what they
// made stays.
TEST_F(ShellEffectsTest, EndlessConfettiKeepsShootingUnderEachPositionUntilHiddenAndKeepsWhatItMade) {
  engine::testing::TempDir resources;
  resources.Write("Effects/Confetti.json", R"({"name": "Burst", "transform": {"type": "Transform"}})");
  engine::ComponentRegistry registry;
  RegisterTemplateTypes(registry);
  const engine::ResourceStore store(resources.Path());
  engine::TemplateStore templates(store, registry);
  engine::RectTransform& left = Scene().Add("Left", {100, 100, 10, 10});
  engine::RectTransform& right = Scene().Add("Right", {900, 100, 10, 10});
  // Turned so that the rotation check below means something: an instance that inherited its
  // position's rotation would show 45 degrees instead of none.
  left.SetRotation(engine::Quaternion::Euler({0, 0, 45}));
  auto& spawner = Scene().Add("Spawner", {0, 0, 10, 10}).GetGameObject().AddComponent<EndlessConfettiSpawner>();
  spawner.Inject(SharedSignals(), templates);
  spawner.AddParticlesPosition(&left);
  spawner.AddParticlesPosition(&right);
  spawner.SetParticle("Effects/Confetti", 0.5f);
  Scene().Engine().Frame();
  // Instances become children of the position they are shot under, so the child counts tell how
  // many shots each position has had.
  auto shots = [&] { return std::make_pair(left.ChildCount(), right.ChildCount()); };

  Signals().Fire<LevelCompletedWindowOpening>();
  // Shots are 0.5 seconds apart and the first comes at once: left at 0, right at 0.5, left at 1.0,
  // right at 1.5. The checks at 0.25, 0.75 and 1.75 fall between them, which gives (1, 0), (1, 1)
  // and (2, 2).
  Seconds(0.25);
  EXPECT_EQ(shots(), std::make_pair(1, 0));
  Seconds(0.5);
  EXPECT_EQ(shots(), std::make_pair(1, 1));
  Seconds(1);
  EXPECT_EQ(shots(), std::make_pair(2, 2)) << "the passes repeat";
  const engine::Transform& burst = *left.GetChild(0);
  EXPECT_EQ(burst.Position(), left.Position());
  EXPECT_EQ(burst.Rotation(), engine::Quaternion::Identity()) << "no rotation, whatever its position's";

  Signals().Fire<GiftBoxWindowOpening>();  // shown again: from the first position
  // The restart shoots under the left position straight away. The interrupted run would have
  // waited until 2.0 seconds, which is the moment of this check, so the count alone does not tell
  // the two apart by much.
  Seconds(0.25);
  EXPECT_EQ(shots(), std::make_pair(3, 2));
  Signals().Fire<GiftBoxWindowClosing>();
  Seconds(2);
  EXPECT_EQ(shots(), std::make_pair(3, 2)) << "hidden: no more, the made ones stay";
  Signals().Fire<LevelCompletedWindowOpening>();
  Seconds(0.25);
  // The level's completion hides the confetti as the closing gift box did above. Only the one shot
  // made in the quarter second before it is added.
  Signals().Fire<LevelCompleted>();
  Seconds(2);
  EXPECT_EQ(shots(), std::make_pair(4, 2));
}

// The hand fades out, jumps to the target's screen point once invisible and fades in; the move ends a
// whole `translationDuration` after it began, on the real-time clock.
TEST_F(ShellEffectsTest, TheHandMovesToItsTargetWhileInvisibleAndTheMoveLastsItsDuration) {
  engine::GameObject& cameraObject = engine::GameObject::Create("Camera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.SetMainTagged(true);
  camera.SetOrthographicSize(960);  // a world unit per pixel, the screen's middle at the world's origin
  // Moved back along z so that the target, at z = 0, lies in front of the camera.
  cameraObject.GetTransform().SetPosition({0, 0, -10});
  engine::RectTransform& handRect = Scene().Add("Hand", {0, 0, 100, 100});
  auto& group = handRect.GetGameObject().AddComponent<engine::CanvasGroup>();
  auto& hand = handRect.GetGameObject().AddComponent<ClickingHand>();
  hand.SetHand(&handRect, &group);
  hand.SetTarget({100, 200, 0});
  // Copied before the move starts, to compare with the position during the pause.
  const engine::Vector3 start = handRect.Position();

  const engine::Task<void> move = hand.MoveToTarget();
  // The checkpoints add up to 0.25 (fading), 0.52 (invisible, not yet moved), 0.57 (moved), 0.92
  // (still running), 1.02 (done) and 1.12 (fully visible again). OutCubic has covered 1 - 0.5³ =
  // 0.875 of its way at half time, which leaves an alpha near 0.125 at the first one.
  Seconds(0.25);
  EXPECT_GT(group.Alpha(), 0);
  EXPECT_LT(group.Alpha(), 0.5f) << "OutCubic: most of the fade is done by its middle";
  Seconds(0.27);
  EXPECT_EQ(group.Alpha(), 0);
  EXPECT_EQ(handRect.Position(), start) << "still where it was during the pause";
  Seconds(0.05);
  // The target's x of 100 is counted from the screen's middle: 540 + 100 = 640. In the same way y
  // is 960 + 200 = 1160.
  EXPECT_NEAR(handRect.Position().x, 640, 1e-3);
  EXPECT_NEAR(handRect.Position().y, 1160, 1e-3) << "200 above the middle, counted from the bottom";
  Seconds(0.35);
  EXPECT_FALSE(move.IsDone());
  Seconds(0.1);
  EXPECT_TRUE(move.IsDone());
  EXPECT_LT(group.Alpha(), 1) << "the fade back runs a pause longer than the move";
  Seconds(0.1);
  EXPECT_NEAR(group.Alpha(), 1, 1e-5);
  // The camera was made with GameObject::Create and not through the scene helper, so the test
  // removes it itself.
  engine::Destroy(cameraObject);
}

TEST(StarsSpawnerTest, APassSpawnsFromTheRangeAndAPointIsNeverTheLastOneUnlessItIsTheOnlyOne) {
  // The fixed seed makes the draws repeatable, so this test cannot pass on one run and fail on the
  // next.
  engine::Random random(7);
  std::set<int> counts;
  for (int i = 0; i < 200; ++i) counts.insert(StarsPerPass({1, 3}, random));
  // The upper end of the range is exclusive: {1, 3} gives one or two stars, not three. Comparing
  // whole sets also proves that both counts do turn up.
  EXPECT_EQ(counts, (std::set<int>{1, 2}));
  for (int i = 0; i < 200; ++i) EXPECT_NE(NextSpawnPoint(3, 1, random), 1);
  // With a single point, the rule against repeating would leave nothing to choose, so the last
  // point is allowed again. With no points the answer is empty, which callers have to handle.
  EXPECT_EQ(NextSpawnPoint(1, 0, random), 0);
  EXPECT_EQ(NextSpawnPoint(0, std::nullopt, random), std::nullopt);
}

// Stars rise from a single point (or from none) without the spawner hanging, and go once faded.
TEST_F(ShellEffectsTest, StarsRiseFromOnePointAndNoPointSpawnsNothing) {
  engine::testing::TempDir resources;
  // Both duration ranges have equal ends, which fixes the durations at 0.5 seconds and leaves the
  // timing below free of chance.
  resources.Write("UI/Star.json", R"({"name": "Star", "transform": {"type": "RectTransform", "sizeDelta": [50, 50]},
      "components": [{"type": "CanvasGroup"}, {"type": "StarView", "canvasGroup": "", "moveDurationRange": [0.5, 0.5],
                      "rotationDurationRange": [0.5, 0.5], "fadingDuration": 0.2}]})");
  engine::ComponentRegistry registry;
  RegisterTemplateTypes(registry);
  const engine::ResourceStore store(resources.Path());
  engine::TemplateStore templates(store, registry);
  engine::RectTransform& root = Scene().Add("Root", {0, 0, 1080, 1920});
  engine::RectTransform& point = Scene().Add("Point", {500, 1500, 10, 10}, &root);
  auto& spawner = root.GetGameObject().AddComponent<StarsSpawner>();
  spawner.Inject(templates);
  spawner.SetSettings({"UI/Star", StarsSpawner::MoveDirection::Up, {100, 100}, {1, 3}, 0.3f});
  EXPECT_EQ(spawner.SpawnStar(), nullptr) << "no point yet";
  spawner.AddSpawnPoint(&point);
  spawner.SetSpawnRoot(&root);
  StarView* star = spawner.SpawnStar();
  ASSERT_NE(star, nullptr);
  // The height is kept as a value because the star moves on. The `star` pointer itself is good
  // only while the star exists, so it is not used after the check at half a second.
  const float startY = star->GetTransform().Position().y;
  EXPECT_NE(spawner.SpawnStar(), nullptr) << "the one point again";
  Seconds(0.5);
  EXPECT_GT(star->GetTransform().Position().y, startY);
  Seconds(1.5);
  spawner.StopSpawning();
  // Longer than the 0.5 second move and the 0.2 second fade put together, so stars spawned just
  // before the stop have gone as well.
  Seconds(1.5);
  EXPECT_EQ(root.ChildCount(), 1u) << "every star went once faded; only the point is left";
}

TEST_F(ShellEffectsTest, MissingPartsAndEmptyListsDoNothing) {
  engine::GameObject& object = Scene().Add("Window", {0, 0, 10, 10}).GetGameObject();
  // Switched off while the components are added and set up, so that switching it on below starts
  // them with their settings in place.
  object.SetActive(false);
  auto& opening = object.AddComponent<WindowOpeningAnimation>();
  opening.SetTiming(0.3f, engine::Ease::Linear, true);
  auto& label = object.AddComponent<engine::Text>();
  label.SetText("kept");
  auto& completing = object.AddComponent<LevelCompletingText>();
  completing.SetText(&label);
  object.SetActive(true);
  Scene().Engine().Frames(2);
  // The animation has a timing but nothing to animate, so it hands back a tween that is not
  // running. Callers can still ask for its state.
  EXPECT_FALSE(opening.Play().IsActive());
  EXPECT_EQ(label.GetText(), "kept");
}

TEST_F(ShellEffectsTest, AFadeOutOfAnInvisibleGroupEndsAfterItsDuration) {
  engine::GameObject& object = Scene().Add("Group", {0, 0, 10, 10}).GetGameObject();
  auto& group = object.AddComponent<engine::CanvasGroup>();
  group.SetAlpha(0);
  auto& fader = object.AddComponent<AlphaFader>();
  fader.Fade().SetGroup(&group);
  fader.Fade().SetTiming(0.5f, engine::Ease::Linear);
  // The alpha has no distance to cover, yet the tween must take its full 0.5 seconds, so that
  // whoever waits for the fade waits equally long: still active at 0.4, over at 0.6.
  const engine::Tween out = fader.FadeOut();
  Seconds(0.4);
  EXPECT_TRUE(out.IsActive());
  EXPECT_EQ(group.Alpha(), 0);
  Seconds(0.2);
  EXPECT_FALSE(out.IsActive());
  fader.FadeIn();
  Seconds(0.25);
  // Halfway through a linear half-second fade. Alpha rises by 2 a second, so the tolerance of 0.05
  // allows for 0.025 seconds of frame rounding.
  EXPECT_NEAR(group.Alpha(), 0.5f, 0.05f);
}

TEST_F(ShellEffectsTest, ASecondScaleInStartsAgainFromTheLargestHole) {
  auto& image = Scene().AddWith<engine::Image>("Hole", {0, 0, 100, 100});
  auto& mask = image.GetGameObject().AddComponent<InvertedUiMask>();
  mask.SetMask(&image);
  mask.SetScaling(1, 3);
  mask.ScaleIn(1);
  Seconds(0.5);
  EXPECT_LT(image.GetTransform().LocalScale().x, 2.5f);
  mask.ScaleIn(1);
  // Read without a frame in between: the call itself must put the scale back to 3, not the tween's
  // first update.
  EXPECT_FLOAT_EQ(image.GetTransform().LocalScale().x, 3);
  Seconds(1.1);
  EXPECT_FLOAT_EQ(image.GetTransform().LocalScale().x, 1);
}

TEST_F(ShellEffectsTest, StoppingAColourPulseMidwayPutsTheColourBackAtOnce) {
  auto& image = Scene().AddWith<engine::Image>("Pulse", {0, 0, 100, 100});
  image.SetColor(engine::Color{1, 0, 0, 1});
  auto& pulse = image.GetGameObject().AddComponent<GraphicColorChanging>();
  pulse.SetSecondColor(engine::Color{0, 0, 1, 1});
  pulse.SetTiming(1, engine::Ease::Linear, 0);
  pulse.StartAnimation();
  Seconds(0.5);
  // Half of the one-second way from red to blue, so the colour is clearly away from its original
  // when the pulse is stopped.
  EXPECT_NEAR(image.GetColor().b, 0.5f, 0.05f);
  pulse.StopAnimation();
  // Compared exactly and without a frame passing, so a colour that eased back or waited for the
  // next update would fail.
  EXPECT_EQ(image.GetColor(), (engine::Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace Game
