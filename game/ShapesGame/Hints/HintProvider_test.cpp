/*
 * Plays hint presses, gifts, restarts and fades on a three-piece level, then checks the stock, the
 * counters, the signals and the scene. Each test starts the level anew and records what is fired
 * in the trace, tried and counts. Tests use the provider resolved from the fixture, or a second
 * one from Restarted that shares its signals and preferences but takes the test's ad double.
 */
#include "game/ShapesGame/Hints/HintProvider.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "ads/testing/TestAdDoubles.h"
#include "engine/async/testing/LogCapture.h"
#include "engine/objects/GameObject.h"
#include "game/ShapesGame/Figures/Cube.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Figures/HintFigure.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"
#include "game/ShapesGame/testing/ShapesPlayFixture.h"
#include "game/Shared/ShellSignals.h"

namespace Game::Shapes {
namespace {

using Corvath::Ads::AdResult;

// Pieces 1 and 2 of four cubes, piece 3 of three.
const GatheredFigureConfig kThreePieces{"Hints", {{1, 1, 2, 2}, {1, 1, 2, 2}, {3, 3, 3, -1}}};

class HintTest : public ::testing::Test {
 protected:
  HintTest() {
    fixture.StartLevel("Hints");
    fixture.Trace<ResumeInput>("resume");
    fixture.Trace<ShapesHintUsed>("used");
    tried_ = fixture.signals->Subscribe<TryUseShapesHint>([this](const TryUseShapesHint& t) { tried.push_back(t); });
    // counts hears this provider alone, while tried also hears one made by Restarted, because they
    // share the bus.
    counts_ = provider->OnHintCountChange([this](const HintCountChanged& c) { counts.push_back(c.count); });
  }

  // A second provider over the same preferences, as at the next start of the game, with the test's ads.
  std::shared_ptr<HintProvider> Restarted() {
    auto next = std::make_shared<HintProvider>(HintProviderParts{
        fixture.Resolve<IHint>(), ads, fixture.signals, fixture.Resolve<ILevelViewProvider<MordaneLevel>>(),
        fixture.Resolve<HintSettings>()});
    // Opens the stored values; the grant flag is already set by now, so nothing is granted again.
    next->Initialize();
    return next;
  }

  bool Lit(int number) const { return fixture.Piece(number).GetHintFigure()->IsShown(); }
  std::vector<Figure*> FourCubePieces() const {
    std::vector<Figure*> pieces = fixture.level->Figures();
    // Filters a copy and keeps the level's order, which is what decides between equal pieces in
    // Choose.
    std::erase_if(pieces, [](const Figure* p) { return p->Cubes().size() != 4; });
    return pieces;
  }

  // Comes first because provider is resolved from it during construction.
  testing::ShapesPlayFixture fixture{{kThreePieces}};
  std::shared_ptr<HintProvider> provider = fixture.Resolve<HintProvider>();
  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser> ads =
      std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  std::vector<TryUseShapesHint> tried;
  std::vector<int> counts;

 private:
  // Declared after the vectors, so the handlers are dropped before the vectors they write to.
  engine::Subscription tried_;
  engine::Subscription counts_;
};

TEST_F(HintTest, TheStartingStockIsGrantedOncePerInstallation) {
  EXPECT_EQ(provider->HintCount(), 3);
  // A second grant would make this 6.
  EXPECT_EQ(Restarted()->HintCount(), 3);
}

TEST_F(HintTest, HintsTheSmallestPieceInSightThenTheEarlierOfEqualsAndNeverAHeldPlacedOrLitOne) {
  // Choose is not part of IHint, so the cast relies on the fixture binding Hint to it.
  Hint& hint = static_cast<Hint&>(*fixture.Resolve<IHint>());
  EXPECT_EQ(hint.Choose(), &fixture.Piece(3));
  // Candidates are removed one by one: lighting piece 3 leaves the two fours, selecting the first
  // leaves the second, and hiding that leaves none.
  fixture.Piece(3).GetHintFigure()->ShowHint();
  const std::vector<Figure*> fours = FourCubePieces();
  ASSERT_EQ(fours.size(), 2u);
  EXPECT_EQ(hint.Choose(), fours[0]);
  fours[0]->SetFigureState(FigureState::Selected);
  EXPECT_EQ(hint.Choose(), fours[1]);
  fours[1]->GetGameObject().SetActive(false);  // the tray's hidden piece
  EXPECT_EQ(hint.Choose(), nullptr);
  // Brought back into sight first, so that the PutInHole state alone can rule the piece out.
  fours[1]->GetGameObject().SetActive(true);
  fours[1]->SetFigureState(FigureState::PutInHole);
  EXPECT_EQ(hint.Choose(), nullptr);
}

TEST_F(HintTest, AFreeHintSpendsOneLightsTheOutlineAndPulsesThePieceUntilItIsLifted) {
  provider->TryUseHint();
  EXPECT_EQ(provider->HintCount(), 2);
  // One spend raises one change, 3 - 1 = 2.
  EXPECT_EQ(counts, std::vector<int>{2});
  EXPECT_EQ(provider->UsedHintCount(), 1);
  EXPECT_TRUE(Lit(3));
  EXPECT_FALSE(Lit(1));
  // Hint::Use resumes input before the provider fires ShapesHintUsed, hence this order.
  EXPECT_EQ(fixture.trace, (std::vector<std::string>{"resume", "used"}));
  ASSERT_EQ(tried.size(), 1u);
  EXPECT_TRUE(tried[0].HasFreeHints);
  EXPECT_FALSE(tried[0].UsedAdSuccessfully.has_value());

  Figure& piece = fixture.Piece(3);
  const engine::Vector3 before = piece.GetTransform().LocalScale();
  fixture.app.Engine().Seconds(0.3);
  EXPECT_GT(piece.GetTransform().LocalScale().x, before.x);  // pulsing
  // The lift runs the listener added by Hint::Pulse, which kills the pulse and resets the scale at
  // once, so no time passes before the check.
  piece.MoveUpFigure(1, 0, engine::Ease::Linear);
  EXPECT_EQ(piece.GetTransform().LocalScale(), (engine::Vector3{1, 1, 1}));
  piece.SetFigureState(FigureState::Unselected);  // dropped back to the tray
  // A pulse that had survived the lift would change the scale within this second.
  fixture.app.Engine().Seconds(1);
  EXPECT_EQ(piece.GetTransform().LocalScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(HintTest, AnEmptyStockPaysByARewardedAdOnlyWhenWatched) {
  struct Case {
    bool ready;
    AdResult result;
    bool hinted;
  };
  // An unready ad shows nothing and reports an empty result; a ready one that fails is shown and
  // reports false; a ready, watched one reports true and gives the hint.
  const std::vector<Case> cases = {
      {false, AdResult::Watched, false},
      {true, AdResult::NotAvailable, false},
      {true, AdResult::DisplayFailed, false},
      {true, AdResult::Watched, true},
  };
  // The watched case comes last: the others leave the level as it was.
  const std::shared_ptr<HintProvider> paid = Restarted();
  // With the stock at 0 each press below takes the ad path.
  paid->RemoveHints(paid->HintCount());
  for (const Case& c : cases) {
    fixture.trace.clear();
    tried.clear();
    ads->rewardedReady = c.ready;
    ads->rewardedResult = c.result;
    ads->shownRewarded.clear();
    paid->TryUseHint();
    // The paid path waits for the ad's result, so a frame is run before checking.
    fixture.app.Engine().Frame();

    EXPECT_EQ(paid->HintCount(), 0);
    // The counters run on across the cases; 1 is right because just one case gives a hint.
    EXPECT_EQ(paid->UsedHintCount(), c.hinted ? 1 : 0);
    EXPECT_EQ(paid->UsedPaidHintCount(), c.hinted ? 1 : 0);
    EXPECT_EQ(Lit(3), c.hinted);
    EXPECT_EQ(fixture.trace,
              (c.hinted ? std::vector<std::string>{"resume", "used"} : std::vector<std::string>{"resume"}));
    EXPECT_EQ(ads->shownRewarded, (c.ready ? std::vector<std::string>{"LevelHint"} : std::vector<std::string>{}));
    ASSERT_EQ(tried.size(), 1u);
    EXPECT_FALSE(tried[0].HasFreeHints);
    EXPECT_EQ(tried[0].UsedAdSuccessfully, c.ready ? std::optional<bool>(c.hinted) : std::nullopt);
  }
}

TEST_F(HintTest, WithNothingToHintAPressChargesNothingShowsNoAdAndResumesInput) {
  // With each outline lit, Choose finds no candidate and CanHint is false.
  for (Figure* piece : fixture.level->Figures()) piece->GetHintFigure()->ShowHint();
  auto restarted = Restarted();
  // Pressed once with hints in stock and once with none, so that neither way of paying may start.
  restarted->TryUseHint();
  restarted->RemoveHints(restarted->HintCount());
  restarted->TryUseHint();
  EXPECT_EQ(restarted->UsedHintCount(), 0);
  EXPECT_TRUE(ads->shownRewarded.empty());
  EXPECT_TRUE(tried.empty());
  EXPECT_EQ(fixture.trace, (std::vector<std::string>{"resume", "resume"}));
}

TEST_F(HintTest, GiftsAddOnlyShapesHintsTheStockStopsAtZeroAndALevelRestartZeroesTheCounters) {
  engine::testing::LogCapture log(engine::LogLevel::Info);
  fixture.signals->Fire(ClaimGift{GiftType::ShapesHint, 2});
  fixture.signals->Fire(ClaimGift{GiftType::SortAdditionalBottle, 5});
  // 3 + 2 = 5; counting the other gift too would give 10.
  EXPECT_EQ(provider->HintCount(), 5);
  const std::vector<std::string> lines = log.Lines();
  EXPECT_NE(std::ranges::find(lines, "[IHintProvider] GiftClaimed +2 shapes hint(s)."), lines.end());

  provider->RemoveHints(7);
  EXPECT_EQ(provider->HintCount(), 0);
  // One hint is added and spent, so the restart has a used count to clear while the stock is
  // already back at 0.
  provider->AddHints(1);
  provider->TryUseHint();
  EXPECT_EQ(provider->UsedHintCount(), 1);
  fixture.signals->Fire<LevelRestarted>();
  EXPECT_EQ(provider->UsedHintCount(), 0);
  EXPECT_EQ(provider->UsedPaidHintCount(), 0);
  EXPECT_EQ(provider->HintCount(), 0);
}

TEST_F(HintTest, TheHintedPieceOffItsPlaceHoldsBackTheNextHint) {
  // No outline is lit yet, so no piece counts as hinted, while the unlit ones still lie away from
  // their places.
  EXPECT_FALSE(provider->HintedFiguresNotOnPositions());
  EXPECT_TRUE(provider->NotHintedFiguresNotOnPositions());
  provider->TryUseHint();
  EXPECT_TRUE(provider->HintedFiguresNotOnPositions());
  // This piece is unlit, so placing it cannot change the answer for the hinted piece 3.
  fixture.DropInPlace(*FourCubePieces().front());
  EXPECT_TRUE(provider->HintedFiguresNotOnPositions());  // another piece placed
  fixture.DropInPlace(fixture.Piece(3));
  EXPECT_FALSE(provider->HintedFiguresNotOnPositions());
}

TEST_F(HintTest, TheOutlineFadesOnItsOwnMaterialsAndHidesAtTheLevelsEnd) {
  Figure& piece = fixture.Piece(3);
  HintFigure& outline = *piece.GetHintFigure();
  // Taken before the fade starts, as the reference that must stay unchanged.
  const engine::Material& pieceMaterial = *piece.Cubes().front()->CubeRenderer()->SharedMaterial();
  const int pieceQueue = pieceMaterial.RenderQueue();
  const HintAnimationSettings& fade = *fixture.Resolve<HintAnimationSettings>();
  outline.ShowHint();
  // Half of Duration is midway through the first rise, where alpha lies strictly between its
  // bounds.
  fixture.app.Engine().Seconds(fade.Duration / 2);
  for (HintCube* cube : outline.Cubes()) {
    EXPECT_TRUE(cube->GetGameObject().ActiveInHierarchy());
    // Building the fade gave this renderer its own material, which SharedMaterial now returns.
    const engine::Material& own = *cube->CubeRenderer()->SharedMaterial();
    EXPECT_NE(&own, &pieceMaterial);
    EXPECT_EQ(own.RenderQueue(), pieceQueue + 1);
    EXPECT_GT(own.GetFloat("_Alpha"), fade.MinAlpha);
    EXPECT_LT(own.GetFloat("_Alpha"), fade.MaxAlpha);
  }
  // A fade written to the shared material would have left the parameter on the piece.
  EXPECT_FALSE(pieceMaterial.HasFloat("_Alpha"));
  EXPECT_EQ(pieceMaterial.RenderQueue(), pieceQueue);

  // Fired on the bus instead of calling HideHint, so the subscription made in Start is tested too.
  fixture.signals->Fire<HideHintCubes>();
  EXPECT_FALSE(outline.IsShown());
  EXPECT_FALSE(outline.Cubes().front()->GetGameObject().ActiveInHierarchy());
}

}  // namespace
}  // namespace Game::Shapes
