/*
 * Checks the gallery from its plain rules up to whole page visits. The tables at the top feed
 * state lists, saved models and wallet counts straight to the rules and the saver. The later tests
 * drive a JigsawRig: they store a save, open the page, fire signals or tap tiles, let the
 * animations settle, and then read the scene, the wallet and the save. JigsawTrace records signals
 * as text lines where their order matters, and that order depends on whether the trace subscribed
 * before or after the listeners under test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/testing/TestAdDoubles.h"
#include "game/JigsawPuzzle/testing/JigsawRig.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using S = PuzzleState;

// One row of pictures before and after the rule; the name becomes the test's suffix.
struct StatesCase {
  const char* name;
  std::vector<S> before;
  std::vector<S> after;
};

class JigsawInitialStatesTest : public ::testing::TestWithParam<StatesCase> {};

TEST_P(JigsawInitialStatesTest, TheLastIsThePlaceholderAndTheFirstUnfinishedPictureIsCurrent) {
  // Copied because the rule edits the list in place, while the parameter is const.
  std::vector<S> states = GetParam().before;
  JigsawGalleryRules::SetInitialStates(states);
  EXPECT_EQ(states, GetParam().after);
}

// In "FirstOpening" the last of four becomes the placeholder and, with no current picture, index 0
// is chosen. In "FormerPlaceholderBecomesCurrent" index 1 is taken although index 2 was
// `NotPassed`, because the new placeholder claims index 2. "AllPassed" shows that a row may end up
// with no current picture.
INSTANTIATE_TEST_SUITE_P(
    States, JigsawInitialStatesTest,
    ::testing::Values(
        StatesCase{"FirstOpening", {S::NotPassed, S::NotPassed, S::NotPassed, S::NotPassed},
                   {S::Current, S::NotPassed, S::NotPassed, S::ComingSoon}},
        StatesCase{"TwoPictures", {S::NotPassed, S::NotPassed}, {S::Current, S::ComingSoon}},
        StatesCase{"FormerPlaceholderBecomesCurrent", {S::Passed, S::ComingSoon, S::NotPassed},
                   {S::Passed, S::Current, S::ComingSoon}},
        // Not picture 0, which is passed already.
        StatesCase{"FirstNotPassedWithoutACurrent", {S::Passed, S::Passed, S::NotPassed, S::ComingSoon},
                   {S::Passed, S::Passed, S::Current, S::ComingSoon}},
        StatesCase{"AllPassed", {S::Passed, S::Passed, S::ComingSoon}, {S::Passed, S::Passed, S::ComingSoon}},
        StatesCase{"CurrentKept", {S::Passed, S::Current, S::NotPassed, S::ComingSoon},
                   {S::Passed, S::Current, S::NotPassed, S::ComingSoon}}),
    [](const auto& info) { return std::string(info.param.name); });

// A stored list and what it must become for three pictures.
struct RepairCase {
  const char* name;
  std::vector<PuzzleModel> saved;
  std::vector<PuzzleModel> repaired;
};

class JigsawRepairTest : public ::testing::TestWithParam<RepairCase> {};

TEST_P(JigsawRepairTest, AShortSavedListGrowsToThePictures) {
  EXPECT_EQ(JigsawGalleryRules::Repaired(GetParam().saved, 3), GetParam().repaired);
}

// The old last model is judged by its predecessor: after a passed picture 0, model 1 turns
// `Current`; after an unfinished one it turns `NotPassed`, and the opened tiles 1 and 2 of picture
// 0 survive. An empty list yields no current picture, as choosing one is left to SetInitialStates.
// A list of three is returned unchanged.
INSTANTIATE_TEST_SUITE_P(
    Repairs, JigsawRepairTest,
    ::testing::Values(
        RepairCase{"PlaceholderAfterAPassedOne",
                   {{0, {}, S::Passed}, {1, {}, S::ComingSoon}},
                   {{0, {}, S::Passed}, {1, {}, S::Current}, {2, {}, S::NotPassed}}},
        RepairCase{"PlaceholderAfterAnUnfinishedOne",
                   {{0, {1, 2}, S::Current}, {1, {}, S::ComingSoon}},
                   {{0, {1, 2}, S::Current}, {1, {}, S::NotPassed}, {2, {}, S::NotPassed}}},
        // The missing predecessor of a single model counts as passed.
        RepairCase{"OneModel", {{0, {}, S::ComingSoon}},
                   {{0, {}, S::Current}, {1, {}, S::NotPassed}, {2, {}, S::NotPassed}}},
        RepairCase{"Empty", {}, {{0, {}, S::NotPassed}, {1, {}, S::NotPassed}, {2, {}, S::NotPassed}}},
        RepairCase{"LongEnough",
                   {{0, {}, S::Passed}, {1, {}, S::Current}, {2, {}, S::ComingSoon}},
                   {{0, {}, S::Passed}, {1, {}, S::Current}, {2, {}, S::ComingSoon}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Pictures are written as state, tile count, opened count.
struct UseCase {
  const char* name;
  std::vector<PictureProgress> pictures;
  std::int32_t wallet;
  bool noChipCanBeUsed;
};

class JigsawChipUseTest : public ::testing::TestWithParam<UseCase> {};

// The free chip stays on offer while a picture is still to come, whatever the wallet holds.
TEST_P(JigsawChipUseTest, NoChipCanBeUsedOnlyWithoutPicturesLeftAndTheCurrentOneCovered) {
  EXPECT_EQ(JigsawGalleryRules::NoChipCanBeUsed(GetParam().pictures, GetParam().wallet), GetParam().noChipCanBeUsed);
}

// The current picture has 9 - 4 = 5 closed tiles. Five chips cover them, yet the first case stays
// false because picture 1 is still `NotPassed`; without such a picture five chips give true and
// four give false. With no current picture even an empty wallet is enough. Passed pictures count
// by their state, so their opened count of 0 doesn't matter.
INSTANTIATE_TEST_SUITE_P(
    Uses, JigsawChipUseTest,
    ::testing::Values(
        UseCase{"FivesClosedFiveChipsPicturesLeft",
                {{S::Current, 9, 4}, {S::NotPassed, 9, 0}, {S::ComingSoon, 0, 0}}, 5, false},
        UseCase{"LastPictureCovered", {{S::Passed, 9, 0}, {S::Current, 9, 4}, {S::ComingSoon, 0, 0}}, 5, true},
        UseCase{"LastPictureNotCovered", {{S::Passed, 9, 0}, {S::Current, 9, 4}, {S::ComingSoon, 0, 0}}, 4, false},
        UseCase{"AllPassed", {{S::Passed, 9, 0}, {S::Passed, 16, 0}, {S::ComingSoon, 0, 0}}, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The optional tells a save without any list from a save with one.
struct ProgressCase {
  const char* name;
  std::optional<std::vector<PuzzleModel>> models;
  bool notAllPassed;
  std::int32_t passed;
};

class JigsawProgressTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(JigsawProgressTest, NotAllPassedWhileNoListOrAPictureIsNotPassed) {
  testing::JigsawRig rig;
  // Written straight into the save, so no page is built and the saver's answers rest on the models
  // alone.
  rig.saver->CurrentSave().GalleryState.PuzzlesModels = GetParam().models;
  EXPECT_EQ(rig.saver->NotAllPuzzlesPassed(), GetParam().notAllPassed);
  EXPECT_EQ(rig.saver->PassedPuzzlesCount(), GetParam().passed);
}

// A missing list counts as unfinished with nothing passed. In the last case the current picture is
// neither passed nor `NotPassed`, so the answer is false although just one picture is passed. The
// outermost braces build the optional, the next pair the vector, the inner ones the models.
INSTANTIATE_TEST_SUITE_P(
    Progress, JigsawProgressTest,
    ::testing::Values(ProgressCase{"NoList", std::nullopt, true, 0},
                      ProgressCase{"OneNotPassed", {{{0, {}, S::Passed}, {1, {}, S::NotPassed}, {2, {}, S::ComingSoon}}},
                                   true, 1},
                      ProgressCase{"CurrentPassedPlaceholder",
                                   {{{0, {}, S::Passed}, {1, {}, S::Current}, {2, {}, S::ComingSoon}}}, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Records which of the gallery's signals fire, in order.
class JigsawTrace {
 public:
  // Create it after the listeners whose own signals should come first: a listener that fires a
  // second signal while handling the first gets the second recorded ahead of it.
  explicit JigsawTrace(engine::SignalBus& bus) {
    Follow<OpenJigsawPuzzle>(bus, [](const OpenJigsawPuzzle& open) {
      // The one signal recorded with its contents, for example "open 1 NotCompleted".
      return "open " + std::to_string(open.PuzzleCount) + " " + open.Result;
    });
    Follow<BlockInput>(bus, "block");
    Follow<DisableButtons>(bus, "buttons off");
    Follow<CompletedJigsawPuzzle>(bus, "completed");
    Follow<ChipCountUpdated>(bus, "count");
    Follow<ChipOpened>(bus, "chip opened");
    Follow<ShowJigsawConfetti>(bus, "confetti");
    Follow<JigsawPuzzlePassed>(bus, "passed");
    Follow<OpenJigsawGalleryGiftBoxWindow>(bus, "gift box window");
    Follow<ChipHighlighted>(bus, "highlighted");
  }
  std::vector<std::string> lines;

 private:
  // A string literal fits both overloads; this one is chosen for being the more specialised.
  template <class T>
  void Follow(engine::SignalBus& bus, const char* name) {
    subscriptions_.push_back(bus.Subscribe<T>([this, name] { lines.emplace_back(name); }));
  }
  template <class T, class Describe>
  void Follow(engine::SignalBus& bus, Describe describe) {
    // The handlers hold `this`, so a trace must not be copied or moved while it listens.
    subscriptions_.push_back(bus.Subscribe<T>([this, describe](const T& signal) { lines.push_back(describe(signal)); }));
  }
  // Declared after `lines` and so destroyed before it: no handler can write to a dead vector.
  std::vector<engine::Subscription> subscriptions_;
};

// Four pictures set ten units apart; sides of 3 and 4 give 9 and 16 tiles. The fourth serves as
// the placeholder unless a test adds another.
class JigsawGalleryTest : public ::testing::Test {
 protected:
  JigsawGalleryTest() {
    rig.setup->DistanceBetweenPuzzles = 10;
    rig.Configure({3, 3, 4, 5});
  }
  // Reads a fresh record from the saver, not the scene. The save must hold a list; a picture
  // beyond its end makes `at` throw.
  std::vector<std::int32_t> SavedOpened(std::size_t picture) {
    const JigsawSave saved = rig.saver->Serialize();
    return saved.GalleryState.PuzzlesModels->at(picture).OpenedChips;
  }
  std::vector<S> SavedStates() {
    std::vector<S> states;
    // Named before the loop, because looping over a member of the temporary would leave the range
    // dangling.
    const JigsawSave saved = rig.saver->Serialize();
    for (const PuzzleModel& model : *saved.GalleryState.PuzzlesModels) states.push_back(model.State);
    return states;
  }

  testing::JigsawRig rig;
};

TEST_F(JigsawGalleryTest, AFirstOpeningMakesPictureZeroCurrentWithTilesInViewAndSavesEveryPicture) {
  // Taken before the page opens, so the later comparison shows that the build itself asked for a
  // save.
  const int requests = rig.scheduler->requests;
  rig.OpenPage();
  EXPECT_TRUE(rig.gallery->Active());
  EXPECT_THAT(rig.States(), ElementsAre(S::Current, S::NotPassed, S::NotPassed, S::ComingSoon));
  EXPECT_EQ(rig.Picture(0).Chips().size(), 9u);
  EXPECT_THAT(rig.Picture(1).Chips(), IsEmpty());
  EXPECT_EQ(rig.scroller->GetCurrentScrollPuzzle(), &rig.Picture(0));
  // Picture 2 stands two spacings of ten from the picture in view.
  EXPECT_FLOAT_EQ(rig.Picture(2).GetTransform().Position().x, 20);
  EXPECT_GT(rig.scheduler->requests, requests);
  EXPECT_THAT(SavedStates(), ElementsAre(S::Current, S::NotPassed, S::NotPassed, S::ComingSoon));
  EXPECT_TRUE(rig.Picture(1).Overlay.root->ActiveSelf());
  EXPECT_FALSE(rig.Picture(0).Overlay.root->ActiveSelf());
  EXPECT_TRUE(rig.Picture(3).ComingSoonOverlay.root->ActiveSelf());
}

// A fifth picture is added so that index 3 can be current instead of being the placeholder.
// Bringing it to x = 0 shifts the row by three spacings, which puts picture 0 at -30.
TEST_F(JigsawGalleryTest, ACurrentPictureFurtherOnMovesTheRowAtOnce) {
  rig.configs->JigsawPuzzleOrder.PuzzlesOrder.push_back("p4");
  rig.AddSetup("setup4", 3);
  rig.configs->PuzzleConfigs.push_back({"p4", "setup4"});
  rig.Saved({{0, {}, S::Passed}, {1, {}, S::Passed}, {2, {}, S::Passed}, {3, {}, S::Current}, {4, {}, S::ComingSoon}});
  rig.OpenPage();
  EXPECT_FLOAT_EQ(rig.Picture(0).GetTransform().Position().x, -30);
  EXPECT_FLOAT_EQ(rig.Picture(3).GetTransform().Position().x, 0);
  EXPECT_EQ(rig.scroller->GetCurrentScrollPuzzle(), &rig.Picture(3));
  // A passed picture gets no tiles here, but must still have its image, name and tile count of 3 x
  // 3.
  EXPECT_TRUE(rig.Picture(0).FullImage->GetGameObject().ActiveSelf());
  EXPECT_EQ(rig.Picture(0).ChipsCount, 9);
  EXPECT_EQ(rig.Picture(0).Name, "setup0");
}

// Tile ids start at 1, so 2 and 5 are the second and fifth tiles. Reading them back from the save
// shows that the build doesn't lose them.
TEST_F(JigsawGalleryTest, SavedOpenTilesAreOpenedAgainAndSavedBack) {
  rig.Saved({{0, {2, 5}, S::Current}, {1, {}, S::NotPassed}, {2, {}, S::NotPassed}, {3, {}, S::ComingSoon}});
  rig.OpenPage();
  EXPECT_TRUE(rig.Tile(0, 2).Opened());
  EXPECT_TRUE(rig.Tile(0, 5).Opened());
  EXPECT_FALSE(rig.Tile(0, 1).Opened());
  EXPECT_THAT(SavedOpened(0), ElementsAre(2, 5));
}

// Three models meet four pictures. The repair makes model 2 `Current`, as its predecessor is
// passed, and appends a `NotPassed` model, which then becomes the placeholder.
TEST_F(JigsawGalleryTest, TheOrderGrownByOneMakesTheFormerPlaceholderCurrent) {
  rig.Saved({{0, {}, S::Passed}, {1, {}, S::Passed}, {2, {}, S::ComingSoon}});
  rig.OpenPage();
  EXPECT_THAT(rig.States(), ElementsAre(S::Passed, S::Passed, S::Current, S::ComingSoon));
}

// The list is long enough, so no repair steps in and the choice falls to the initial states. The
// tiles must go to the chosen picture 2, whose side of 4 gives 16, and not to picture 0.
TEST_F(JigsawGalleryTest, WithoutACurrentPictureTheFirstNotPassedOneBecomesCurrentWithItsTiles) {
  rig.Saved({{0, {}, S::Passed}, {1, {}, S::Passed}, {2, {}, S::NotPassed}, {3, {}, S::ComingSoon}});
  rig.OpenPage();
  EXPECT_THAT(rig.States(), ElementsAre(S::Passed, S::Passed, S::Current, S::ComingSoon));
  EXPECT_THAT(rig.Picture(0).Chips(), IsEmpty());
  EXPECT_EQ(rig.Picture(2).Chips().size(), 16u);
  EXPECT_EQ(rig.scroller->GetCurrentScrollPuzzle(), &rig.Picture(2));
}

// With all nine tiles saved as open there is nothing left to tap, so the build itself has to
// complete the picture. No tile is opened by hand and no chip is spent: the trace holds no "open"
// or "count" line and the wallet stays at 0.
TEST_F(JigsawGalleryTest, ACurrentPictureSavedWithEveryTileOpenIsCompletedAtTheBuild) {
  rig.Saved({{0, {1, 2, 3, 4, 5, 6, 7, 8, 9}, S::Current}, {1, {}, S::NotPassed}, {2, {}, S::NotPassed},
             {3, {}, S::ComingSoon}});
  // Subscribed before the page opens, hence ahead of the row, so "passed" is recorded before the
  // window that the row asks for in answer.
  JigsawTrace trace(*rig.signals);
  rig.OpenPage();
  rig.Settle();
  // The initial placement blocks input for its scroll.
  EXPECT_THAT(trace.lines, ElementsAre("block", "buttons off", "confetti", "passed", "gift box window"));
  EXPECT_THAT(rig.giftBoxes->prepared, ElementsAre(GiftSource::JigsawPuzzlePassing));
  EXPECT_THAT(rig.States(), ElementsAre(S::Passed, S::Current, S::NotPassed, S::ComingSoon));
  EXPECT_THAT(rig.Picture(0).Chips(), IsEmpty());
  EXPECT_TRUE(rig.Picture(0).FullImage->GetGameObject().ActiveSelf());
  EXPECT_EQ(rig.Picture(1).Chips().size(), 9u);
  EXPECT_EQ(rig.wallet->ChipsCount(), 0);
}

// Two models are stretched to nine pictures, more than the setup cache holds. Picture 0 lies next
// to the one in view, so its image must still be loaded after the build.
TEST(JigsawGalleryImages, APassedPictureKeepsItsFullImageInALongRow) {
  testing::JigsawRig rig;
  rig.Configure({3, 3, 3, 3, 3, 3, 3, 3, 3});
  rig.Saved({{0, {}, S::Passed}, {1, {}, S::Current}});
  rig.OpenPage();
  ASSERT_TRUE(rig.gallery->Active());
  EXPECT_NE(rig.sprites->Find("JigsawFull/setup0"), nullptr) << "the setups not on show are not loaded";
}

// Walks a row longer than the cache from picture 7 down to 0 and back, checking that images
// dropped on the way are loaded again. The eight stored models grow to nine, so picture 7 stays
// current and picture 8 is the placeholder.
TEST(JigsawGalleryImages, EveryPassedPictureShowsItsFullImageWhenScrolledToBeyondTheCacheOfSix) {
  testing::JigsawRig rig;
  rig.Configure({3, 3, 3, 3, 3, 3, 3, 3, 3});
  rig.Saved({{0, {}, S::Passed}, {1, {}, S::Passed}, {2, {}, S::Passed}, {3, {}, S::Passed}, {4, {}, S::Passed},
             {5, {}, S::Passed}, {6, {}, S::Passed}, {7, {}, S::Current}});
  rig.OpenPage();
  ASSERT_TRUE(rig.gallery->Active());
  ASSERT_EQ(rig.scroller->GetCurrentScrollPuzzle(), &rig.Picture(7));
  for (int picture = 6; picture >= 0; --picture) {
    rig.scroller->TryScroll(ScrollDirection::Right);
    // The scroll has to run out before the picture in view is read or the next scroll is tried.
    rig.Settle();
    ASSERT_EQ(rig.scroller->GetCurrentScrollPuzzle(), &rig.Picture(static_cast<std::size_t>(picture)));
    // At picture 6 this covers 5, 6 and 7; at picture 0 the lower bound stops at 0 and covers 0
    // and 1.
    for (int near = std::max(picture - 1, 0); near <= picture + 1; ++near) {
      EXPECT_NE(rig.sprites->Find("JigsawFull/setup" + std::to_string(near)), nullptr)
          << "picture " << near << " next to " << picture << " in view";
    }
  }
  // Seven scrolls back end at picture 7, after more setups were in use than the cache can keep.
  for (int picture = 1; picture <= 7; ++picture) {
    rig.scroller->TryScroll(ScrollDirection::Left);
    rig.Settle();
  }
  EXPECT_NE(rig.sprites->Find("JigsawFull/setup7"), nullptr);
  EXPECT_NE(rig.sprites->Find("JigsawFull/setup6"), nullptr);
}

// The change is applied after the rig is configured and before the page opens.
struct BrokenCase {
  const char* name;
  std::function<void(testing::JigsawRig&)> breakIt;
};

class JigsawBrokenBuildTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(JigsawBrokenBuildTest, AFailedBuildLeavesTheGalleryInactiveAndTheSaveAsStored) {
  testing::JigsawRig rig;
  rig.Configure({3, 3, 3});
  GetParam().breakIt(rig);
  // Two models for three pictures on purpose: a repair would turn the second into `Current` and
  // add a third, so an unchanged list proves that the failed build wrote nothing back.
  const std::vector<PuzzleModel> stored{{0, {}, S::Passed}, {1, {}, S::ComingSoon}};
  rig.Saved(stored);
  rig.OpenPage();
  EXPECT_FALSE(rig.gallery->Active());
  const int requests = rig.scheduler->requests;
  // The signal must not lead to a save request either while the gallery is inactive.
  rig.signals->Fire<JigsawPuzzlesSpawned>();
  EXPECT_EQ(rig.scheduler->requests, requests);
  EXPECT_EQ(rig.saver->Serialize().GalleryState.PuzzlesModels, stored);
}

// Each case breaks one link in the chain from the order through the picture's configuration to its
// grid.
INSTANTIATE_TEST_SUITE_P(
    Broken, JigsawBrokenBuildTest,
    ::testing::Values(
        BrokenCase{"PictureWithoutConfiguration",
                   [](testing::JigsawRig& rig) { rig.configs->JigsawPuzzleOrder.PuzzlesOrder[2] = "ghost"; }},
        BrokenCase{"MissingGridSetup", [](testing::JigsawRig& rig) { rig.configs->PuzzleConfigs[1].GridSetupId = "gone"; }},
        BrokenCase{"GridNotSquare",
                   [](testing::JigsawRig& rig) {
                     // Unlike the id "gone", this setup has a file; its sides of 4 and 3 are what
                     // sets it apart.
                     rig.resourceFiles.Write("JigsawPuzzle/wide.json",
                                             R"({"id": "wide", "width": 4, "height": 3, "image": "JigsawPuzzle/Images/setup0"})");
                     rig.AddSetup("setup9", 3);
                     rig.configs->PuzzleConfigs[1].GridSetupId = "wide";
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// The closing signal is fired by hand, so the row and its tiles still exist and a tile can be
// opened afterwards. That late opening must neither ask for a save nor change the recorded models,
// and the tile sprites must be released.
TEST_F(JigsawGalleryTest, AClosedGalleryKeepsTheLastRecord) {
  rig.OpenPage();
  const JigsawSave before = rig.saver->Serialize();
  rig.signals->Fire<JigsawGalleryClosed>();
  EXPECT_FALSE(rig.gallery->Active());
  // Counted after the closing, so a request made by the closing itself doesn't disturb the check.
  const int requests = rig.scheduler->requests;
  rig.Picture(0).OpenChip(rig.Tile(0, 4));
  EXPECT_EQ(rig.scheduler->requests, requests);
  EXPECT_EQ(rig.saver->Serialize().GalleryState.PuzzlesModels, before.GalleryState.PuzzlesModels);
  EXPECT_EQ(rig.sprites->Find(ChipCreator::ChipSpriteName("setup0", 0, 0)), nullptr);
}

// Five hints leave the wallet alone; three puzzle chips give a single update.
TEST_F(JigsawGalleryTest, ChipsArriveByGiftOnlyOfTheirKind) {
  std::vector<int> counts;
  // Reads the wallet inside the handler, which shows that the new count is in place before the
  // signal fires. The subscription is kept in a variable to stay alive.
  auto counting = rig.signals->Subscribe<ChipCountUpdated>([&] { counts.push_back(rig.wallet->ChipsCount()); });
  rig.signals->Fire(ClaimGift{GiftType::ShapesHint, 5, false});
  rig.signals->Fire(ClaimGift{GiftType::JigsawPuzzle, 3, false});
  EXPECT_THAT(counts, ElementsAre(3));
  EXPECT_TRUE(rig.tutorial->IsJigsawGalleryHomeButtonEnabled());
  EXPECT_EQ(rig.preferences.GetString("local:StoredChipsCount", ""), "3");
}

// What the ad double reports, then the chips and the number of shown ads expected from it.
struct AdCase {
  const char* name;
  bool ready;
  Corvath::Ads::AdResult result;
  int chips;
  std::size_t shown;
};

class JigsawFreeChipAdTest : public ::testing::TestWithParam<AdCase> {};

// The home button flag stays off here, whereas a chip gift in the test above turns it on.
TEST_P(JigsawFreeChipAdTest, AWatchedAdGivesOneChipWithoutTouchingTheHomeButtonFlag) {
  testing::JigsawRig rig;
  auto ads = std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  ads->rewardedReady = GetParam().ready;
  ads->rewardedResult = GetParam().result;
  // A separate wallet, since this one needs the ad double; the checks read it and not the rig's.
  JigsawPuzzleChipProvider wallet(rig.signals, ads, rig.tutorial);
  wallet.Initialize();
  std::vector<std::string> got;
  auto received = rig.signals->Subscribe<GetJigsawPuzzle>([&](const GetJigsawPuzzle& g) { got.push_back(g.Mode); });
  wallet.WatchAdToGetChip();
  // Gives the awaited ad result time to come back before the wallet is read.
  rig.engine.Frames(2);
  EXPECT_EQ(wallet.ChipsCount(), GetParam().chips);
  EXPECT_EQ(ads->shownRewarded.size(), GetParam().shown);
  EXPECT_EQ(got.size(), static_cast<std::size_t>(GetParam().chips));
  EXPECT_FALSE(rig.tutorial->IsJigsawGalleryHomeButtonEnabled());
  // Guarded because `front` on an empty list is undefined.
  if (GetParam().shown) EXPECT_EQ(ads->shownRewarded.front(), "JigsawPuzzle");
}

// A failed display still counts as a shown ad but earns nothing. An ad that isn't ready is never
// shown, so its prepared result of `Watched` has no effect.
INSTANTIATE_TEST_SUITE_P(Ads, JigsawFreeChipAdTest,
                         ::testing::Values(AdCase{"Watched", true, Corvath::Ads::AdResult::Watched, 1, 1},
                                           AdCase{"DisplayFailed", true, Corvath::Ads::AdResult::DisplayFailed, 0, 1},
                                           AdCase{"NotReady", false, Corvath::Ads::AdResult::Watched, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Filters its own copy, leaving the picture's tiles as they are.
std::vector<Chip*> Tappable(const JigsawPuzzleParent& picture) {
  std::vector<Chip*> chips = picture.Chips();
  std::erase_if(chips, [](const Chip* chip) { return !chip->Interactive(); });
  return chips;
}

// Showing the page with an empty wallet highlights nothing; the first chip's count signal does.
// Two more chips fire that signal again, and the same tile must remain the choice.
TEST_F(JigsawGalleryTest, OneClosedTileIsHighlightedOnceAChipArrivesAndStaysSoAsTheCountChanges) {
  rig.OpenPage();
  rig.signals->Fire<SwitchedToJigsawGallery>();
  EXPECT_THAT(Tappable(rig.Picture(0)), IsEmpty());
  rig.wallet->AddChips(1);
  ASSERT_EQ(Tappable(rig.Picture(0)).size(), 1u);
  Chip* highlighted = Tappable(rig.Picture(0)).front();
  EXPECT_TRUE(highlighted->Highlighted());
  rig.wallet->AddChips(2);
  EXPECT_THAT(Tappable(rig.Picture(0)), ElementsAre(highlighted));
}

// The chip is spent in two steps: the tap opens the tile at once, while the wallet stays at 3
// until the bump has run and then drops to 2. As the opened tile is no longer a candidate, the
// count signal brings a new highlight.
TEST_F(JigsawGalleryTest, ATapOpensTheHighlightedTileAndSpendsTheChipAfterItsBump) {
  rig.wallet->AddChips(3);
  rig.OpenPage();
  rig.signals->Fire<SwitchedToJigsawGallery>();
  // Created after the page is shown, so the first highlight isn't part of the record.
  JigsawTrace trace(*rig.signals);
  Chip& chip = *Tappable(rig.Picture(0)).front();
  rig.Tap(rig.Tile(0, chip.Id() == 1 ? 2 : 1));  // not tappable: nothing
  EXPECT_THAT(trace.lines, IsEmpty());
  rig.Tap(chip);
  EXPECT_TRUE(chip.Opened());
  EXPECT_THAT(trace.lines, ElementsAre("open 1 NotCompleted"));
  EXPECT_EQ(rig.wallet->ChipsCount(), 3);
  rig.Settle();
  EXPECT_EQ(rig.wallet->ChipsCount(), 2);
  // The highlight answers the count before the trace hears it.
  EXPECT_THAT(trace.lines, ElementsAre("open 1 NotCompleted", "highlighted", "count", "chip opened"));
  EXPECT_EQ(Tappable(rig.Picture(0)).size(), 1u);
  EXPECT_THAT(SavedOpened(0), ElementsAre(chip.Id()));
}

// With tiles 1 to 8 open the random choice has one candidate, so tile 9 is sure to be tappable. No
// "highlighted" line follows, because no closed tile is left in the picture.
TEST_F(JigsawGalleryTest, TheLastTileBlocksInputCompletesAndThenPassesThePicture) {
  rig.Saved({{0, {1, 2, 3, 4, 5, 6, 7, 8}, S::Current}, {1, {}, S::NotPassed}, {2, {}, S::NotPassed},
             {3, {}, S::ComingSoon}});
  rig.wallet->AddChips(1);
  rig.OpenPage();
  rig.signals->Fire<SwitchedToJigsawGallery>();
  JigsawTrace trace(*rig.signals);
  rig.Tap(rig.Tile(0, 9));
  rig.Settle();
  // Here the row subscribed before the trace and asks for the window while handling "passed", so
  // the window is recorded first.
  EXPECT_THAT(trace.lines, ElementsAre("open 9 Completed", "block", "buttons off", "completed", "count", "chip opened",
                                       "confetti", "gift box window", "passed"));
  EXPECT_EQ(rig.wallet->ChipsCount(), 0);
  EXPECT_THAT(rig.States(), ElementsAre(S::Passed, S::Current, S::NotPassed, S::ComingSoon));
  EXPECT_THAT(SavedStates(), ElementsAre(S::Passed, S::Current, S::NotPassed, S::ComingSoon));
}

// Passing the picture just opens the window; the move waits for its closing. Then the row scrolls,
// picture 1 is uncovered and the next-puzzle signal fires once, after which picture 1 must have
// its nine tiles.
TEST_F(JigsawGalleryTest, ClosingTheGiftBoxWindowScrollsToTheNextPictureAndUncoversIt) {
  rig.Saved({{0, {1, 2, 3, 4, 5, 6, 7, 8}, S::Current}, {1, {}, S::NotPassed}, {2, {}, S::NotPassed},
             {3, {}, S::ComingSoon}});
  rig.wallet->AddChips(1);
  rig.OpenPage();
  rig.signals->Fire<SwitchedToJigsawGallery>();
  rig.Tap(rig.Tile(0, 9));
  rig.Settle();
  int next = 0;
  // Subscribed after the picture has passed, so the count covers just what closing the window sets
  // off.
  auto opened = rig.signals->Subscribe<Flow::OpenedNextPuzzle>([&] { ++next; });
  rig.signals->Fire<CloseJigsawGalleryGiftBoxWindow>();
  rig.Settle();
  EXPECT_EQ(next, 1);
  EXPECT_EQ(rig.scroller->GetCurrentScrollPuzzle(), &rig.Picture(1));
  EXPECT_EQ(rig.Picture(1).Chips().size(), 9u);
}

}  // namespace
}  // namespace Game
