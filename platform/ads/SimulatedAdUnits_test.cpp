/*
 * Runs the simulated ad units and networks on a test engine whose time the tests advance
 * themselves. The fixture records each callback as a line of text with its time, so a test can
 * compare a whole sequence, order included. The tests load, run the engine past the delay, show,
 * and run on until the ad closes. The remaining tests read settings from JSON, check how density
 * follows screen width, and make an initialisation fail.
 */
#include "platform/ads/SimulatedAdUnits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Screen.h"
#include "engine/ui/testing/UiTestScene.h"
#include "platform/ads/SimulatedPrimaryAdNetwork.h"
#include "platform/ads/SimulatedSecondaryAdNetwork.h"

namespace platform::ads {
namespace {

// The default code and message are those of a missing fill. They stay on Filled outcomes too,
// where no error is built from them.
AdOutcome Outcome(AdOutcomeKind kind, int code = 204, std::string message = "No fill") {
  AdOutcome outcome;
  outcome.kind = kind;
  outcome.code = code;
  outcome.message = std::move(message);
  return outcome;
}

// Even with no delay the load finishes through the async runtime, so the tests run the engine for
// 0.05 s before looking for its result.
AdFormatSettings Immediate(std::vector<AdOutcome> outcomes = {}) {
  AdFormatSettings format;
  format.loadDelaySeconds = 0;
  format.outcomes = std::move(outcomes);
  return format;
}

// One simulated network's units on a UI test scene (the placeholders need a world), with every callback of
// the interstitial and rewarded formats written down with the time it came.
class SimulatedAdUnitsTest : public ::testing::Test {
 protected:
  // A second call replaces the units and registers fresh recorders on them. calls_ and times_
  // belong to the fixture and carry over, so a test that calls this again clears what it compares.
  void Make(AdNetworkSettings settings) {
    units_ = std::make_shared<SimulatedAdUnits>(
        std::move(settings), SimulatedAdUnits::Vocabulary{[](AdFormat format) { return engine::EnumToName(format); },
                                                          SimulatedPrimaryAdNetwork::ErrorCodeName});
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) units_->AddListener(format, Recorder());
  }
  AdEvents Recorder() {
    AdEvents events;
    events.loaded = [this](const AdDetails& ad) { Note("loaded " + ad.unitId); };
    events.loadFailed = [this](const std::string& unit, const AdError& error) {
      Note("loadFailed " + unit + " " + std::to_string(error.code) + " " + error.codeName + " " + error.message);
    };
    events.displayed = [this](const AdDetails& ad) { Note("displayed " + ad.placement); };
    events.displayFailed = [this](const AdDetails&, const AdError& error) {
      Note("displayFailed " + std::to_string(error.code));
    };
    // std::to_string writes six decimals, so a revenue of 0.02 is noted as 0.020000; -1 stands for
    // no revenue.
    events.revenuePaid = [this](const AdDetails& ad) { Note("revenue " + std::to_string(ad.revenue.value_or(-1))); };
    events.rewardReceived = [this](const AdDetails&) { Note("reward"); };
    events.hidden = [this](const AdDetails&) { Note("hidden"); };
    events.clicked = [this](const AdDetails&) { Note("clicked"); };
    return events;
  }
  // Adds to both lists together, so an entry and its time share an index until a test erases from
  // calls_ alone.
  void Note(const std::string& what) {
    calls_.push_back(what);
    times_.push_back(scene_.Engine().Clock().RealtimeSeconds());
  }
  void Run(double seconds) { scene_.Engine().Seconds(seconds); }

  engine::testing::UiTestScene scene_;
  std::shared_ptr<SimulatedAdUnits> units_;
  std::vector<std::string> calls_;
  std::vector<double> times_;
};

// Four loads over three outcomes show the list starting again: filled, no fill, load failed,
// filled.
TEST_F(SimulatedAdUnitsTest, LoadsEndAsTheOutcomesSayInTurn) {
  AdNetworkSettings settings;
  AdFormatSettings& interstitial = settings.formats[AdFormat::Interstitial];
  interstitial.loadDelaySeconds = 0.5;
  interstitial.outcomes = {Outcome(AdOutcomeKind::Filled), Outcome(AdOutcomeKind::NoFill),
                           Outcome(AdOutcomeKind::LoadFailed, 500, "Broken")};
  Make(settings);

  for (int load = 0; load < 4; ++load) {
    units_->Load(AdFormat::Interstitial, "inter");
    // If this call weren't ignored, it would use up an outcome of its own and upset the sequence
    // below.
    units_->Load(AdFormat::Interstitial, "inter");  // one load at a time
    // 0.45 s falls short of the 0.5 s delay, so only the earlier loads have left an entry; the
    // next 0.1 s takes it to 0.55 s and past the delay.
    Run(0.45);
    EXPECT_EQ(calls_.size(), static_cast<std::size_t>(load));
    Run(0.1);
    // The comma puts both calls under the if. Showing spends the ad, without which the next Load
    // would do nothing, and the 6 s give the placeholder time to close.
    if (units_->IsReady("inter")) units_->Show(AdFormat::Interstitial, "inter", "p"), Run(6);
    // Keeps the loaded and loadFailed entries, which both start with "load", so that the size
    // check counts loads alone.
    std::erase_if(calls_, [](const std::string& call) { return !call.starts_with("load"); });
  }
  EXPECT_EQ(calls_, (std::vector<std::string>{"loaded inter", "loadFailed inter 204 NoFill No fill",
                                              "loadFailed inter 500 LoadFailed Broken", "loaded inter"}));
}

TEST_F(SimulatedAdUnitsTest, ASeededFillRateGivesTheSameLoadsEveryRun) {
  // Each run builds new units, so the generator starts again from the seed.
  const auto run = [this](std::uint32_t seed) {
    AdNetworkSettings settings;
    AdFormatSettings& format = settings.formats[AdFormat::Interstitial] = Immediate();
    format.fillRate = 0.5;
    format.seed = seed;
    calls_.clear();
    Make(settings);
    for (int load = 0; load < 12; ++load) {
      units_->Load(AdFormat::Interstitial, "inter");
      Run(0.05);
      if (units_->IsReady("inter")) units_->Show(AdFormat::Interstitial, "inter", "p"), Run(6);
    }
    std::erase_if(calls_, [](const std::string& call) { return !call.starts_with("load"); });
    return calls_;
  };
  const auto first = run(7);
  EXPECT_EQ(run(7), first);
  // Neither none nor all of the 12 loads filled, so the equal runs above compared a real mix and
  // not a constant result.
  EXPECT_NE(std::count(first.begin(), first.end(), "loaded inter"), 0);
  EXPECT_NE(std::count(first.begin(), first.end(), "loaded inter"), 12);
}

TEST_F(SimulatedAdUnitsTest, AShowReportsInADevicesOrderAndClosesItself) {
  // An empty closedAt lets the ad run its full length. hiddenAt is in seconds after the show, not
  // on the engine's clock.
  struct Case {
    const char* name;
    std::optional<double> closedAt;
    std::vector<std::string> calls;
    double hiddenAt;
  };
  // The ad lasts 3 s and rewards at 2 s. Left alone, it gives the reward and then hides at 3 s;
  // closed at 1 s, it hides before the reward is due.
  const std::vector<Case> cases = {
      {"watched to the end", std::nullopt, {"displayed Home", "revenue 0.020000", "reward", "hidden"}, 3.0},
      {"closed before the reward", 1.0, {"displayed Home", "revenue 0.020000", "hidden"}, 1.0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    AdNetworkSettings settings;
    AdOutcome outcome;
    outcome.closedAtSeconds = test.closedAt;
    AdFormatSettings& rewarded = settings.formats[AdFormat::Rewarded] = Immediate({outcome});
    rewarded.lengthSeconds = 3;
    rewarded.rewardSeconds = 2;
    rewarded.revenue = 0.02;
    Make(settings);
    units_->Load(AdFormat::Rewarded, "rw");
    Run(0.05);
    // Drops the loaded entry, so the comparison starts with the show.
    calls_.clear();
    times_.clear();
    const double shownAt = scene_.Engine().Clock().RealtimeSeconds();
    units_->Show(AdFormat::Rewarded, "rw", "Home");
    EXPECT_TRUE(units_->IsShowingFullScreen());
    EXPECT_FALSE(units_->IsReady("rw"));
    Run(4);
    EXPECT_EQ(calls_, test.calls);
    // The last entry is the hidden call, so its time minus the start is how long the ad stayed
    // open.
    EXPECT_NEAR(times_.back() - shownAt, test.hiddenAt, 0.05);
    EXPECT_FALSE(units_->IsShowingFullScreen());
  }
}

TEST_F(SimulatedAdUnitsTest, DisplayFailuresComeFromTheOutcomeAnEmptyUnitOrASecondShow) {
  AdNetworkSettings settings;
  // The first ad loads normally and fails only when shown; the second is good.
  settings.formats[AdFormat::Interstitial] =
      Immediate({Outcome(AdOutcomeKind::DisplayFailed, 501), Outcome(AdOutcomeKind::Filled)});
  settings.formats[AdFormat::Rewarded] = Immediate();
  Make(settings);
  // Nothing is loaded yet, so this gives 409. It uses no outcome, and the load that follows still
  // gets the first one.
  units_->Show(AdFormat::Interstitial, "inter", "p");
  units_->Load(AdFormat::Interstitial, "inter");
  Run(0.05);
  units_->Show(AdFormat::Interstitial, "inter", "p");
  units_->Load(AdFormat::Interstitial, "inter");
  units_->Load(AdFormat::Rewarded, "rw");
  Run(0.05);
  units_->Show(AdFormat::Interstitial, "inter", "p");
  // No time has passed since the interstitial opened, so it is still on screen and this show is
  // refused with 423.
  units_->Show(AdFormat::Rewarded, "rw", "p");
  EXPECT_EQ(calls_, (std::vector<std::string>{"displayFailed 409", "loaded inter", "displayFailed 501", "loaded inter",
                                              "loaded rw", "displayed p", "revenue 0.010000", "displayFailed 423"}));
  EXPECT_TRUE(units_->IsReady("rw"));  // the refused ad stays loaded
}

TEST(SimulatedAdNetworkSettingsTest, ReadsEveryFormatFromJson) {
  AdNetworkSettings settings;
  // Names only the rewarded format, with a null revenue, to show what is read, what is cleared and
  // what keeps its default.
  ReadAdNetworkSettings(nlohmann::json::parse(R"({
      "initializationDelaySeconds": 2, "initializationFailureCode": 508, "density": 3, "tablet": true,
      "bidSucceeds": false,
      "formats": {"Rewarded": {"loadDelaySeconds": 1.5, "revenue": null, "rewardSeconds": 1,
                               "outcomes": [{"result": "NoFill"}, {"result": "Filled", "closedAtSeconds": 2}]}}})"),
                        settings);
  EXPECT_EQ(settings.initializationFailureCode, 508);
  EXPECT_TRUE(settings.tablet);
  EXPECT_FALSE(settings.bidSucceeds);
  const AdFormatSettings& rewarded = settings.Format(AdFormat::Rewarded);
  EXPECT_EQ(rewarded.loadDelaySeconds, 1.5);
  EXPECT_EQ(rewarded.revenue, std::nullopt);
  ASSERT_EQ(rewarded.outcomes.size(), 2u);
  EXPECT_EQ(rewarded.outcomes[0].kind, AdOutcomeKind::NoFill);
  EXPECT_EQ(rewarded.outcomes[1].closedAtSeconds, 2.0);
  // A format absent from the JSON answers with the defaults.
  EXPECT_EQ(settings.Format(AdFormat::Banner).loadDelaySeconds, AdFormatSettings{}.loadDelaySeconds);
  // A format name outside the enumeration is an error and is not skipped.
  EXPECT_THROW(ReadAdNetworkSettings(nlohmann::json::parse(R"({"formats": {"Native": {}}})"), settings),
               std::invalid_argument);

  const engine::ResourceStore resources(engine::ResourceStore::PackagedRoot());
  EXPECT_FALSE(SecondaryAdNetworkSettings::Load(resources).initializationFailureCode.has_value());
}

// A set density is the network's; the packaged settings set none, so the screen keeps a phone's 411 dp width
// and a 720-pixel-wide screen is not taken for a 2.625 one.
TEST(SimulatedAdNetworkSettingsTest, TheDensityFollowsTheScreenWidthUnlessSet) {
  struct Case {
    int width;
    const char* json;
    float density;
  };
  const engine::ResourceStore resources(engine::ResourceStore::PackagedRoot());
  // The unset cases divide the width by 1080 / 2.625, about 411.4: 720 gives 1.75 and 1440 gives
  // 3.5. A density of 0 counts as unset, while 3 is taken as it is.
  for (const Case& c : {Case{1080, "{}", 2.625f}, Case{720, "{}", 1.75f}, Case{1440, "{}", 3.5f},
                        Case{720, R"({"density": 3})", 3.0f}, Case{720, R"({"density": 0})", 1.75f}}) {
    engine::Screen::SetSize(c.width, 1920);
    AdNetworkSettings settings;
    ReadAdNetworkSettings(nlohmann::json::parse(c.json), settings);
    EXPECT_FLOAT_EQ(settings.ScreenDensity(), c.density) << c.width << " " << c.json;
    EXPECT_FLOAT_EQ(PrimaryAdNetworkSettings::Load(resources).ScreenDensity(), c.width / (1080.0f / 2.625f));
  }
  // The screen size is shared by the whole process, so it is put back for the tests that follow.
  engine::Screen::Reset();
}

TEST(SimulatedSecondaryAdNetworkTest, FailsToInitialiseWhenTheSettingsSaySo) {
  engine::testing::TestEngine engine(0.1);
  SecondaryAdNetworkSettings settings;
  settings.initializationDelaySeconds = 1;
  settings.initializationFailureCode = 508;
  auto network = std::make_shared<SimulatedSecondaryAdNetwork>(settings);
  std::vector<int> failures;
  // The success listener fails the test if it is called at all; the other collects the codes.
  network->AddInitializationListeners([] { FAIL() << "initialised"; },
                                      [&](int code, const std::string&) { failures.push_back(code); });
  network->Initialize("key", "user");
  // 0.9 s is still inside the 1 s delay, and the next 0.2 s passes it. The failure must arrive
  // exactly once, with its code.
  engine.Seconds(0.9);
  EXPECT_TRUE(failures.empty());
  engine.Seconds(0.2);
  EXPECT_EQ(failures, std::vector<int>{508});
  EXPECT_FALSE(network->IsInitialized());
}

}  // namespace
}  // namespace platform::ads
