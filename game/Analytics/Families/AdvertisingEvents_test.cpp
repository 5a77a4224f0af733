// The advertising events of the main router: which events each ad signal sends, to which service, with
// which level and mode.
#include "game/Analytics/Families/AdvertisingEvents.h"

#include <gtest/gtest.h>

#include "engine/async/testing/LogCapture.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/Scripts/Context/testing/TestApp.h"
#include "framework/analytics/testing/RecordingAnalytics.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Analytics/AdRevenueFilter.h"
#include "game/Shared/GameStatusProvider.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/testing/TestLevelParts.h"

namespace Game {
namespace {

using Corvath::Ads::AdType;
using Corvath::Analytics::EnumName;
using Corvath::Analytics::ParameterValue;
using Entries = std::vector<std::pair<std::string, ParameterValue>>;
using Event = Corvath::Analytics::testing::RecordingAnalytics::Event;

// Copies the parameters in the order they were sent, so comparing with an Entries list checks
// keys, values and order at once, and an extra or missing parameter fails too.
Entries EntriesOf(const Event& event) { return {event.Parameters.begin(), event.Parameters.end()}; }
std::string TextOf(const Event& event, std::string_view key) {
  const ParameterValue* value = event.Parameters.Find(key);
  return value != nullptr ? Corvath::Analytics::ToText(*value) : "<none>";
}

// Fills the saver slot of GameAnalyticsContext with an empty challenge list. Challenges() hands
// out a reference to the member, so anything written through it stays for the life of the object,
// while saving does nothing.
class NoChallengesSaved final : public IChallengesSaver {
 public:
  std::vector<ChallengeSaveData>& Challenges() override { return challenges; }
  void SaveLastExistedSaveChallenge() override {}
  std::vector<ChallengeSaveData> challenges;
};

// Wires the real AdvertisingEvents, player data and context to one signal bus and a recording
// analytics service. A test sets the play with Play or PlayChallenge, fires an ad signal on the
// bus and reads what was recorded under the tags "firebase" (the analytics service) and
// "appsflyer" (the attribution service).
class AdvertisingEventsTest : public ::testing::Test {
 protected:
  AdvertisingEventsTest() {
    // The signals are declared before Initialize and Subscribe run below. The list holds pointers
    // to the member template's instances, which works because they all share one function type; a
    // new ad signal used by the family needs its line here.
    for (auto declare :
         {&engine::SignalBus::DeclareSignal<LevelStarted>, &engine::SignalBus::DeclareSignal<LevelCompleting>,
          &engine::SignalBus::DeclareSignal<LevelFailing>,
          &engine::SignalBus::DeclareSignal<Corvath::Ads::PotentialShowAd>,
          &engine::SignalBus::DeclareSignal<Corvath::Ads::AdMediatorSelected>,
          &engine::SignalBus::DeclareSignal<Corvath::Ads::AdDisplayed>,
          &engine::SignalBus::DeclareSignal<Corvath::Ads::InterstitialAdOnCooldown>,
          &engine::SignalBus::DeclareSignal<Corvath::Ads::InterstitialAdWatched>,
          &engine::SignalBus::DeclareSignal<Corvath::Ads::AdClicked>,
          &engine::SignalBus::DeclareSignal<Corvath::Ads::AppOpenAdWatched>,
          &engine::SignalBus::DeclareSignal<Corvath::Ads::RewardedAdWatched>,
          &engine::SignalBus::DeclareSignal<Corvath::Ads::BannerRequested>,
          &engine::SignalBus::DeclareSignal<Corvath::Ads::MRecRequested>,
          &engine::SignalBus::DeclareSignal<Corvath::Ads::AdRevenueReceived>}) {
      (signals_.get()->*declare)();
    }
    // Declared apart from the loop because it needs the extra OptionalSubscriber() call on the
    // result, which the loop discards.
    signals_->DeclareSignal<GameStatusChanged>().OptionalSubscriber();
    player_->Initialize();
    family_.Subscribe();
    // Each test starts on sort level 12. Hence the 12 in most expectations, and the 11 wherever a
    // placement is shifted back by one.
    Play(GameMode::Sort, 12);
  }

  // The player on that level of that mode, outside challenges.
  void Play(GameMode mode, int level) {
    LevelSave save;
    // Only the counter of the chosen mode is written; the other keeps its default. Any mode but
    // Sort goes to MordaneLevel, so a further mode would need its own branch here.
    save.Mode = mode;
    (mode == GameMode::Sort ? save.SortLevel : save.MordaneLevel) = level;
    levels_->Deserialize(save, {});
    // Leaving the challenge has to be explicit: a test that loops over cases calls Play again, and
    // the challenge of the previous case would otherwise still be active and decide the level and
    // mode.
    parts_.challenges->active = false;
    parts_.challenges->challenge.reset();
  }
  // Puts a challenge on top of the level set by Play. timeAttackLevel is written after Start, so
  // the given number holds whatever Start does to it. It matters for time attack only; other
  // challenges report their LevelNumber.
  void PlayChallenge(ChallengeLevelInfo challenge, int timeAttackLevel = 1) {
    parts_.challenges->Start(challenge);
    parts_.challenges->timeAttackLevel = timeAttackLevel;
  }
  // Expects exactly one event with the tag and returns it. Since the method returns a value it
  // cannot use a fatal assertion, so a wrong count is recorded as a failure and an empty event is
  // returned, letting the caller's checks run on without a crash. Tests call analytics_->Clear()
  // between signals, or the count would include earlier events.
  const Event& Only(std::string_view tag) {
    const auto events = analytics_->WithTag(tag);
    EXPECT_EQ(events.size(), 1u) << tag;
    // Static, so the returned reference stays valid after the call.
    static Event none;
    if (events.size() != 1) return none;
    // Searches the recorder again rather than returning from the local events, which ends with
    // this call.
    for (const Event& event : analytics_->Events()) {
      if (event.Tag == tag) return event;
    }
    return none;
  }
  // Ad data in which nearly every text is different, so a value sent under the wrong key shows in
  // the comparison. Only the format, placement and revenue vary between tests.
  static Corvath::Ads::AdRevenueInfo Revenue(AdType format, std::string placement, double revenue) {
    return {.AdMediator = "AppLovinMax",
            .AdUnitIdentifier = "unit-7",
            .AdFormat = format,
            .NetworkName = "SimNet",
            .NetworkPlacement = "net-3",
            .Placement = std::move(placement),
            .CreativeIdentifier = "creative-1",
            .Revenue = revenue,
            .Currency = "USD",
            .Country = "DE"};
  }

  // The members below are built in the order they are declared, and several take their arguments
  // from those above, so the order must be kept: parts_ comes first, because the bus, the levels
  // and the challenges come from it.
  testing::LevelProviderParts parts_;
  std::shared_ptr<engine::SignalBus> signals_ = parts_.signals;
  std::shared_ptr<LevelProvider> levels_ = parts_.Make(
      Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()));
  engine::DiContainer container_;
  std::shared_ptr<GameStatusProvider> status_ = std::make_shared<GameStatusProvider>(container_, signals_);
  // One challenges object fills two constructor parameters here and two more in context_. A change
  // made by Play or PlayChallenge is therefore seen by the player data and the context alike.
  std::shared_ptr<InGamePlayerData> player_ =
      std::make_shared<InGamePlayerData>(signals_, levels_, parts_.challenges, status_, parts_.challenges);
  Corvath::Core::testing::TestApp app_;
  // The same recorder is given to context_ below, which is how the events of the family end up
  // where the tests can read them.
  std::shared_ptr<Corvath::Analytics::testing::RecordingAnalytics> analytics_ =
      std::make_shared<Corvath::Analytics::testing::RecordingAnalytics>();
  std::shared_ptr<GameAnalyticsContext> context_ = std::make_shared<GameAnalyticsContext>(
      analytics_, signals_, levels_, status_, parts_.challenges, parts_.challenges,
      std::make_shared<NoChallengesSaved>(), std::make_shared<MordaneConfigs>(),
      std::make_shared<Corvath::Ui::UiBuilder>(app_.Services().Templates),
      engine::Lazy<Corvath::Core::IProvider<LevelTimeProvider>>{});
  // Declared last because it takes both context_ and player_; it is also the first to be
  // destroyed, while they still exist.
  AdvertisingEvents family_{context_, player_};
};

// Three rules for the level meet here. A shifted placement reports the current level less one (12
// gives 11), a special placement reports the last level played (Mordane 5), and any other reports
// the current level (12).
TEST_F(AdvertisingEventsTest, ARewardedAdReportsItsOutcomeWithTheLevelItBelongsTo) {
  // The expected values of one placement and result. An empty reason marks a watched ad; a filled
  // one marks a failure, which moves the revenue to another key and shortens the attribution
  // event.
  struct Case {
    const char* name;
    std::string placement;
    std::string result;
    std::string level;
    std::string mode;
    std::string revenueKey;
    std::string attribution;
    std::string reason;  // "RC_Reason" of a failure
  };
  // Both ShopItemRw placements share the attribution name, cut after "ShopItemRw", yet only the
  // first is shifted, so the level depends on the full placement. A result of "RC_Reason_x" is
  // split: the name ends in the fixed "RC_Reason" and "x" travels as a parameter. "NotAvailable"
  // has no such prefix and appears whole in both.
  const std::vector<Case> cases{
      {"shifted shop item", "ShopItemRw_sort-bottles-classic", "Watched", "11", "Sort", "revenue",
       "reward_closed_ShopItemRw", ""},
      {"other shop item", "ShopItemRw_SortCubes_Pastel", "Watched", "12", "Sort", "revenue", "reward_closed_ShopItemRw",
       ""},
      {"cap", "Shop_cap_gold", "Watched", "12", "Sort", "revenue", "reward_closed_ShopCap", ""},
      {"not enough coins", "NotEnoughCoins", "Watched", "5", "Mordane", "revenue", "reward_closed_NotEnoughCoins", ""},
      {"failure reason", "Hint", "RC_Reason_x", "12", "Sort", "potential_revenue", "reward_failed_RC_Reason", "x"},
      {"not available", "Hint", "NotAvailable", "12", "Sort", "potential_revenue", "reward_failed_NotAvailable",
       "NotAvailable"},
  };
  // The last level played is shapes 5; the screen shows sort 12.
  Play(GameMode::Mordane, 5);
  // Fired while Mordane 5 is set, so that level becomes the last one played. The next Play changes
  // the current level without starting it, which keeps the two apart; with both at sort 12 the
  // NotEnoughCoins case would prove nothing.
  signals_->Fire<LevelStarted>();
  Play(GameMode::Sort, 12);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    analytics_->Clear();
    signals_->Fire(Corvath::Ads::RewardedAdWatched{.Placement = c.placement,
                                                   .Result = c.result,
                                                   .ADSource = "SimNet",
                                                   .ADProvider = "AppLovinMax",
                                                   .ADDuration = 30,
                                                   .Revenue = 0.02,
                                                   .CreativeName = "creative-1",
                                                   .ADUnitName = "unit-7"});
    const Event& service = Only("firebase");
    EXPECT_EQ(service.Name, "ShowAdRewarded");
    EXPECT_EQ(TextOf(service, "level"), c.level);
    EXPECT_EQ(TextOf(service, "mode"), c.mode);
    // The amount is the same for a watched and a failed ad; only the key differs, so money from
    // ads that were not shown stays out of "revenue".
    EXPECT_EQ(TextOf(service, c.revenueKey), "0.02");
    const Event& attribution = Only("appsflyer");
    EXPECT_EQ(attribution.Name, c.attribution);
    EXPECT_EQ(TextOf(attribution, "level"), c.level);
    EXPECT_EQ(TextOf(attribution, "mode"), c.mode);
    // For a failure the whole list is compared: the attribution event has just these four entries,
    // with no revenue, source or duration. The level is converted because the parameter is an
    // integer, while the case keeps it as text.
    if (!c.reason.empty()) {
      EXPECT_EQ(
          EntriesOf(attribution),
          (Entries{
              {"level", std::stoi(c.level)}, {"mode", c.mode}, {"placement", c.placement}, {"RC_Reason", c.reason}}));
    }
  }
}

// Fixes the full parameter lists of a watched ad, where the test above looks at single keys.
// ExtraBottle is neither shifted nor special, so the level is the current 12.
TEST_F(AdvertisingEventsTest, AWatchedRewardedAdSendsEveryFieldInOrderToBothServices) {
  signals_->Fire(Corvath::Ads::RewardedAdWatched{.Placement = "ExtraBottle",
                                                 .Result = "Watched",
                                                 .ADSource = "SimNet",
                                                 .ADProvider = "AppLovinMax",
                                                 .ADDuration = 30,
                                                 .Revenue = 0.02,
                                                 .CreativeName = "creative-1",
                                                 .ADUnitName = "unit-7",
                                                 .IsAdsRemoved = false});
  EXPECT_EQ(EntriesOf(Only("firebase")), (Entries{{"placement", std::string("ExtraBottle")},
                                                  {"result", std::string("Watched")},
                                                  {"ad_source", std::string("SimNet")},
                                                  {"ad_provider", std::string("AppLovinMax")},
                                                  {"time", 30.0f},
                                                  {"creative_name", std::string("creative-1")},
                                                  {"ad_unit_name", std::string("unit-7")},
                                                  {"level", 12},
                                                  {"mode", std::string("Sort")},
                                                  {"isAdsRemoved", false},
                                                  {"revenue", 0.02}}));
  EXPECT_EQ(Only("appsflyer").Name, "reward_closed_ExtraBottle");
  // Placement and result are not repeated as parameters, since the event name
  // "reward_closed_ExtraBottle" already carries them. The unit name and isAdsRemoved go to the
  // analytics service only.
  EXPECT_EQ(EntriesOf(Only("appsflyer")), (Entries{{"level", 12},
                                                   {"mode", std::string("Sort")},
                                                   {"ad_provider", std::string("AppLovinMax")},
                                                   {"ad_source", std::string("SimNet")},
                                                   {"revenue", 0.02},
                                                   {"creative_name", std::string("creative-1")},
                                                   {"time", 30.0f}}));
}

// Unlike a rewarded ad, an interstitial takes level and mode from its signal. The signal says
// Mordane 8 while the player is on sort 12, so a value read from the game would be noticed.
TEST_F(AdvertisingEventsTest, AnInterstitialReportsTheSignalsLevelAndItsFailureReasonWithoutThePrefix) {
  struct Case {
    std::string result;
    std::string attribution;
    std::string reason;
  };
  // Removing the ten characters of "RC_Reason_" from the first result leaves "no fill", space
  // included. For a failure the event name ends in the kind of failure, for a watched ad in the
  // placement.
  for (const Case& c : {Case{"RC_Reason_no fill", "inter_failed_RC_Reason", "no fill"},
                        Case{"NotAvailable", "inter_failed_NotAvailable", "NotAvailable"},
                        Case{"Watched", "inter_closed_LevelEnd", ""}}) {
    SCOPED_TRACE(c.result);
    analytics_->Clear();
    signals_->Fire(Corvath::Ads::InterstitialAdWatched{
        .Level = 8, .Mode = "Mordane", .Placement = "LevelEnd", .Result = c.result, .Revenue = 0.01});
    const Event& service = Only("firebase");
    EXPECT_EQ(service.Name, "ShowAdInt");
    EXPECT_EQ(TextOf(service, "level"), "8");
    EXPECT_EQ(TextOf(service, c.reason.empty() ? "revenue" : "potential_revenue"), "0.01");
    EXPECT_EQ(TextOf(service, "ad_source"), "N/A");  // the signal's absent texts
    const Event& attribution = Only("appsflyer");
    EXPECT_EQ(attribution.Name, c.attribution);
    EXPECT_EQ(TextOf(attribution, "mode"), "Mordane");
    if (!c.reason.empty()) EXPECT_EQ(TextOf(attribution, "RC_Reason"), c.reason);
  }
}

// The level and mode of this signal are ignored: it says 99 and "x", but the event reports 11 and
// Sort, the current level less one because StageGiftBox is a shifted placement.
TEST_F(AdvertisingEventsTest, AShowAttemptOfAFullScreenAdGoesToBothServicesAndOfAnyOtherTypeToNeither) {
  signals_->Fire(
      Corvath::Ads::PotentialShowAd{.AdType = AdType::Rewarded, .Level = 99, .Mode = "x", .Placement = "StageGiftBox"});
  EXPECT_EQ(EntriesOf(Only("firebase")),
            (Entries{{"level", 11}, {"mode", std::string("Sort")}, {"placement", std::string("StageGiftBox")}}));
  EXPECT_EQ(Only("firebase").Name, "PotentialShowAdRewarded");
  EXPECT_EQ(Only("appsflyer").Name, "potential_show_reward_StageGiftBox");
  EXPECT_EQ(EntriesOf(Only("appsflyer")), (Entries{{"level", 11}, {"mode", std::string("Sort")}}));
  analytics_->Clear();
  // The attribution name drops the separators and the trailing "2" of the placement, giving
  // "ShopSortBottles".
  signals_->Fire(Corvath::Ads::PotentialShowAd{.AdType = AdType::Interstitial, .Placement = "Shop_sort-bottles_2"});
  EXPECT_EQ(Only("firebase").Name, "PotentialShowAdInt");
  EXPECT_EQ(Only("appsflyer").Name, "potential_show_inter_ShopSortBottles");
  analytics_->Clear();
  // Clearing first makes the empty check meaningful: no event of any tag may follow from these
  // three types.
  for (AdType other : {AdType::Banner, AdType::Mrec, AdType::AppOpen}) {
    signals_->Fire(Corvath::Ads::PotentialShowAd{.AdType = other, .Placement = "Home"});
  }
  EXPECT_TRUE(analytics_->Events().empty());
}

// Covers both decisions made for an impression: the ad type settles whether attribution hears of
// it, and the sign of the revenue settles whether anyone does.
TEST_F(AdvertisingEventsTest,
       AnImpressionGoesToTheServiceAndAFullScreenOnesAlsoToAttributionUnlessItsRevenueIsNegative) {
  signals_->Fire(Corvath::Ads::AdRevenueReceived{AdType::Banner, Revenue(AdType::Banner, "LevelBanner", 0.001)});
  EXPECT_EQ(Only("firebase").Name, "ad_impression");
  // The amount goes under "value" here, not "revenue", and the country under "location". The
  // format is an EnumName while the other texts are plain strings, and the expected entries have
  // to use the same kinds.
  EXPECT_EQ(EntriesOf(Only("firebase")), (Entries{{"ad_provider", std::string("AppLovinMax")},
                                                  {"ad_source", std::string("SimNet")},
                                                  {"ad_unit_name", std::string("unit-7")},
                                                  {"ad_format", EnumName{"Banner"}},
                                                  {"value", 0.001},
                                                  {"currency", std::string("USD")},
                                                  {"creative_name", std::string("creative-1")},
                                                  {"placement", std::string("LevelBanner")},
                                                  {"level", 12},
                                                  {"mode", std::string("Sort")},
                                                  {"location", std::string("DE")},
                                                  {"network_placement", std::string("net-3")}}));
  EXPECT_TRUE(analytics_->WithTag("appsflyer").empty());

  // The lists hold the expected event names per service; an empty list means that nothing may be
  // sent.
  struct Case {
    AdType type;
    double revenue;
    std::vector<std::string> service;
    std::vector<std::string> attribution;
  };
  // Opened before the loop so that it sees the warning of every case. The check after the loop
  // then proves that only the negative one logs.
  engine::testing::LogCapture warnings(engine::LogLevel::Warning);
  // Zero is the edge: an interstitial worth 0 is still reported to both services, while a rewarded
  // ad at -0.5 reaches neither. The medium rectangle has a valid revenue but stays out of
  // attribution because of its type.
  for (const Case& c : {Case{AdType::Rewarded, 0.02, {"ad_impression"}, {"reward_impression_ShopItemRw"}},
                        Case{AdType::Interstitial, 0, {"ad_impression"}, {"inter_impression_ShopItemRw"}},
                        Case{AdType::Mrec, 0.01, {"ad_impression"}, {}}, Case{AdType::Rewarded, -0.5, {}, {}}}) {
    analytics_->Clear();
    signals_->Fire(Corvath::Ads::AdRevenueReceived{c.type, Revenue(c.type, "ShopItemRw_x", c.revenue)});
    // Names is used instead of Only, which would fail the cases that expect no event.
    EXPECT_EQ(analytics_->Names("firebase"), c.service);
    EXPECT_EQ(analytics_->Names("appsflyer"), c.attribution);
  }
  EXPECT_EQ(warnings.Lines(), std::vector<std::string>{std::string(kNegativeAdRevenueWarning)});
}

// Keeps two kinds of missing text apart: an empty string in the ad data is sent as an empty
// string, whereas a placement that was never set is sent as "N/A".
TEST_F(AdvertisingEventsTest, BannerRequestsReportTheLoadedAdsTextsEmptyAsTheyCome) {
  signals_->Fire(Corvath::Ads::BannerRequested{.placement = "Level",
                                               .isAdAvailable = false,
                                               .isAdsRemoved = false,
                                               .loadedAdInfo = Corvath::Ads::AdInfo::Empty("AppLovinMax")});
  EXPECT_EQ(Only("firebase").Name, "ShowBanner");
  EXPECT_EQ(EntriesOf(Only("firebase")), (Entries{{"ad_provider", std::string("AppLovinMax")},
                                                  {"creative_name", std::string("")},
                                                  {"ad_unit_name", std::string("")},
                                                  {"ad_source", std::string("")},
                                                  {"placement", std::string("Level")},
                                                  {"level", 12},
                                                  {"mode", std::string("Sort")},
                                                  {"isAdAvailable", false},
                                                  {"isAdsRemoved", false}}));
  analytics_->Clear();
  // A signal with nothing filled in must still produce an event.
  signals_->Fire(Corvath::Ads::BannerRequested{});
  EXPECT_EQ(TextOf(Only("firebase"), "placement"), "N/A");
  analytics_->Clear();
  signals_->Fire(Corvath::Ads::MRecRequested{
      .placement = "LevelEnd", .isSuccessfully = true, .loadedAdInfo = {"LevelPlay", 0.03, "c", "u", "s", ""}});
  EXPECT_EQ(Only("firebase").Name, "ShowMRec");
  EXPECT_EQ(TextOf(Only("firebase"), "revenue"), "0.03");
  // Booleans turn into text with a capital letter, so "true" would not match.
  EXPECT_EQ(TextOf(Only("firebase"), "isSuccessfully"), "True");
}

// In regular play a displayed ad reports the current level unless its placement is shifted, while
// an app-open ad reports one less even without a shifted placement. Inside a challenge both report
// the same level and mode.
TEST_F(AdvertisingEventsTest, ADisplayedAdAndAnAppOpenAdEachCountTheLevelTheirOwnWay) {
  struct Case {
    const char* name;
    // Empty means regular play without a challenge.
    std::optional<ChallengeLevelInfo> challenge;
    std::string placement;
    // A list rather than fixed fields, because its length varies: an ordinary challenge adds
    // "mission". The mode is an EnumName in regular play and a plain string in time attack and
    // challenges.
    Entries displayedTail;  // after "creative_name"
    std::string appOpenLevel;
    std::string appOpenMode;
  };
  // Time attack reports its own counter less one: PlayChallenge sets 4, which gives 3, and
  // LevelNumber 2 is not used. The ordinary challenge is also started with 4 but reports its
  // LevelNumber, 6.
  const std::vector<Case> cases{
      {"sort level", std::nullopt, "Interstitial", {{"level", 12}, {"mode", EnumName{"Sort"}}}, "11", "Sort"},
      {"shifted",
       std::nullopt,
       "BonusRouletteCoinsLevelReward",
       {{"level", 11}, {"mode", EnumName{"Sort"}}},
       "11",
       "Sort"},
      {"time attack",
       ChallengeLevelInfo{.LevelNumber = 2, .IsTimeAttack = true},
       "Interstitial",
       {{"level", 3}, {"mode", std::string("TimeAttack")}},
       "3",
       "TimeAttack"},
      {"challenge",
       ChallengeLevelInfo{.LevelNumber = 6, .Mission = ChallengeType::LimitedTime},
       "Interstitial",
       {{"level", 6}, {"mode", std::string("Challenges")}, {"mission", EnumName{"LimitedTime"}}},
       "6",
       "Challenges"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Resets the previous case's challenge before this one may start its own.
    Play(GameMode::Sort, 12);
    if (c.challenge) PlayChallenge(*c.challenge, 4);
    analytics_->Clear();
    signals_->Fire(Corvath::Ads::AdDisplayed{Revenue(AdType::Interstitial, c.placement, 0.01)});
    // The part common to all cases. Keys are filled differently than in ad_impression: "ad_source"
    // holds the mediator, "ad_unit_name" the placement, and the network has its own key
    // "networkName".
    Entries expected{{"ad_source", std::string("AppLovinMax")}, {"ad_unit_name", c.placement},
                     {"ad_format", EnumName{"Interstitial"}},   {"value", 0.01},
                     {"currency", std::string("USD")},          {"adUnitIdentifier", std::string("unit-7")},
                     {"networkName", std::string("SimNet")},    {"creative_name", std::string("creative-1")}};
    expected.insert(expected.end(), c.displayedTail.begin(), c.displayedTail.end());
    EXPECT_EQ(EntriesOf(Only("firebase")), expected);
    // Both signals report to the same service, so the displayed ad has to be cleared before Only
    // can find the app-open event alone.
    analytics_->Clear();
    signals_->Fire(Corvath::Ads::AppOpenAdWatched{"AppReturn", Corvath::Ads::AdResult::Watched, "AppLovinMax"});
    EXPECT_EQ(Only("firebase").Name, "ShowAdAppOpen");
    EXPECT_EQ(TextOf(Only("firebase"), "level"), c.appOpenLevel);
    EXPECT_EQ(TextOf(Only("firebase"), "mode"), c.appOpenMode);
    EXPECT_EQ(TextOf(Only("firebase"), "result"), "Watched");
  }
}

// Level 7 comes straight from the signal although the player is on sort 12, so nothing is looked
// up or shifted, and the attribution service is not told.
TEST_F(AdvertisingEventsTest, TheMediatorChoiceIsReportedAsItCame) {
  signals_->Fire(Corvath::Ads::AdMediatorSelected{"ByRevenue", "LevelPlay", "Interstitial", 0.4, 7, "Sort"});
  EXPECT_EQ(EntriesOf(Only("firebase")), (Entries{{"selectionType", std::string("ByRevenue")},
                                                  {"selectedAdMediator", std::string("LevelPlay")},
                                                  {"adType", std::string("Interstitial")},
                                                  {"revenue", 0.4},
                                                  {"level", 7},
                                                  {"mode", std::string("Sort")}}));
  EXPECT_TRUE(analytics_->WithTag("appsflyer").empty());
}

}  // namespace
}  // namespace Game
