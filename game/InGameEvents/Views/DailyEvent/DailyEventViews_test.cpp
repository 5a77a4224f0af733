/*
 * Checks the daily event's views against the real templates: the page's states, the rows, the
 * progress bar, the home badge, the block shown after a level, and the layouts. Fixture tests
 * share one flow. Configs are changed first, Prepare then draws the event, the page or block is
 * built, and saves, signals and frames drive it. Configs therefore have to be settled before
 * Prepare, and the views before the signals they should hear. Outcomes are read from objects found
 * by path and from the lines the rig records when reward signals fire.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/Shared/Ui/testing/LayoutCheck.h"
#include "game/InGameEvents/DailyEvent/DailyEventTask.h"
#include "game/InGameEvents/Views/DailyEvent/DailyEventPageViews.h"
#include "game/InGameEvents/Views/DailyEvent/DailyEventTaskViews.h"
#include "game/InGameEvents/Views/DailyEvent/DailyEventTemplateTypes.h"
#include "game/InGameEvents/Views/DailyEvent/LevelCompletedDailyTasksViews.h"
#include "game/InGameEvents/testing/DailyEventViewsApp.h"
#include "game/Shared/Views/Carousel/CarouselWindow.h"
#include "game/Shared/Views/Carousel/ScreensCarousel.h"
#include "game/Shared/Views/testing/HomeViewsFixture.h"
#include "game/Shared/Views/testing/LayoutTypes.h"
#include "game/Shared/Views/testing/WindowTestApp.h"

namespace Game {
namespace {

using Corvath::Ads::AdResult;
using testing::EventConfig;
using testing::Task;
using testing::TaskType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A null part counts as hidden. Tests pass the address of what At returns, so a path has to exist
// even for a part expected to be off.
bool Shown(const engine::GameObject* part) { return part != nullptr && part->ActiveSelf(); }

// The path must lead to an object that carries a Text; neither lookup is checked before it is
// used.
std::string TextAt(const engine::GameObject& root, const std::string& path) {
  return root.GetTransform().Find(path)->GetGameObject().GetComponent<engine::Text>()->GetText();
}
// Gives a mutable object even from a const root, and expects the path to exist.
engine::GameObject& At(const engine::GameObject& root, const std::string& path) {
  return root.GetTransform().Find(path)->GetGameObject();
}

// The daily event's views over the real templates, on a test application whose container holds the event's
// services over doubles; the event "day" has tasks a, b, c (10, 10 and 20 points, 5 steps each) and milestones
// at a quarter and at the end; "spare" is the free task of the same complexity.
class DailyEventViewsTest : public ::testing::Test {
 protected:
  DailyEventViewsTest() {
    rig_.configs->TasksTypesConfigs = {TaskType("MoveCubesTask", "Move {0} cubes")};
    // The order of this list matters, because tests reach into it by index: 0 is a, 3 is d, 4 is e
    // and 5 is spare.
    rig_.configs->TasksConfigs = {Task("a", "MoveCubesTask", 1, 5, 10), Task("b", "MoveCubesTask", 1, 5, 10),
                                  Task("c", "MoveCubesTask", 1, 5, 20), Task("d", "MoveCubesTask", 1, 5, 10),
                                  Task("e", "MoveCubesTask", 1, 5, 10), Task("spare", "MoveCubesTask", 1, 5, 10)};
    // The default event takes a, b and c. That leaves d and e free beside spare, so a test that
    // needs spare as the replacement switches those two off.
    Event("a, b, c");
    settings_->RewardsIcons = {{RewardType::GoldCoin, "Coin", false}, {RewardType::GreenGift, "GiftBox", true}};
    // Signals become lines of text in the order they fire, so one ElementsAre checks which came,
    // in what order and with what method. The methods appear as the enum's numbers, as in
    // "completed a 0".
    rig_.Record<DailyEventAnalyticsSignals::DailyTaskCompleted>([](const auto& s) {
      return "completed " + s.TaskId + " " + std::to_string(static_cast<int>(s.TaskCompletionMethod));
    });
    rig_.Record<DailyEventAnalyticsSignals::DailyEventTaskRewardClaimed>([](const auto& s) {
      return "claimed " + s.TaskId + " " + std::to_string(static_cast<int>(s.TaskClaimMethod));
    });
    rig_.Record<DailyEventRewardClaimed>([](const auto& s) {
      return "milestone " + engine::EnumToName(s.RewardType) + " " + std::to_string(static_cast<int>(s.RewardAmount));
    });
  }

  // Replaces the whole list of events, so a later call overrides the one made by the constructor;
  // tests call it before Prepare. A reward reads type, amount and share of the points: with 10 +
  // 10 + 20 = 40 points, 0.25 puts the coins at 10 points and 1 puts the gift at 40.
  void Event(const std::string& tasks, const std::string& reward = "GoldCoin:50:0.25, GreenGift:1:1") {
    rig_.configs->EventsConfigs = {EventConfig("day", 1, "", tasks, reward)};
  }
  void Prepare() { views_.Prepare(); }
  engine::GameObject& Build(const char* path) { return views_.Build(path); }
  // Null means that the id is not in the event now, which is how tests see that a task was
  // replaced.
  std::shared_ptr<DailyEventTask> TaskOf(const std::string& id) const {
    for (const auto& task : rig_.tracker->DailyEventTasks()) {
      if (task->TaskConfig().Id == id) return task;
    }
    return nullptr;
  }
  // The count is the new total, not a step. The save is written before the signal fires, so that a
  // view refreshing on the signal reads the new count.
  void Progress(const std::string& id, float count) {
    rig_.saves->SetTaskProgress(id, count);
    rig_.signals->Fire(DailyEventTaskProgressChanged{id});
  }
  // Reads the order on screen from the sibling index of each row's parent, not from the order of
  // Rows(). The pairs sort by that index first; the id would matter only between equal indexes.
  std::vector<std::string> RowOrder(const DailyEventWindow& window) const {
    std::vector<std::pair<int, std::string>> rows;
    for (const DailyEventTaskView* row : window.Rows()) {
      rows.emplace_back(row->GetTransform().Parent()->GetSiblingIndex(), row->EventTask()->TaskConfig().Id);
    }
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> ids;
    for (const auto& row : rows) ids.push_back(row.second);
    return ids;
  }

  // Has to stay the first member: the references below bind to its parts, and members are
  // initialised in the order of their declaration.
  testing::DailyEventViewsApp views_;
  testing::WindowTestApp& app_ = views_.app;
  testing::DailyEventServicesRig& rig_ = views_.rig;
  std::shared_ptr<DailyEventViewsSettings>& settings_ = views_.settings;
  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser>& ads_ = views_.ads;
  std::shared_ptr<engine::TemplateStore>& templates_ = views_.templates;
  engine::GameObject& parent_ = views_.parent;
};

// The page's three states, by the level gate and the preparation; the warning names the level.
TEST_F(DailyEventViewsTest, ThePageShowsTasksWarningOrLoading) {
  // The number the warning has to name. Its text is checked in the other two states as well, where
  // the warning itself is hidden.
  rig_.configs->EventGeneralConfig.MinLevel = 12;
  struct Case {
    const char* name;
    bool levelEnough;
    bool prepare;
    bool tasks, warning, loading;
  };
  // The prepared case comes last because nothing in the loop undoes Prepare; placed earlier, it
  // would leave later cases prepared too.
  for (const Case& c : {Case{"below the level", false, false, false, true, false},
                        Case{"no network time yet", true, false, false, false, true},
                        Case{"prepared", true, true, true, false, false}}) {
    // Both values move together. 10 alone is below the minimum of 12, yet the pair of tens is
    // expected to pass and the pair of ones to fail.
    rig_.gate->shapes = c.levelEnough ? 10 : 1;
    rig_.gate->sort = c.levelEnough ? 10 : 1;
    if (c.prepare) Prepare();
    engine::GameObject& page = Build("UI/DailyEvent/DailyEventPage");
    EXPECT_EQ(At(page, "Tasks").ActiveSelf(), c.tasks) << c.name;
    EXPECT_EQ(At(page, "Warning").ActiveSelf(), c.warning) << c.name;
    EXPECT_EQ(At(page, "Loading").ActiveSelf(), c.loading) << c.name;
    EXPECT_THAT(TextAt(page, "Warning/Text"), HasSubstr("12")) << c.name;
    // Each case builds its own page, so the old one goes before the next is built under changed
    // conditions.
    engine::Destroy(page);
  }
}

// The parts are those of a time within one day, so a full day reads as zero, and a part that is
// switched off is dropped without being carried into its neighbour.
TEST(DailyEventTimerViewTest, ShowsTwoDigitPartsOfTheDayEachWithItsUnit) {
  const DailyEventTimerView::Units units{"h", "m", "s"};
  struct Case {
    std::int32_t seconds;
    CountDownParts parts;
    const char* text;
  };
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds; without hours the text is 02m05s and not 62
  // minutes. 86,400 wraps to zero, one second less is the largest text, and 59 seconds without the
  // seconds part are not rounded up to a minute.
  for (const Case& c : {Case{3725, {}, "01h02m05s"}, Case{86'400, {}, "00h00m00s"}, Case{86'399, {}, "23h59m59s"},
                        Case{3725, {.showHours = false}, "02m05s"}, Case{59, {.showSeconds = false}, "00h00m"}}) {
    EXPECT_EQ(DailyEventTimerView::Text(c.seconds, c.parts, units), c.text) << c.seconds;
  }
}

// The buttons and looks of a row follow its record: unfinished, replaced, complete, claimed.
TEST_F(DailyEventViewsTest, ARowsButtonsAndLooksFollowItsRecord) {
  Prepare();
  struct Case {
    const char* name;
    float progress;
    bool replaced, claimed;
    bool claim, getNow, getNew, collected, badge;
  };
  // Task a needs 5 steps, so 2 is unfinished and 5 is complete. Being replaced matters only while
  // the task is unfinished, when get-now takes the place of get-new; once complete, both rows
  // offer the claim and its badge alike.
  for (const Case& c : {Case{"unfinished", 2, false, false, false, false, true, false, false},
                        Case{"unfinished, replaced", 2, true, false, false, true, false, false, false},
                        Case{"complete", 5, false, false, true, false, false, false, true},
                        Case{"complete, replaced", 5, true, false, true, false, false, false, true},
                        Case{"claimed", 5, false, true, false, false, false, true, false}}) {
    rig_.saves->SetTaskProgress("a", c.progress);
    rig_.saves->SetTaskUpdated("a", c.replaced);
    // Marked as already notified, so that the replaced cases test the settled row and not the
    // one-time replacement animation.
    rig_.saves->SetTaskUpdatedNotified("a", true);
    // The saves carry over from case to case and nothing here takes a claim back, so the claimed
    // case has to be the last.
    if (c.claimed) rig_.saves->SetTaskRewardClaimed("a");
    auto& row = *templates_->Instantiate(settings_->DailyEventTaskViewTemplate, &parent_.GetTransform())
                     .GetComponent<DailyEventTaskView>();
    row.Init(TaskOf("a"), nullptr);
    app_.Engine().Frame();
    const engine::GameObject& root = row.GetGameObject();
    EXPECT_EQ(Shown(&At(root, "Buttons/ClaimButton")), c.claim) << c.name;
    EXPECT_EQ(Shown(&At(root, "Buttons/GetNowButton")), c.getNow) << c.name;
    EXPECT_EQ(Shown(&At(root, "Buttons/GetNewButton")), c.getNew) << c.name;
    EXPECT_EQ(Shown(&At(root, "CollectedBg")), c.collected) << c.name;
    // The two backgrounds exclude each other: exactly one is on in every case.
    EXPECT_EQ(Shown(&At(root, "ActiveBg")), !c.collected) << c.name;
    EXPECT_EQ(Shown(&At(root, "RewardClaimed")), c.claimed) << c.name;
    EXPECT_EQ(Shown(&At(root, "Buttons/Badge")), c.badge) << c.name;
    engine::Destroy(row.GetGameObject());
  }
}

// With 2.5 of 10 steps the text is cut down to 2/10, while the bar is filled to 2.5 / 10 = 0.25.
TEST_F(DailyEventViewsTest, TheProgressTextDropsTheFractionWhileTheBarShowsIt) {
  // Index 0 is task a. The maximum is raised before Prepare so that the prepared task has it.
  rig_.configs->TasksConfigs[0].MaxProgress = 10;
  Prepare();
  rig_.saves->SetTaskProgress("a", 2.5f);
  auto& row = *templates_->Instantiate(settings_->DailyEventTaskViewTemplate, &parent_.GetTransform())
                   .GetComponent<DailyEventTaskView>();
  row.Init(TaskOf("a"), nullptr);
  EXPECT_EQ(TextAt(row.GetGameObject(), "ProgressText"), "2/10");
  EXPECT_FLOAT_EQ(At(row.GetGameObject(), "ProgressActive/Fill").GetComponent<engine::Image>()->FillAmount(), 0.25f);
}

// No frame runs between a signal and the check after it, so the rows have to be reordered within
// the signal itself.
TEST_F(DailyEventViewsTest, CompleteRowsRiseAtOnceAndClaimedOnesSinkToTheBottom) {
  Prepare();
  engine::GameObject& page = Build("UI/DailyEvent/DailyEventPage");
  const auto& window = *page.GetComponentInChildren<DailyEventWindow>();
  EXPECT_THAT(RowOrder(window), ElementsAre("a", "b", "c"));
  Progress("c", 5);
  EXPECT_THAT(RowOrder(window), ElementsAre("c", "a", "b"));
  // The complete c now leads Rows() as well as the screen, so front() is the row to claim. Once
  // claimed it sinks below the unfinished a and b, which brings back the starting order.
  window.Rows().front()->TryClaimReward(false);
  EXPECT_THAT(RowOrder(window), ElementsAre("a", "b", "c"));
  // Progress writes only the count and its own signal, so no "completed" line is expected beside
  // the claim.
  EXPECT_THAT(rig_.lines, ElementsAre("claimed c 1"));
}

// One list length and whether the window should scroll with it.
struct ListCase {
  const char* tasks;
  bool scrolls;
};
class DailyEventListTest : public DailyEventViewsTest, public ::testing::WithParamInterface<ListCase> {};

// Four tasks fit and a fifth makes the list scroll. The row count is compared with the tracker's
// tasks, so the fifth task must have a row and not be cut off.
TEST_P(DailyEventListTest, ScrollsOnlyWithMoreTasksThanItShows) {
  Event(GetParam().tasks);
  Prepare();
  engine::GameObject& page = Build("UI/DailyEvent/DailyEventPage");
  const auto& window = *page.GetComponentInChildren<DailyEventWindow>();
  EXPECT_EQ(window.Rows().size(), rig_.tracker->DailyEventTasks().size());
  EXPECT_EQ(window.IsScrollable(), GetParam().scrolls);
}
INSTANTIATE_TEST_SUITE_P(FourShown, DailyEventListTest,
                         ::testing::Values(ListCase{"a, b, c, d", false}, ListCase{"a, b, c, d, e", true}));

// The rewarded replacement of a row, over the advertiser's outcomes.
struct GetNewCase {
  const char* name;
  // Stands for a loaded ad, and is also what the row's get-new button is expected to follow.
  bool ready;
  // How the ad ends once shown. The case that is not ready has Watched here, so its unchanged task
  // is due to readiness and not to the result.
  AdResult result;
  const char* tasks;  // with "spare", the event leaves no free task to replace with
  bool replaced;      // the row's task gave way to another
  bool marked;        // the record of a is marked replaced
};
class DailyEventGetNewTest : public DailyEventViewsTest, public ::testing::WithParamInterface<GetNewCase> {};

// A watched ad has two outcomes. If a free task exists, a leaves the event for it; if none does, a
// stays and its own record is marked as replaced, which later turns get-new into get-now.
TEST_P(DailyEventGetNewTest, ReplacesOnlyAfterAWatchedAd) {
  const GetNewCase& c = GetParam();
  Event(c.tasks);
  Prepare();
  // Set before the page is built, so that the row's button starts out with this readiness.
  ads_->rewardedReady = c.ready;
  ads_->rewardedResult = c.result;
  engine::GameObject& page = Build("UI/DailyEvent/DailyEventPage");
  DailyEventTaskView* row = page.GetComponentInChildren<DailyEventWindow>()->Rows().front();
  EXPECT_EQ(At(row->GetGameObject(), "Buttons/GetNewButton").GetComponent<engine::Button>()->Interactable(), c.ready);
  // With no ad ready the button is disabled, so the row is not asked and no ad may be shown.
  if (c.ready) row->GetNew();
  app_.Engine().Frames(2);
  EXPECT_EQ(ads_->shownRewarded.size(), c.ready ? 1u : 0u);
  EXPECT_EQ(TaskOf("a") == nullptr, c.replaced);
  const DailyEventTaskSave* record = rig_.saves->GetTaskSaveById("a");
  // After a real replacement a has no marked record, which makes this false; it is true only when
  // a stayed in the event.
  EXPECT_EQ(record != nullptr && record->IsTaskUpdated, c.marked);
  if (c.marked) {
    // The progress signal is what makes the row refresh. One step of five keeps the task
    // unfinished, so the claim button does not take the place of get-now.
    Progress("a", 1);
    DailyEventTaskView* same = page.GetComponentInChildren<DailyEventWindow>()->Rows().front();
    EXPECT_TRUE(Shown(&At(same->GetGameObject(), "Buttons/GetNowButton"))) << "get-now from the next refresh on";
  }
}
// The event of a, b and c leaves d, e and spare free, while naming all six tasks leaves nothing to
// swap in. The last argument makes the case names part of the test names, so they have to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, DailyEventGetNewTest,
    ::testing::Values(GetNewCase{"WatchedWithAFreeTask", true, AdResult::Watched, "a, b, c", true, false},
                      GetNewCase{"WatchedWithoutAFreeTask", true, AdResult::Watched, "a, b, c, d, e, spare", false, true},
                      GetNewCase{"Skipped", true, AdResult::NotAvailable, "a, b, c", false, false},
                      GetNewCase{"NotReady", false, AdResult::Watched, "a, b, c", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyEventViewsTest, GetNowCompletesClaimsAndFliesThePointsInOneStep) {
  Prepare();
  // Get-now is offered only on an unfinished task that is marked as replaced, so the record is
  // marked before the page builds its rows.
  rig_.saves->SetTaskUpdated("a", true);
  rig_.saves->SetTaskUpdatedNotified("a", true);
  engine::GameObject& page = Build("UI/DailyEvent/DailyEventPage");
  DailyEventTaskView* row = page.GetComponentInChildren<DailyEventWindow>()->Rows().front();
  ASSERT_TRUE(Shown(&At(row->GetGameObject(), "Buttons/GetNowButton")));
  // No frame is run after this call: the ad, the completion, the claim and the flying points are
  // all expected by the time it returns.
  row->TryGetNowReward();
  EXPECT_THAT(ads_->shownRewarded, ElementsAre("DailyTaskGetNow"));
  // The completion has to be reported before the claim. Both end in 0 here, while a claim through
  // TryClaimReward ends in 1.
  EXPECT_THAT(rig_.lines, ElementsAre("completed a 0", "claimed a 0"));
  EXPECT_FLOAT_EQ(rig_.tracker->CurrentEventPoints(), 10);
  // Task a is worth 10 points, and one view flies for each of them.
  EXPECT_EQ(page.GetComponentsInChildren<DailyEventPointView>().size(), 10u);
}

// An ad that ends after its task left the event changes nothing: no record is written for it.
TEST_F(DailyEventViewsTest, AnAdThatEndsAfterItsTaskLeftTheEventChangesNothing) {
  Prepare();
  engine::GameObject& page = Build("UI/DailyEvent/DailyEventPage");
  DailyEventTaskView* row = page.GetComponentInChildren<DailyEventWindow>()->Rows().front();
  // Keeps the ad open until ReleaseRewarded, which leaves room to replace the task while the ad is
  // still running.
  ads_->holdRewarded = true;
  row->GetNew();
  rig_.tracker->UpdateTask(TaskOf("a"));  // meanwhile a was replaced (another ad, a new day's draw)
  app_.Engine().Frames(2);
  // A copy, so that the comparison below is with the state before the ad ended and not with the
  // live saves.
  const std::vector<DailyEventTaskSave> before = rig_.saves->State().DailyTaskSaves;
  // Capturing starts after the replacement, so the one expected warning can come only from the end
  // of the ad.
  engine::testing::LogCapture log(engine::LogLevel::Warning);
  ads_->ReleaseRewarded();
  app_.Engine().Frames(2);
  EXPECT_EQ(rig_.saves->State().DailyTaskSaves.size(), before.size());
  EXPECT_EQ(rig_.saves->GetTaskSaveById("a"), nullptr) << "the setters would have made a record again";
  EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("nothing changes")));
}

TEST_F(DailyEventViewsTest, AReplacedTaskAnimatesOnceAndNotAfterARestart) {
  // Switches off d and e, which leaves spare as the one free task; the checks below look it up by
  // name.
  rig_.configs->TasksConfigs[3].IsEnabled = rig_.configs->TasksConfigs[4].IsEnabled = false;
  Prepare();
  engine::GameObject& page = Build("UI/DailyEvent/DailyEventPage");
  ads_->rewardedResult = AdResult::Watched;
  page.GetComponentInChildren<DailyEventWindow>()->Rows().front()->GetNew();
  app_.Engine().Frame();
  // Asked for anew at each use, because the rows are rebuilt when the tracker starts again and
  // pointers kept from before would be stale. The lambda returns a copy of the list.
  const auto rows = [&] { return page.GetComponentInChildren<DailyEventWindow>()->Rows(); };
  const auto animating = [&] {
    int count = 0;
    for (const DailyEventTaskView* row : rows()) count += row->IsPlayingTaskUpdatedAnimation() ? 1 : 0;
    return count;
  };
  EXPECT_EQ(animating(), 1);
  ASSERT_NE(rig_.saves->GetTaskSaveById("spare"), nullptr);
  // The flag is already saved while the animation still plays, so a restart in the middle of it
  // would not play it again.
  EXPECT_TRUE(rig_.saves->GetTaskSaveById("spare")->IsTaskUpdatedNotified);
  // Gives the first animation time to end, so that one still running is not counted after the
  // restart.
  app_.Engine().Seconds(2);
  rig_.tracker->Init();  // a restart rebuilds the rows from the records
  app_.Engine().Frame();
  EXPECT_EQ(animating(), 0);
}

// Milestones of points 10, 10, 20 at a quarter and at the end, and what a claim does to the bar.
TEST_F(DailyEventViewsTest, TheBarPlacesTheMilestonesAndTweensOnATaskClaim) {
  Prepare();
  engine::GameObject& page = Build("UI/DailyEvent/DailyEventPage");
  auto& bar = *page.GetComponentInChildren<DailyEventProgressView>();
  const auto& milestones = bar.InteractableRewardViews();
  ASSERT_EQ(milestones.size(), 2u);
  // The milestones are placed along this width by their share of the points, so the expected
  // positions are fractions of it.
  const float width = engine::RectTransform::Of(At(page, "Tasks/Progress/Milestones"))->SizeDelta().x;
  // The event holds 40 points in all: a quarter is 10 and the end is 40.
  EXPECT_EQ(milestones[0]->RewardsBlockInfo().PointsAmount, 10);
  EXPECT_EQ(milestones[1]->RewardsBlockInfo().PointsAmount, 40);
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(milestones[0]->GetGameObject())->AnchoredPosition().x, width / 4);
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(milestones[1]->GetGameObject())->AnchoredPosition().x, width);
  // The gift at the end is drawn larger than the coins at the quarter.
  EXPECT_FLOAT_EQ(At(milestones[1]->GetGameObject(), "Reward").GetTransform().LocalScale().x, 1.3f);
  EXPECT_FLOAT_EQ(At(milestones[0]->GetGameObject(), "Reward").GetTransform().LocalScale().x, 1.0f);
  EXPECT_TRUE(Shown(&At(milestones[0]->GetGameObject(), "Info")));

  // Completing a does not move the bar; claiming it adds its 10 of 40 points, so the fill heads
  // for 0.25.
  Progress("a", 5);
  page.GetComponentInChildren<DailyEventWindow>()->Rows().front()->TryClaimReward(false);
  EXPECT_FLOAT_EQ(bar.Fill(), 0) << "the fill tweens";
  app_.Engine().Seconds(1);
  EXPECT_FLOAT_EQ(bar.Fill(), 0.25f);
  // Those 10 points just reach the first milestone, which trades its info for a claim button and a
  // dot. The second needs 40 and stays closed.
  EXPECT_TRUE(Shown(&At(milestones[0]->GetGameObject(), "ClaimButton")));
  EXPECT_TRUE(Shown(&At(milestones[0]->GetGameObject(), "Badge/Dot")));
  EXPECT_FALSE(Shown(&At(milestones[0]->GetGameObject(), "Info")));
  EXPECT_FALSE(Shown(&At(milestones[1]->GetGameObject(), "ClaimButton")));

  milestones[0]->ClaimReward();
  app_.Engine().Seconds(1);
  EXPECT_FLOAT_EQ(bar.Fill(), 0.25f) << "a milestone claim does not move the bar";
  EXPECT_FALSE(Shown(&At(milestones[0]->GetGameObject(), "ClaimButton")));
  EXPECT_FALSE(Shown(&At(milestones[0]->GetGameObject(), "Badge/Dot")));
  // Nothing else may be reported: one task claim, then one milestone with its 50 coins.
  EXPECT_THAT(rig_.lines, ElementsAre("claimed a 1", "milestone GoldCoin 50"));
}

// The bar and the milestones follow a replacement's points.
TEST_F(DailyEventViewsTest, TheBarFollowsAReplacedTasksPoints) {
  // As in the animation test, d and e are switched off so that a can only give way to spare.
  rig_.configs->TasksConfigs[3].IsEnabled = rig_.configs->TasksConfigs[4].IsEnabled = false;
  rig_.configs->TasksConfigs[5].Points = 30;  // a (10) gives way to spare (30)
  Prepare();
  engine::GameObject& page = Build("UI/DailyEvent/DailyEventPage");
  Progress("b", 5);
  // The complete b has risen to the front, so this claims its 10 points.
  page.GetComponentInChildren<DailyEventWindow>()->Rows().front()->TryClaimReward(false);
  app_.Engine().Seconds(1);
  // Replaces a through the tracker, without an ad, since only the change of points matters here.
  rig_.tracker->UpdateTask(TaskOf("a"));
  app_.Engine().Frame();
  const auto& bar = *page.GetComponentInChildren<DailyEventProgressView>();
  // The total grows from 40 to 30 + 10 + 20 = 60 while the 10 claimed points stay, so the fill
  // drops from 10/40 to 10/60. The last milestone moves to 60 with it.
  EXPECT_FLOAT_EQ(bar.Fill(), 10.0f / 60);
  EXPECT_EQ(bar.InteractableRewardViews().back()->RewardsBlockInfo().PointsAmount, 60);
}

// At least one point flies, even for 0 or 0.5, and at most the cap given as second argument: 3
// points give 3 views, 50 give 10.
TEST(EventPointsClaimingAnimationTest, FliesOnePointForLessThanOneAndNoMoreThanTheCap) {
  struct Case {
    float points;
    int expected;
  };
  for (const Case& c : {Case{0, 1}, Case{0.5f, 1}, Case{3, 3}, Case{10, 10}, Case{50, 10}}) {
    EXPECT_EQ(EventPointsClaimingAnimation::PointsCount(c.points, 10), c.expected) << c.points;
  }
}

// The home tab's badge over the four signals.
TEST_F(DailyEventViewsTest, TheHomeBadgeFollowsTheEventTasksAndMilestones) {
  Prepare();
  engine::GameObject& page = Build("UI/DailyEvent/DailyEventPage");
  engine::GameObject& tab = engine::RectTransform::CreateObject("Tab");
  engine::GameObject& dot = engine::RectTransform::CreateObject("Dot", &tab.GetTransform());
  auto& badge = tab.AddComponent<DailyEventHomeButtonReminder>();
  // The badge gets its parts and its services before the first frame runs it.
  badge.SetParts({.view = &dot});
  app_.Container().Inject(badge);
  app_.Engine().Frame();
  const auto shown = [&] { return dot.ActiveSelf(); };
  // Prepare ran before the badge existed, so the signal is fired again for it to hear.
  rig_.signals->Fire<DailyEventPrepared>();
  EXPECT_TRUE(shown()) << "a new event the player has not looked at";
  badge.SetPlayerInformed();
  EXPECT_FALSE(shown());
  Progress("a", 5);
  EXPECT_TRUE(shown()) << "a task's points wait";
  // Claiming a ends the task's reason for the badge, but its 10 points open the quarter milestone,
  // so the badge has to stay on without a gap.
  page.GetComponentInChildren<DailyEventWindow>()->Rows().front()->TryClaimReward(false);
  app_.Engine().Seconds(1);
  EXPECT_TRUE(shown()) << "the quarter milestone is claimable";
  page.GetComponentInChildren<DailyEventProgressView>()->InteractableRewardViews().front()->ClaimReward();
  EXPECT_FALSE(shown());
}

// No page is built here, so there is no progress bar to ask about milestones and the badge depends
// on the save and the tasks alone.
TEST_F(DailyEventViewsTest, TheHomeBadgeWithoutABarAnswersFromTheSaveAndTheTasks) {
  Prepare();
  engine::GameObject& tab = engine::RectTransform::CreateObject("Tab");
  engine::GameObject& dot = engine::RectTransform::CreateObject("Dot", &tab.GetTransform());
  auto& badge = tab.AddComponent<DailyEventHomeButtonReminder>();
  badge.SetParts({.view = &dot});
  app_.Container().Inject(badge);
  app_.Engine().Frame();
  badge.SetPlayerInformed();
  Progress("c", 5);
  EXPECT_TRUE(dot.ActiveSelf());
  // With no row to press, the claim is made by hand: first the record, then the signal, so the
  // badge reads the claimed state when it hears of it. The 20 points of c lie past the quarter
  // mark of 10, yet the badge is expected to go off.
  rig_.saves->SetTaskRewardClaimed("c");
  rig_.signals->Fire(DailyEventTaskRewardClaimed{"c"});
  EXPECT_FALSE(dot.ActiveSelf()) << "no milestone is asked for";
}

// Puts five tasks in the event, more than the three rows of a block, so that a next task can be
// waiting. The base constructor has already set its own event, which the call to Event replaces
// before Prepare.
class LevelCompletedDailyTasksTest : public DailyEventViewsTest {
 protected:
  LevelCompletedDailyTasksTest() {
    Event("a, b, c, d, e");
    Prepare();
  }
  // The object stays inactive while the component is added and given its parts and services,
  // because Start reads them. Activating it and running a frame then starts the block with the
  // given delay.
  LevelCompletedDailyTasksViews& Block(float delay) {
    engine::GameObject& object = engine::RectTransform::CreateObject("Block", &parent_.GetTransform());
    object.SetActive(false);
    auto& block = object.AddComponent<LevelCompletedDailyTasksViews>();
    block.SetParts({.viewsCount = 3, .rowsContainer = &object.GetTransform(), .fadeInAnimDelay = delay});
    app_.Container().Inject(block);
    object.SetActive(true);
    app_.Engine().Frame();
    return block;
  }
  static std::vector<std::string> Ids(const LevelCompletedDailyTasksViews& block) {
    std::vector<std::string> ids;
    for (const auto* row : block.Rows()) ids.push_back(row->Task()->TaskConfig().Id);
    return ids;
  }
};

// A just completed, B 80 %, C and D 50 % (D after C), E 10 %: rows A, B, C; claiming A brings D in its place.
TEST_F(LevelCompletedDailyTasksTest, ShowsTheNewlyCompletedAndTheClosestTasksThenTheNextInTheClaimedPlace) {
  Progress("b", 4);
  Progress("c", 2.5f);
  Progress("d", 2.5f);
  Progress("e", 0.5f);
  // Completed last, and the only one that is passed, so a is the newly completed task that takes
  // the first row.
  Progress("a", 5);
  LevelCompletedDailyTasksViews& block = Block(-1);
  EXPECT_THAT(Ids(block), ElementsAre("a", "b", "c"));
  EXPECT_EQ(block.NextTask()->TaskConfig().Id, "d");
  // Time for the progress to run up and the button to fade in, since the claim is enabled only
  // after both.
  app_.Engine().Seconds(2);
  LevelCompletedDailyTaskView* first = block.Rows().front();
  EXPECT_TRUE(At(first->GetGameObject(), "ClaimButton").GetComponent<engine::Button>()->Interactable());
  EXPECT_FALSE(At(block.Rows()[1]->GetGameObject(), "ClaimButton").GetComponent<engine::Button>()->Interactable());
  // The target is moved when the claim starts, so its place is noted beforehand.
  const float startX = At(first->GetGameObject(), "StarsTarget").GetTransform().Position().x;
  first->ClaimReward();
  EXPECT_LT(At(first->GetGameObject(), "StarsTarget").GetTransform().Position().x, std::min(0.0f, startX))
      << "the first row's stars go left";
  // Covers the stars' flight, the shrinking of the claimed row and the arrival of the next one.
  app_.Engine().Seconds(3);
  // The new row is added at the end of Rows() although it stands in a's place on screen, which its
  // view index of 0 shows.
  EXPECT_THAT(Ids(block), ElementsAre("b", "c", "d"));
  EXPECT_EQ(block.Rows().back()->ViewIndex(), 0);
  EXPECT_THAT(rig_.lines, ElementsAre("claimed a 2"));

  LevelCompletedDailyTasksViews& next = Block(-1);
  EXPECT_THAT(Ids(next), ElementsAre("b", "c", "d")) << "a completed task is shown once per preparation";
}

TEST_F(LevelCompletedDailyTasksTest, FadesInByItsDelayOrWaitsForItsHost) {
  struct Case {
    float delay;
    bool atOnce, halfASecondOn;
  };
  // Three ranges of delay: far below zero waits for the host, -1 starts at once, and 0.5 starts
  // within the 0.6 seconds that pass below.
  for (const Case& c : {Case{-1000, false, false}, Case{-1, true, true}, Case{0.5f, false, true}}) {
    LevelCompletedDailyTasksViews& block = Block(c.delay);
    EXPECT_EQ(!block.Rows().empty(), c.atOnce) << c.delay;
    app_.Engine().Seconds(0.6);
    EXPECT_EQ(!block.Rows().empty(), c.halfASecondOn) << c.delay;
    if (!c.halfASecondOn) {
      // The rows are made inside the call, so they can be counted without running a frame.
      block.FadeIn();
      EXPECT_EQ(block.Rows().size(), 3u) << "the host fades it in";
    }
  }
}

// Zero is raised to one when the parts are set, not when the stars fly, so the stored parts
// already show it.
TEST_F(LevelCompletedDailyTasksTest, StarsCountIsAtLeastOne) {
  LevelCompletedDailyTaskView::Parts parts;
  parts.starsCount = 0;
  auto& row = *templates_->Instantiate(settings_->LevelCompletedDailyTaskViewTemplate, &parent_.GetTransform())
                   .GetComponent<LevelCompletedDailyTaskView>();
  row.SetParts(parts);
  EXPECT_EQ(row.ViewParts().starsCount, 1);
}

TEST(DailyEventTemplatesTest, LayOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  testing::RegisterShellLayoutTypes(registry);
  RegisterDailyEventTemplates(registry);
  // The views are registered by name alone, with no container or services, so this test exercises
  // the layouts and not the views' behaviour.
  testing::RegisterPartStandIns(registry, {"DailyEventPage", "DailyEventHomeScreen", "DailyEventTimerView",
                                           "DailyEventWindow", "DailyEventTaskView", "DailyEventProgressView",
                                           "DailyEventRewardView", "EventPointsClaimingAnimation",
                                           "LevelCompletedDailyTaskView", "LevelCompletedDailyTasksViews",
                                           "DailyEventHomeButtonReminder"});
  testing::ExpectCleanLayouts(registry, {"UI/DailyEvent/DailyEventPage", "UI/DailyEvent/DailyEventTaskView",
                                         "UI/DailyEvent/DailyEventRewardView", "UI/DailyEvent/DailyEventPointView",
                                         "UI/DailyEvent/LevelCompletedDailyTaskView"});
}

// The carousel's pages by index: the daily events page is page 3, the championship's events page 4.
TEST(DailyEventCarouselTest, ThePagesAreTypedByTheirIndex) {
  engine::ComponentRegistry registry;
  testing::HomeViewsFixture::RegisterTemplateTypes(registry);
  testing::HomeViewsFixture fixture;
  const engine::ResourceStore resources(engine::ResourceStore::PackagedRoot());
  engine::TemplateStore templates(resources, registry);
  engine::GameObject& home = templates.Instantiate("UI/HomeWindow", &fixture.Scene().Root());
  fixture.Scene().Engine().Frames(2);
  auto& carousel = *home.GetComponentInChildren<ScreensCarousel>(true);
  std::vector<CarouselWindowType> types;
  // Goes through the pages by index and notes the type of each, so the list below fixes both their
  // order and their number.
  for (int index = 0; index < carousel.ScreenCount(); ++index) {
    carousel.SwitchToScreen(index);
    types.push_back(carousel.ActiveScreen()->Type());
  }
  EXPECT_THAT(types, ElementsAre(CarouselWindowType::Challenges, CarouselWindowType::JigsawGallery,
                                 CarouselWindowType::Main, CarouselWindowType::DailyEvents,
                                 CarouselWindowType::Championships));
}

}  // namespace
}  // namespace Game
