// The championship's views over plain data: where the bar puts its markers, how a place looks, what a card
// shows in each state, the started and ended windows' choices, and the leaderboard rows.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/testing/TempDir.h"
#include "engine/loop/testing/TestEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/ResourceStore.h"
#include "engine/templates/TemplateStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTemplateTypes.h"
#include "game/InGameEvents/DailyChampionship/Views/DCBarLayout.h"
#include "game/InGameEvents/DailyChampionship/Views/DCInfoView.h"
#include "game/InGameEvents/DailyChampionship/Views/DCLeaderboardRows.h"
#include "game/InGameEvents/DailyChampionship/Views/DCPlaceView.h"
#include "game/InGameEvents/DailyChampionship/DCSettings.h"
#include "game/InGameEvents/DailyChampionship/Views/DCViewRules.h"
#include "game/Shared/Views/testing/LayoutTypes.h"
#include "game/InGameEvents/DailyChampionship/Views/DCViewsTemplateTypes.h"
#include "game/InGameEvents/DailyChampionship/Views/InGameEventsListView.h"
#include "game/InGameEvents/DateTimeParser.h"

namespace Game {
namespace {

// Positions are worked out from the lowest record up, though the lists run highest first. Each
// marker takes its target or the previous marker's position plus 50, whichever is further right.
// For {10, 10, 9} of 10 the targets are 500, 500 and 400: the 9 stays at 400, the first 10 goes to
// 500 and the second is pushed to 550, past the bar's end.
TEST(DCBarLayoutTest, MarkersGoToTheirTargetsAndKeepTheirLeastDistance) {
  struct Case {
    const char* what;
    std::vector<int> progress;  // highest first
    bool limited;
    int maxLevels;
    std::vector<float> x;
  };
  // A bar 1000 wide (from -500 to 500), markers at least 50 apart.
  const Case cases[] = {
      {"all equal: span 0, all from the left end", {3, 3, 3}, false, 0, {-400, -450, -500}},
      {"unlimited: lowest at the left, highest at the right", {10, 5, 0}, false, 0, {500, 0, -500}},
      {"limited: 15 of 10 clamped to the right end", {15, 4, 0}, true, 10, {500, -100, -500}},
      {"crowded markers pass the right end", {10, 10, 9}, true, 10, {550, 500, 400}},
      {"limited without a goal: span 0", {7, 2}, true, 0, {-450, -500}},
      {"one record", {4}, false, 0, {-500}},
      {"none", {}, false, 0, {}},
  };
  // The scale is the only difference between the two kinds of bar: a limited one measures against
  // `maxLevels`, an unlimited one against the records themselves. Width 1000 and least distance 50
  // stay fixed, as the expected positions assume them.
  for (const Case& c : cases) {
    const DCBarScale scale = c.limited ? DCBarScale::Limited(c.maxLevels) : DCBarScale::Unlimited(c.progress);
    const std::vector<float> x = DCBarMarkerPositions(c.progress, 1000, scale, 50);
    // ASSERT stops here when the sizes differ, because the loop below indexes both vectors.
    ASSERT_EQ(x.size(), c.x.size()) << c.what;
    for (std::size_t i = 0; i < x.size(); ++i) EXPECT_FLOAT_EQ(x[i], c.x[i]) << c.what << " #" << i;
  }
}

// The base is the lowest record and the span is the distance to the highest: 12 - 4 = 8. An empty
// list has to give span 0 too.
TEST(DCBarLayoutTest, TheScaleOfAnUnlimitedBarRunsFromTheLowestToTheHighestRecord) {
  const DCBarScale scale = DCBarScale::Unlimited({12, 7, 4});
  EXPECT_EQ(scale.base, 4);
  EXPECT_EQ(scale.span, 8);
  EXPECT_EQ(DCBarScale::Unlimited({}).span, 0);
}

// Zero and small negative delays mean no waiting, and -1000 means the bar never fades in. The pair
// -999 and -1000 pins the border between the two.
TEST(DCBarLayoutTest, TheDelayDecidesWhenTheBarFadesIn) {
  EXPECT_EQ(DCBarFadeInFor(0.5f), DCBarFadeIn::AfterDelay);
  EXPECT_EQ(DCBarFadeInFor(0), DCBarFadeIn::AtOnce);
  EXPECT_EQ(DCBarFadeInFor(-999), DCBarFadeIn::AtOnce);
  EXPECT_EQ(DCBarFadeInFor(-1000), DCBarFadeIn::Never);
}

class DCViewsTest : public ::testing::Test {
 protected:
  // Makes a named object with a RectTransform, puts it under `parent` if one is given, and returns
  // the added component. The reference belongs to the object, so a test must not delete it.
  template <class T>
  T& Make(const std::string& name, engine::Transform* parent = nullptr) {
    engine::GameObject& object = engine::RectTransform::CreateObject(name);
    if (parent != nullptr) object.GetTransform().SetParent(parent);
    return object.AddComponent<T>();
  }

  // Being a fixture member, the engine exists before SetUp and the test body run. Derived
  // fixtures' members are destroyed before it.
  engine::testing::TestEngine engine_;
};

// Uses five looks that all differ in sprite and colours, so a wrong index shows up in each check.
// Place 7 has no look of its own and takes the fifth, while place 2 takes the second.
TEST_F(DCViewsTest, APlaceBeyondTheSettingsTakesTheLastOnesLook) {
  std::vector<PlacesSettings> settings;
  for (int i = 1; i <= 5; ++i) {
    settings.push_back({"Place" + std::to_string(i), engine::Color{0.1f * i, 0, 0, 1}, engine::Color{0, 0.1f * i, 0, 1}});
  }
  auto& background = Make<engine::Image>("Bg");
  auto& number = Make<engine::Text>("Number");
  auto& indicator = engine::RectTransform::CreateObject("You");
  auto& arrow = Make<engine::Image>("Arrow");
  auto& view = Make<DCPlaceView>("Place");
  // The parts are given by position here, so their order must match the struct: background,
  // number, indicator, arrow, looks.
  view.SetParts({&background, &number, &indicator, &arrow, settings});

  view.Init(7, true);
  EXPECT_EQ(number.GetText(), "7");
  EXPECT_EQ(background.Sprite(), "Place5");
  EXPECT_EQ(number.GetColor(), settings[4].textColor);
  EXPECT_EQ(arrow.GetColor(), settings[4].additionalColor);
  EXPECT_TRUE(indicator.ActiveSelf());

  // A second Init on the same view must undo the first one: the sprite changes and the player's
  // indicator is switched off again.
  view.Init(2, false);
  EXPECT_EQ(background.Sprite(), "Place2");
  EXPECT_FALSE(indicator.ActiveSelf());
  // With no looks at all there is no last one to fall back on, so the lookup returns null and
  // callers have to allow for that.
  EXPECT_EQ(DCPlaceView::SettingsFor({}, 1), nullptr);
}

// The cases follow an event from no record to passed. The two scheduled cases differ only in
// `anyEventRunning`: while another event runs the card also says coming soon, and in a cooldown it
// shows just the cooldown timer. The main button is enabled only in the two running cases.
TEST(DCCardStateTest, TheCardShowsWhatItsEventAllows) {
  struct Case {
    const char* what;
    DCCardFacts facts;
    bool countDown, comingSoon, join, place, cooldown, mainButton;
  };
  // hasRecord, started, ended, tracking, anyEventRunning, playerRegistered
  const Case cases[] = {
      {"no record, nothing runs", {false, false, false, false, false, false}, false, true, false, false, false, false},
      {"scheduled while another runs", {true, false, false, false, true, false}, false, true, false, false, true, false},
      {"scheduled in a cooldown", {true, false, false, false, false, false}, false, false, false, false, true, false},
      {"running, not joined", {true, true, false, true, true, false}, true, false, true, false, false, true},
      {"running, joined", {true, true, false, true, true, true}, true, false, false, true, false, true},
      {"passed", {true, true, true, false, false, true}, false, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    const DCCardState data = DCCardDataState(c.facts);
    EXPECT_EQ(data.eventCountDown, c.countDown) << c.what;
    EXPECT_EQ(data.comingSoon, c.comingSoon) << c.what;
    EXPECT_EQ(data.joinButton, c.join) << c.what;
    EXPECT_EQ(data.playerPlace, c.place) << c.what;
    // This field is optional, and an empty optional does not equal false. The check therefore also
    // proves that the data state sets the value either way.
    EXPECT_EQ(data.cooldownCountDown, c.cooldown) << c.what;
    EXPECT_EQ(data.mainButtonEnabled, c.mainButton) << c.what;
  }
}

// A refresh gives other answers than DCCardDataState for the same facts. In a cooldown the event's
// count-down is on here and off there; for a running event the player has not joined it is off
// here and on there.
TEST(DCCardStateTest, ARefreshShowsTheCountDownToJoinedPlayersAndInCooldownsAndLeavesTheButtonsAlone) {
  const DCCardState cooldown = DCCardRefreshState({true, false, false, false, false, false});
  EXPECT_TRUE(cooldown.eventCountDown);
  // An empty optional means the refresh leaves that part of the card as it is, which is different
  // from switching it off.
  EXPECT_FALSE(cooldown.cooldownCountDown.has_value());
  EXPECT_FALSE(cooldown.mainButtonEnabled.has_value());
  const DCCardState notJoined = DCCardRefreshState({true, true, false, true, true, false});
  EXPECT_FALSE(notJoined.eventCountDown);
  EXPECT_TRUE(notJoined.joinButton);
  const DCCardState joined = DCCardRefreshState({true, true, false, true, true, true});
  EXPECT_TRUE(joined.eventCountDown);
  EXPECT_TRUE(joined.playerPlace);
  EXPECT_FALSE(joined.comingSoon);
}

// Stands in for the configured rewards. The rule under test accepts it because it reads the fields
// by name, so these two names have to stay as they are.
struct TestPlaceReward {
  int Place;
  RewardType RewardType;
};

// The input is out of order and repeats two kinds on purpose. Gold coins are best at place 1, the
// red gift at 2 and the green gift at 3, so that is the order of the result; the green gift's
// second entry, at place 4, adds nothing.
TEST(DCWindowRulesTest, TheStartedWindowShowsEachRewardKindOnceByItsBestPlace) {
  const std::vector<TestPlaceReward> rewards = {{3, RewardType::GreenGift},
                                                {1, RewardType::GoldCoin},
                                                {2, RewardType::GoldCoin},
                                                {4, RewardType::GreenGift},
                                                {2, RewardType::RedGift}};
  EXPECT_EQ(DCDistinctRewardTypesByPlace(rewards),
            (std::vector<RewardType>{RewardType::GoldCoin, RewardType::RedGift, RewardType::GreenGift}));
  EXPECT_TRUE(DCDistinctRewardTypesByPlace(std::vector<TestPlaceReward>{}).empty());
}

// A known place passes through unchanged. A player without a record is shown as 6.
TEST(DCWindowRulesTest, TheEndedWindowShowsPlace6WithoutAPlayerRecord) {
  EXPECT_EQ(DCEndedWindowPlace(3), 3);
  EXPECT_EQ(DCEndedWindowPlace(std::nullopt), 6);
}

// A window with two rows of its own and the row template "UI/Row".
class DCLeaderboardRowsTest : public DCViewsTest {
 protected:
  // The order matters: the template file is written and the types are registered before the first
  // call of Templates(), which builds the store from both. The rows are then made from that
  // template, since DCLeaderboardView expects ready record views.
  void SetUp() override {
    folder_.Write("UI/Row.json", RowTemplate("Row"));
    engine::UiTemplateTypes::Register(registry_);
    RegisterDailyChampionshipViewTemplates(registry_);
    // The window's own two rows under "Rows".
    engine::GameObject& rows = engine::RectTransform::CreateObject("Rows");
    board_ = &Make<DCLeaderboardView>("Board");
    std::vector<DCLeaderboardRecordView*> own;
    for (int i = 0; i < 2; ++i) {
      own.push_back(Templates().Instantiate("UI/Row", &rows.GetTransform()).GetComponent<DCLeaderboardRecordView>());
    }
    // `rowsParent` is left out, so the board has to find a parent for further rows itself; the
    // tests expect that to be the parent of its own rows.
    board_->SetParts({.rows = own});
    board_->SetRowTemplate(Templates(), "UI/Row");
  }

  // The template has a child for every path its component names. Only the coin entry has a
  // background and an amount text; the gift entry leaves both out, so the defaults of the reward
  // reader are exercised as well.
  static std::string RowTemplate(const std::string& name) {
    return R"({"name": ")" + name + R"(", "transform": {"type": "RectTransform"},
        "components": [{"type": "DCLeaderboardRecordView", "placeText": "Place", "nameText": "Name",
                        "progressText": "Points", "placeIcons": ["First", "Second", "Third"],
                        "playerBg": "PlayerBg", "playerMarker": "Marker", "rewardBg": "RewardBg",
                        "rewardIcons": [{"RewardType": "GoldCoin", "EnableRewardBg": true, "Container": "Coins",
                                         "Text": "Coins/Amount"},
                                        {"RewardType": "GreenGift", "Container": "Gift"}]}],
        "children": [)" + Child("Place", "Text") + "," + Child("Name", "Text") + "," + Child("Points", "Text") + "," +
           Child("First") + "," + Child("Second") + "," + Child("Third") + "," + Child("PlayerBg") + "," +
           Child("Marker") + "," + Child("RewardBg") + "," +
           R"({"name": "Coins", "transform": {"type": "RectTransform"}, "children": [)" + Child("Amount", "Text") +
           "]}," + Child("Gift") + "]}";
  }
  // Builds the JSON of one childless object. With an empty `component` the "components" key is
  // left out altogether.
  static std::string Child(const std::string& name, const std::string& component = "") {
    const std::string components = component.empty() ? "" : R"(, "components": [{"type": ")" + component + R"("}])";
    return R"({"name": ")" + name + R"(", "transform": {"type": "RectTransform"})" + components + "}";
  }
  // Expects the path to exist and to lead to a Text. A wrong path crashes the test instead of
  // failing a check, so paths have to match RowTemplate.
  static std::string TextAt(DCLeaderboardRecordView& row, const std::string& path) {
    return row.GetTransform().Find(path)->GetGameObject().GetComponent<engine::Text>()->GetText();
  }
  // Reads the object's own active flag, not that of its parents, so a part of a hidden row can
  // still count as shown.
  static bool Shown(DCLeaderboardRecordView& row, const std::string& path) {
    return row.GetTransform().Find(path)->GetGameObject().ActiveSelf();
  }

  // The store reads the folder as it is when the store is made, after SetUp wrote the templates.
  engine::TemplateStore& Templates() {
    if (!templates_) {
      resources_ = std::make_unique<engine::ResourceStore>(folder_.Path());
      templates_ = std::make_unique<engine::TemplateStore>(*resources_, registry_);
    }
    return *templates_;
  }

  // Members are destroyed in reverse order, so the template store goes before the resource store,
  // the registry and the folder it was built from. Keep this order when adding members.
  engine::testing::TempDir folder_;
  engine::ComponentRegistry registry_;
  std::unique_ptr<engine::ResourceStore> resources_;
  std::unique_ptr<engine::TemplateStore> templates_;
  DCLeaderboardView* board_ = nullptr;
};

// Makes records in place order with falling progress, 19 for place 1 and 18 for place 2. Only
// these two places have a reward. It needs at least three records, because the third one is turned
// into the player.
std::vector<DCLeaderboardRowData> DCTestBoard(int records) {
  std::vector<DCLeaderboardRowData> rows;
  for (int place = 1; place <= records; ++place) {
    DCLeaderboardRowData row{.place = place, .name = "Bot" + std::to_string(place), .progress = 20 - place};
    if (place == 1) row.reward = DCLeaderboardRowData::PlaceReward{RewardType::GoldCoin, 150};
    if (place == 2) row.reward = DCLeaderboardRowData::PlaceReward{RewardType::GreenGift, 1};
    rows.push_back(row);
  }
  rows[2].name = "You";
  rows[2].isPlayer = true;
  return rows;
}

// Place 1 has two rewards, and the gold coins win because they are listed first, not because of
// their amount. The set is asked for as "DAILY" but stored as "Daily", so the lookup must ignore
// case.
TEST(DCLeaderboardRowsForTest, EachRecordTakesTheFirstRewardOfItsPlaceAndPlace4None) {
  DCConfigs configs;
  configs.RewardsConfigs.Rewards = {{.Id = "Daily",
                                     .Rewards = {{1, RewardType::GoldCoin, 300},
                                                 {1, RewardType::RedGift, 1},
                                                 {2, RewardType::GreenGift, 1},
                                                 {3, RewardType::GoldCoin, 50}}}};
  const std::vector<DCLeaderboardRecord> records = {
      {"0", 1, "Ann", 9, false}, {"You", 2, "You", 7, true}, {"1", 3, "Bo", 4, false}, {"2", 4, "Cy", 1, false}};
  const auto rows = DCLeaderboardRowsFor(records, configs, "DAILY");
  ASSERT_EQ(rows.size(), 4u);
  ASSERT_TRUE(rows[0].reward.has_value());
  EXPECT_EQ(rows[0].reward->type, RewardType::GoldCoin);
  EXPECT_EQ(rows[0].reward->amount, 300);
  EXPECT_EQ(rows[1].reward->type, RewardType::GreenGift);
  EXPECT_TRUE(rows[1].isPlayer);
  EXPECT_EQ(rows[1].name, "You");
  EXPECT_EQ(rows[2].reward->amount, 50);
  EXPECT_FALSE(rows[3].reward.has_value());
  // With an unknown reward set the rows are still made, just without rewards.
  EXPECT_FALSE(DCLeaderboardRowsFor(records, configs, "Weekly")[0].reward.has_value());
}

// Ten records against two rows of its own force the board to create eight more. Checking the
// parent's name shows that the new rows sit beside the old ones.
TEST_F(DCLeaderboardRowsTest, EveryRecordGetsARowBeyondTheTemplatesOwn) {
  board_->FillRows(DCTestBoard(10));
  ASSERT_EQ(board_->RowCount(), 10u);
  for (std::size_t i = 0; i < 10; ++i) {
    DCLeaderboardRecordView& row = *board_->Row(i);
    EXPECT_EQ(row.GetTransform().Parent()->GetGameObject().Name(), "Rows") << i;
    EXPECT_EQ(TextAt(row, "Place"), std::to_string(i + 1));
    EXPECT_EQ(TextAt(row, "Points"), std::to_string(19 - static_cast<int>(i)));
  }
  // Fewer records later: the rows left over are hidden, not destroyed.
  board_->FillRows(DCTestBoard(4));
  // Row index 3 is the last one in use and index 4 the first left over, so the two checks pin the
  // border exactly.
  EXPECT_EQ(board_->RowCount(), 10u);
  EXPECT_TRUE(board_->Row(3)->GetGameObject().ActiveSelf());
  EXPECT_FALSE(board_->Row(4)->GetGameObject().ActiveSelf());
}

// Places 1, 2, 3 and 5 cover the different looks: reward with background, reward without, the
// player without a reward, and a place without an icon.
TEST_F(DCLeaderboardRowsTest, ARowShowsItsPlaceRewardAndMarksThePlayerByMoreThanColour) {
  board_->FillRows(DCTestBoard(5));
  DCLeaderboardRecordView& first = *board_->Row(0);
  EXPECT_TRUE(Shown(first, "First"));
  EXPECT_FALSE(Shown(first, "Second"));
  EXPECT_TRUE(Shown(first, "Coins"));
  EXPECT_FALSE(Shown(first, "Gift"));
  EXPECT_TRUE(Shown(first, "RewardBg"));
  // The amount is shown with a plus sign, so 150 becomes "+150".
  EXPECT_EQ(TextAt(first, "Coins/Amount"), "+150");
  EXPECT_FALSE(Shown(first, "PlayerBg"));

  DCLeaderboardRecordView& second = *board_->Row(1);
  EXPECT_TRUE(Shown(second, "Gift"));
  EXPECT_FALSE(Shown(second, "Coins"));
  EXPECT_FALSE(Shown(second, "RewardBg"));

  DCLeaderboardRecordView& player = *board_->Row(2);
  EXPECT_EQ(TextAt(player, "Name"), "You");
  EXPECT_TRUE(Shown(player, "PlayerBg"));
  EXPECT_TRUE(Shown(player, "Marker"));
  // Bold text is checked besides the background and the marker, so the player can be told apart
  // without relying on colour.
  EXPECT_EQ(player.GetTransform().Find("Name")->GetGameObject().GetComponent<engine::Text>()->GetFontStyle(),
            engine::Text::FontStyle::Bold);
  EXPECT_FALSE(Shown(player, "Coins"));

  // Place 5 is beyond the three place icons: only the number shows.
  DCLeaderboardRecordView& fifth = *board_->Row(4);
  EXPECT_EQ(TextAt(fifth, "Place"), "5");
  EXPECT_FALSE(Shown(fifth, "First") || Shown(fifth, "Second") || Shown(fifth, "Third"));
  EXPECT_FALSE(Shown(fifth, "Marker"));
}

// A bar 1000 wide with the marker template "UI/Place" (five looks, one per place up to 5).
class DCInfoViewTest : public DCViewsTest {
 protected:
  // As in the leaderboard fixture, the template is written and the types are registered before the
  // store is first used. The bar's parts are set before the marker template is injected, and one
  // frame runs before the tests begin.
  void SetUp() override {
    folder_.Write("UI/Place.json", R"({"name": "Place", "transform": {"type": "RectTransform"},
        "components": [{"type": "DCPlaceView", "numberText": "Number", "playerIndicator": "You",
                        "placesSettings": [{"icon": "P1"}, {"icon": "P2"}, {"icon": "P3"}]}],
        "children": [{"name": "Number", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]},
                     {"name": "You", "transform": {"type": "RectTransform"}}]})");
    engine::UiTemplateTypes::Register(registry_);
    RegisterDailyChampionshipViewTemplates(registry_);
    auto& places = dynamic_cast<engine::RectTransform&>(engine::RectTransform::CreateObject("Places").GetTransform());
    // The width of 1000 sets the ends at -500 and 500 that the expected marker positions rely on.
    places.SetSizeDelta({1000, 100});
    group_ = &places.GetGameObject().AddComponent<engine::CanvasGroup>();
    bar_ = &places.GetGameObject().AddComponent<DCInfoView>();
    bar_->SetParts({.placesContainer = &places, .isLimited = false, .minSpace = 50, .canvasGroup = group_,
                    .fadeInDuration = 0.2f});
    bar_->InjectMarkers(Templates(), "UI/Place");
    engine_.Frame();
  }

  const engine::Transform* ViewPlaces() const { return bar_->ViewParts().placesContainer; }
  // The cast to a reference throws if a marker has no RectTransform, so a wrong template fails the
  // test at once.
  static float X(const DCPlaceView& marker) {
    return dynamic_cast<const engine::RectTransform&>(marker.GetTransform()).AnchoredPosition().x;
  }

  // The store reads the folder as it is when the store is made, after SetUp wrote the templates.
  engine::TemplateStore& Templates() {
    if (!templates_) {
      resources_ = std::make_unique<engine::ResourceStore>(folder_.Path());
      templates_ = std::make_unique<engine::TemplateStore>(*resources_, registry_);
    }
    return *templates_;
  }

  engine::testing::TempDir folder_;
  engine::ComponentRegistry registry_;
  std::unique_ptr<engine::ResourceStore> resources_;
  std::unique_ptr<engine::TemplateStore> templates_;
  engine::CanvasGroup* group_ = nullptr;
  DCInfoView* bar_ = nullptr;
};

// The records are given as place, progress and whether it is the player. Markers are stored from
// the lowest record up, so index 0 is place 3, and progress 10, 5 and 0 lands at 500, 0 and -500.
TEST_F(DCInfoViewTest, TheBarPlacesAMarkerPerRecordAndDrawsThePlayersOnTop) {
  bar_->LayOut({{1, 10, false}, {2, 5, true}, {3, 0, false}}, 0, true);
  const auto& markers = bar_->Markers();
  ASSERT_EQ(markers.size(), 3u);
  // Laid from the lowest record up.
  EXPECT_EQ(markers[0]->Place(), 3);
  EXPECT_FLOAT_EQ(X(*markers[0].Get()), -500);
  EXPECT_FLOAT_EQ(X(*markers[1].Get()), 0);
  EXPECT_FLOAT_EQ(X(*markers[2].Get()), 500);
  EXPECT_TRUE(markers[1]->IsPlayer());
  const engine::Transform& places = *ViewPlaces();
  // The last child is drawn on top. The player's marker is the middle one by position, so it gets
  // there only if the bar moves it.
  EXPECT_EQ(places.GetChild(places.ChildCount() - 1), &markers[1]->GetTransform());

  // Laid out again for a player who has not joined: no marker is the player's, the old markers are gone.
  bar_->LayOut({{1, 3, true}, {2, 3, false}}, 0, false);
  ASSERT_EQ(bar_->Markers().size(), 2u);
  // The children are counted after a frame, so old markers need not leave the container at the
  // very moment of the new layout.
  engine_.Frame();
  EXPECT_EQ(places.ChildCount(), 2);
  for (const auto& marker : bar_->Markers()) EXPECT_FALSE(marker->IsPlayer());
}

// Hidden means more than alpha 0: the bar must neither react nor block touches meant for what lies
// behind it.
TEST_F(DCInfoViewTest, TheBarFadesInAfterItsDelayAndStaysHiddenBelowMinus999) {
  bar_->Hide();
  bar_->LayOut({{1, 3, true}}, 10, true);
  bar_->FadeIn(-1000);
  engine_.Seconds(1);
  EXPECT_FLOAT_EQ(group_->Alpha(), 0);
  EXPECT_FALSE(group_->Interactable());
  EXPECT_FALSE(group_->BlocksRaycasts());

  // The delay of 0.5 s and the fade of 0.2 s end at 0.7 s. After 0.4 s nothing may show yet; after
  // 0.9 s in total the bar must be fully visible and usable.
  bar_->FadeIn(0.5f);
  engine_.Seconds(0.4f);
  EXPECT_FLOAT_EQ(group_->Alpha(), 0);
  engine_.Seconds(0.5f);
  EXPECT_FLOAT_EQ(group_->Alpha(), 1);
  EXPECT_TRUE(group_->Interactable());
  EXPECT_TRUE(group_->BlocksRaycasts());
}

class DCViewsSettingsTest : public ::testing::Test {
 protected:
  // Must stay the first member: the two settings below are loaded through it while the fixture is
  // constructed.
  engine::ResourceStore resources_{engine::ResourceStore::PackagedRoot()};
  DailyChampionshipSettings icons_ =
      resources_.LoadJson("Settings/DailyChampionship/DailyChampionshipSettings").get<DailyChampionshipSettings>();
  DCViewsSettings views_ = resources_.LoadJson("Settings/DailyChampionship/DCViewsSettings").get<DCViewsSettings>();
};

// Reads the packaged settings, not test data, so an icon set added without one of the kinds fails
// here by its id. The kinds are listed by hand; a new enumerator has to be added to the loop.
TEST_F(DCViewsSettingsTest, EveryPackagedIconSetHoldsAllFiveKindsAndIsFoundIgnoringCase) {
  ASSERT_FALSE(icons_.EventSettingsList.empty());
  for (const DCTasksSettings& set : icons_.EventSettingsList) {
    for (const EventIconType type : {EventIconType::Start, EventIconType::End, EventIconType::Shortcut,
                                     EventIconType::Leaderboard, EventIconType::PlayerPlaceBg}) {
      EXPECT_NE(set.FirstIcon(type), nullptr) << set.Id << " " << engine::EnumToName(type);
    }
  }
  const DCTasksSettings* sort = icons_.GetTaskSettingsById("SORT");
  ASSERT_NE(sort, nullptr);
  EXPECT_EQ(sort->Id, "sort");
  EXPECT_EQ(icons_.GetTaskSettingsById("NoSuchSet"), nullptr);
}

TEST_F(DCViewsSettingsTest, EveryRewardKindHasAPictureAndTheFirstEntryOfAKindCounts) {
  for (const RewardType type : {RewardType::PurpleCoin, RewardType::GoldCoin, RewardType::GreenGift,
                                RewardType::RedGift, RewardType::SortAdditionalBottle, RewardType::SortUndo,
                                RewardType::ShapesHint}) {
    EXPECT_NE(views_.GetRewardIconByType(type), nullptr) << engine::EnumToName(type);
  }
  const DCViewsSettings twice{.RewardsIcons = {{RewardType::GoldCoin, "A"}, {RewardType::GoldCoin, "B"}}};
  ASSERT_NE(twice.GetRewardIconByType(RewardType::GoldCoin), nullptr);
  EXPECT_EQ(twice.GetRewardIconByType(RewardType::GoldCoin)->Icon, "A");
  EXPECT_EQ(twice.GetRewardIconByType(RewardType::RedGift), nullptr);
}

// Checks ten templates, five named by the settings and five by fixed path, on each standard
// screen. The layout check returns a list of problems, and an empty one is a pass.
TEST_F(DCViewsSettingsTest, TheViewTemplatesLayOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  testing::RegisterShellLayoutTypes(registry);
  RegisterDailyChampionshipViewTemplates(registry);
  // The fixed paths are wrapped in std::string because the elements of a braced list in a
  // range-for must all have the same type.
  for (const std::string& path :
       {views_.DCPlaceView, views_.LeaderboardRecordViewTemplate, views_.UnlimitedInfoView, views_.LimitedInfoView,
        std::string("UI/DCEventWindow"), std::string("UI/DCEventStartedWindow"), std::string("UI/DCEventEndedWindow"),
        views_.ChampionshipShortcutViewTemplate, std::string("UI/InGameEventsPage"),
        std::string("UI/EventsPageTutorialWindow")}) {
    for (const auto& screen : Corvath::Ui::testing::StandardLayoutScreens()) {
      EXPECT_THAT(Corvath::Ui::testing::CheckTemplateLayout(path, registry, screen), ::testing::IsEmpty())
          << path << " " << screen.Describe();
    }
  }
}

// Three rules apply in turn: the next event, then events without an unfinished record, then the
// higher priority. With "b" next and both "b" and "c" running, "b" still leads, while "c" drops
// behind "d" and "a" despite its priority of 3.
TEST(DCEventsPageOrderTest, TheNextEventComesFirstThenEventsWithoutAnUnfinishedRecordThenByPriority) {
  const auto event = [](const char* id, int priority) {
    DCEventConfig config;
    config.Id = id;
    config.Priority = priority;
    return config;
  };
  // Makes a save record that has started and, if `ended`, finished an hour later. Leaving out the
  // end time is what makes a record count as unfinished.
  const auto record = [](const char* id, bool ended) {
    auto model = std::make_shared<InGameEventSaveModel>();
    model->EventId = id;
    // Moves the start 2000 years of 365 days past the default date, so it cannot be mistaken for
    // that default.
    const auto start = DateTimeParser::DefaultDateTime() + std::chrono::hours(24 * 365 * 2000);
    model->SaveStartDateTime(start);
    if (ended) model->SaveEndDateTime(start + std::chrono::hours(1));
    return model;
  };
  struct Case {
    const char* what;
    std::optional<std::string> next;
    std::vector<InGameEventsSaveComponent::Record> records;
    std::vector<std::string> order;
  };
  // "b" and "c" share priority 3, which shows that equal priorities keep the configured order.
  const std::vector<DCEventConfig> events = {event("a", 1), event("b", 3), event("c", 3), event("d", 2)};
  const Case cases[] = {
      {"by priority, ties in configuration order", std::nullopt, {}, {"b", "c", "d", "a"}},
      {"the next event first, its id in any case", "A", {}, {"a", "b", "c", "d"}},
      {"an unfinished record goes after", std::nullopt, {record("B", false)}, {"c", "d", "a", "b"}},
      {"an ended record counts as none", std::nullopt, {record("b", true)}, {"b", "c", "d", "a"}},
      {"next beats a running record", "b", {record("b", false), record("c", false)}, {"b", "d", "a", "c"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> order;
    // The result points into `events`, so that vector has to outlive it; here only the ids are
    // copied out for the comparison.
    for (const DCEventConfig* config : DCEventsPageOrder(events, c.next, c.records)) order.push_back(config->Id);
    EXPECT_EQ(order, c.order) << c.what;
  }
}

}  // namespace
}  // namespace Game
