/*
 * Tests the hint button and the skip button inside a running shapes level. HudTest starts a level
 * of three pieces and builds hint buttons by hand, while SkipTest adds a skip view with a
 * countdown the test controls. Tests act by pressing buttons, placing pieces or firing signals,
 * then read the visible state. Placing a piece takes both its state and a signal, which Place
 * keeps together.
 */
#include <gtest/gtest.h>

#include "ads/Advertiser/AdSignals.h"
#include "ads/testing/TestAdDoubles.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "framework/Scripts/Context/SceneInjection.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Figures/HintFigure.h"
#include "game/ShapesGame/Hints/HintProvider.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"
#include "game/ShapesGame/Views/HintView.h"
#include "game/ShapesGame/Views/SkipLevelView.h"
#include "game/ShapesGame/testing/ShapesPlayFixture.h"
#include "game/Shared/ShellSignals.h"

namespace Game::Shapes {
namespace {

using Corvath::Ads::RewardedAdAvailabilityChanged;

// Pieces 1 and 2 of four cubes, piece 3 of three.
const GatheredFigureConfig kThreePieces{"Hud", {{1, 1, 2, 2}, {1, 1, 2, 2}, {3, 3, 3, -1}}};

// The fixture member is built before the hint provider, which is resolved from it, so their
// declaration order matters.
class HudTest : public ::testing::Test {
 protected:
  // Signals are declared before the level starts and before any view subscribes. The two with an
  // optional subscriber may be fired while nobody listens.
  HudTest() {
    fixture.signals->DeclareSignal<RewardedAdAvailabilityChanged>();
    fixture.signals->DeclareSignal<Remind>();
    fixture.signals->DeclareSignal<StopRemind>();
    fixture.signals->DeclareSignal<GameStatusChanged>();
    fixture.signals->DeclareSignal<RemindedButtonClicked>().OptionalSubscriber();
    fixture.signals->DeclareSignal<SkipLevel>();
    fixture.signals->DeclareSignal<LevelCompleting>().OptionalSubscriber();
    fixture.StartLevel("Hud");
  }

  struct Hint {
    HintView* view;
    HintRemindedButton* reminded;
    engine::Button* button;
    engine::Text* count;
    engine::GameObject* adImage;
    engine::GameObject* countImage;
  };
  // The object stays inactive while it is put together and is switched on at the end, so its
  // components start with their parts already set. The frame after that lets them start before the
  // test looks at them.
  Hint MakeHintButton() {
    engine::GameObject& object = engine::GameObject::Create("HintButton");
    object.SetActive(false);
    Hint hint{};
    hint.button = &object.AddComponent<engine::Button>();
    hint.count = &engine::GameObject::Create("Count", &object.GetTransform()).AddComponent<engine::Text>();
    hint.adImage = &engine::GameObject::Create("AdImage", &object.GetTransform());
    hint.countImage = &engine::GameObject::Create("CountImage", &object.GetTransform());
    hint.view = &Corvath::Core::AddInjectedComponent<HintView>(object);
    hint.view->SetParts({hint.count, hint.adImage, hint.countImage});
    auto& bump = object.AddComponent<BumpAnimation>();
    hint.reminded = &Corvath::Core::AddInjectedComponent<HintRemindedButton>(object);
    hint.reminded->SetParts(hint.button, &bump);
    hint.reminded->SetHintView(hint.view);
    object.SetActive(true);
    fixture.app.Engine().Frame();
    return hint;
  }
  // Goes through a whole placement: the piece is moved to its place, its state is changed, and
  // then the signal tells the listeners. The state comes before the signal so that a listener
  // reading it sees the piece as placed.
  void Place(Figure& piece) {
    fixture.DropInPlace(piece);
    piece.SetFigureState(FigureState::PutInHole);
    fixture.signals->Fire(FigurePartIsPutInHole{&piece});
  }

  testing::ShapesPlayFixture fixture{{kThreePieces}};
  std::shared_ptr<IHintProvider> hints = fixture.Resolve<IHintProvider>();
};

TEST_F(HudTest, TheButtonShowsTheStockOrTheAdBadgeAtAnEmptyStock) {
  const Hint hint = MakeHintButton();
  EXPECT_EQ(hint.count->GetText(), "3");
  struct Case {
    int stock;
    std::string text;
    bool adShown;
  };
  // Going from empty to five and back to empty shows that the badge and the count swap in both
  // directions, not just at the start.
  for (const Case& c : std::vector<Case>{{0, "", true}, {5, "5", false}, {0, "", true}}) {
    // Taking away the whole stock before adding makes c.stock the exact total instead of an
    // addition to what was left.
    hints->RemoveHints(hints->HintCount());
    hints->AddHints(c.stock);
    EXPECT_EQ(hint.count->GetText(), c.text);
    EXPECT_EQ(hint.adImage->ActiveSelf(), c.adShown);
    EXPECT_EQ(hint.countImage->ActiveSelf(), !c.adShown);
  }
}

TEST_F(HudTest, APressHintsAndTheButtonStaysOffUntilTheHintedPieceIsInItsPlace) {
  const Hint hint = MakeHintButton();
  EXPECT_TRUE(hint.view->IsInteractable());
  // The press uses one of the three hints and shows piece 3. Placing piece 1 afterwards leaves the
  // button off, because the hint still points at another piece.
  hint.button->OnClick().Invoke();
  EXPECT_EQ(hint.count->GetText(), "2");
  EXPECT_TRUE(fixture.Piece(3).GetHintFigure()->IsShown());
  EXPECT_FALSE(hint.view->IsInteractable());
  Place(fixture.Piece(1));
  EXPECT_FALSE(hint.view->IsInteractable());
  Place(fixture.Piece(3));
  EXPECT_TRUE(hint.view->IsInteractable());
}

TEST_F(HudTest, AnEmptyStockWaitsForARewardedAd) {
  // The stock is emptied before the button exists, so the button has to read it at its start.
  hints->RemoveHints(hints->HintCount());
  const Hint hint = MakeHintButton();
  EXPECT_FALSE(hint.view->IsInteractable());
  fixture.signals->Fire(RewardedAdAvailabilityChanged{true});
  EXPECT_TRUE(hint.view->IsInteractable());
  fixture.signals->Fire(RewardedAdAvailabilityChanged{false});
  EXPECT_FALSE(hint.view->IsInteractable());
}

// The ad may have loaded at home, before the level's HUD started: no change event comes after that.
TEST_F(HudTest, AnEmptyStockStartsFromWhetherAnAdIsReadyWhenTheButtonStarts) {
  auto ads = std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  fixture.app.Container().Bind<Corvath::Ads::IAdvertiser>().FromInstance(ads);
  hints->RemoveHints(hints->HintCount());
  for (const bool ready : {true, false}) {
    ads->rewardedReady = ready;
    const Hint hint = MakeHintButton();
    EXPECT_EQ(hint.view->IsInteractable(), ready) << "ad ready " << ready;
    // The old button is removed and a frame passes, so the next one starts afresh with the other
    // answer from the advertiser.
    engine::Destroy(hint.view->GetGameObject());
    fixture.app.Engine().Frame();
  }
}

TEST_F(HudTest, AReminderWhileTheButtonIsOffBumpsOnlyOnceItCanBePressed) {
  const Hint hint = MakeHintButton();
  // The press turns the button off first, so the reminder that follows has to be remembered rather
  // than shown at once.
  hint.button->OnClick().Invoke();
  fixture.signals->Fire<Remind>();
  EXPECT_TRUE(hint.reminded->IsReminded());
  EXPECT_FALSE(hint.reminded->IsBumping());
  Place(fixture.Piece(1));  // still off
  EXPECT_FALSE(hint.reminded->IsBumping());
  Place(fixture.Piece(3));
  EXPECT_TRUE(hint.reminded->IsBumping());
}

// Stands in for the unscaled countdown: the test says when the time is reached.
class TestCountdown final : public ITimeCounter {
 public:
  engine::UiEvent<>& OnTimeReached() override { return reached; }
  float Time() const override { return 0; }
  bool IsPaused() const override { return paused; }
  // Records each requested time for the tests and clears the pause, as a new countdown begins
  // running.
  void Init(int maxTime) override {
    inits.push_back(maxTime);
    paused = false;
  }
  void Pause() override { paused = true; }
  void Resume() override { paused = false; }

  engine::UiEvent<> reached;
  std::vector<int> inits;
  bool paused = false;
};

// Adds the skip view to the level that HudTest has already started, with its own advertiser and
// countdown.
class SkipTest : public HudTest {
 protected:
  SkipTest() {
    engine::GameObject& object = engine::GameObject::Create("Skip");
    button = &object.AddComponent<engine::Button>();
    view = &object.AddComponent<SkipLevelView>();
    // Services are passed by hand instead of through the container, which lets the test keep hold
    // of the countdown and choose small limits: 60 for the time and 2 for the moves.
    view->Inject({ads}, fixture.levels, fixture.signals, fixture.Resolve<MovesCounter>(), countdown,
                 std::make_shared<SkipSettings>(SkipSettings{.maxTime = 60, .maxMoves = 2}));
    view->SetParts({.skipButton = button, .canvas = &object.GetTransform(), .appearanceEase = {}, .appearanceDuration = 0.1f});
    // The view begins at zero scale, so its appearing can be seen as growth.
    object.GetTransform().SetLocalScale({0, 0, 0});
    fixture.Trace<SkipLevel>("skip");
    fixture.app.Engine().Frame();
  }

  // Two placements reach the limit of two moves. The 0.2 seconds outlast the appearance of 0.1, so
  // the scale is final when it is read.
  void PlaceAnyTwo() {
    Place(fixture.Piece(1));
    Place(fixture.Piece(2));
    fixture.app.Engine().Seconds(0.2);
  }

  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser> ads = std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  std::shared_ptr<TestCountdown> countdown = std::make_shared<TestCountdown>();
  engine::Button* button = nullptr;
  SkipLevelView* view = nullptr;
};

TEST_F(SkipTest, AppearsAfterTheMovesOrTheTimeButNeverOnLevelOne) {
  struct Case {
    int level;
    bool byTime;
    bool shown;
  };
  // Each trigger is tried on level 1 and on level 2. On level 1 both must leave the view hidden,
  // although the limits are reached in the same way.
  for (const Case& c : std::vector<Case>{{1, false, false}, {1, true, false}, {2, false, true}, {2, true, true}}) {
    fixture.levels->levelNumber = c.level;
    // The same view serves all rows, so restarting the level must hide it and begin the move count
    // again; the check after the frame confirms that it is hidden.
    fixture.StartLevel("Hud");
    fixture.app.Engine().Frame();
    EXPECT_FALSE(view->IsShown());
    if (c.byTime) {
      Place(fixture.Piece(1));  // one move is not enough
      fixture.app.Engine().Seconds(0.2);
      EXPECT_FALSE(view->IsShown());
      // The countdown's event is raised directly, without waiting for real time to pass.
      countdown->reached.Invoke();
      fixture.app.Engine().Seconds(0.2);
    } else {
      PlaceAnyTwo();
    }
    EXPECT_EQ(view->IsShown(), c.shown) << "level " << c.level << (c.byTime ? " by time" : " by moves");
    if (c.shown) {
      // The full scale depends on the camera: its orthographic size times scaleCoef, not a plain
      // 1.
      EXPECT_NEAR(view->GetTransform().LocalScale().x,
                  engine::Camera::Main()->OrthographicSize() * SkipLevelView::scaleCoef, 1e-5f);
    }
  }
  // The limit from the settings reaches the countdown unchanged.
  EXPECT_EQ(countdown->inits.back(), 60);

  // Completing the level hides the view and pauses the countdown, so the time cannot bring it back
  // afterwards.
  fixture.signals->Fire<LevelCompleting>();
  EXPECT_FALSE(view->IsShown());
  EXPECT_TRUE(countdown->paused);
}

TEST_F(SkipTest, AWatchedAdSkipsOnceAndOtherwiseNothingHappens) {
  // With no ad ready the press ends before any ad is requested.
  ads->rewardedReady = false;
  button->OnClick().Invoke();
  EXPECT_TRUE(ads->shownRewarded.empty());
  ads->rewardedReady = true;
  // The ad is shown but ends unwatched, so it counts as shown and fires nothing.
  ads->rewardedResult = Corvath::Ads::AdResult::NULL_;
  button->OnClick().Invoke();
  fixture.app.Engine().Frame();
  EXPECT_TRUE(fixture.trace.empty());
  ads->rewardedResult = Corvath::Ads::AdResult::Watched;
  // Holding the ad open lets the second press arrive while the first is still waiting for its
  // result.
  ads->holdRewarded = true;
  button->OnClick().Invoke();
  button->OnClick().Invoke();  // while the ad is still showing
  fixture.app.Engine().Frame();
  EXPECT_TRUE(fixture.trace.empty());
  ads->ReleaseRewarded();
  fixture.app.Engine().Frame();
  EXPECT_EQ(fixture.trace, std::vector<std::string>{"skip"});
  // Four presses give two ads: the unwatched one and the watched one. The press without a ready ad
  // and the press during the showing ad add none.
  EXPECT_EQ(ads->shownRewarded, (std::vector<std::string>{"LevelSkip", "LevelSkip"}));
}

}  // namespace
}  // namespace Game::Shapes
