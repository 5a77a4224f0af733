#include "game/Analytics/Families/SessionEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/Shared/Gdpr/GdprSignals.h"
#include "game/Analytics/testing/GameAnalyticsRig.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SessionEventsTest : public ::testing::Test {
 protected:
  testing::GameAnalyticsRig rig;
};

TEST_F(SessionEventsTest, TheAppsOpeningAndConsentAndTheVersionUpdate) {
  rig.Fire(Flow::AppOpeningDone{std::chrono::milliseconds(3250)});
  EXPECT_THAT(rig.Last("AppOpeningDone"), ElementsAre("appOpeningDuration=3.25"));
  rig.Fire(Flow::AppOpeningDone{std::chrono::milliseconds(4000)});
  EXPECT_THAT(rig.Last("AppOpeningDone"), ElementsAre("appOpeningDuration=4"));
  rig.Fire(Gdpr::ConsentFlowCompleted{});
  EXPECT_THAT(rig.Last("GDPRAccept"), IsEmpty());
  rig.Fire(Flow::UserUpdatedVersion{.PrevGameVersion = "1.0.0", .CurrentGameVersion = "1.1.0"});
  EXPECT_THAT(rig.Last("UserUpdatedVersion"), ElementsAre("currentUserVersion=1.1.0", "prevUserVersion=1.0.0"));
}

TEST_F(SessionEventsTest, OnlyTheListedSessionCountsSendTheirMilestoneToBothServices) {
  rig.configs->AnalyticsConfig.SpecialSessions = {1, 5, 10};
  rig.Fire(SessionCountIncremented{.SessionsCount = 5});
  rig.Fire(SessionCountIncremented{.SessionsCount = 6});
  EXPECT_THAT(rig.ServiceNames(), ElementsAre("Session5Complete"));
  EXPECT_THAT(rig.AttributionNames(), ElementsAre("Session5Complete"));
}

TEST_F(SessionEventsTest, FocusChangesCarryTheTimeAndTheScreen) {
  rig.Load(3, 7, GameMode::Sort);
  rig.OpenHomeWindow();
  rig.SetHomeWindowShown(false);
  rig.applicationEvents->Pause(true);
  EXPECT_THAT(rig.Last("ApplicationFocus"),
              ElementsAre("isInFocus=False", "timeStamp=1798000000", "placement=level", "level=7", "mode=Sort"));
  rig.clock->Advance(std::chrono::milliseconds(61'500));
  rig.applicationEvents->Pause(false);
  EXPECT_THAT(rig.Last("ApplicationFocus"),
              ElementsAre("isInFocus=True", "timeStamp=1798000061", "placement=level", "level=7", "mode=Sort"));
  rig.SetHomeWindowShown(true);
  rig.applicationEvents->Pause(true);
  EXPECT_THAT(rig.Last("ApplicationFocus"), ElementsAre("isInFocus=False", "timeStamp=1798000061", "placement=home"));
}

TEST_F(SessionEventsTest, WarningWindowsReportTheLastPlayedLevel) {
  rig.Fire(ConnectionErrorWindowOpen{});
  EXPECT_THAT(rig.Last("ConnectionErrorWindow"), ElementsAre("mode=no info", "level=-1"));
  rig.Load(3, 7, GameMode::Sort);
  rig.Fire(LevelStartedAnalyticsSignal{});
  rig.Fire(AdsErrorWindowOpen{});
  EXPECT_THAT(rig.Last("AdsErrorWindow"), ElementsAre("mode=Sort", "level=7"));
  rig.SetStatus(GameState::LevelCompleted);
  rig.Fire(DnsErrorWindowOpen{});
  EXPECT_THAT(rig.Last("DnsErrorWindow"), ElementsAre("mode=Sort", "level=6"));
}

TEST_F(SessionEventsTest, TheSupportWindowsAnswerAndThePlayOrChallengeItCameFrom) {
  rig.Load(3, 7, GameMode::Mordane);
  rig.Fire(SupportMessage{.IsSubmitted = false, .IsReportSentSuccessful = false, .HasMessage = true});
  EXPECT_THAT(rig.Last("SupportMessage"),
              ElementsAre("level=3", "mode=Mordane", "result=False", "reportSent=False", "hasMessage=True"));
  rig.StartChallenge({.LevelNumber = 6, .ModeLevelNumber = 30});
  rig.Fire(SupportMessage{.IsSubmitted = true, .IsReportSentSuccessful = true, .HasMessage = false});
  EXPECT_THAT(rig.Last("SupportMessage"),
              ElementsAre("level=6", "mode=Challenges", "result=True", "reportSent=True", "hasMessage=False"));
}

TEST_F(SessionEventsTest, RateUsAnswersCarryHowOftenTheWindowWasShown) {
  VelloricGames::PlatformSpecific::RateSaveData save;
  save.ShowCounter = 3;
  rig.rateUs->Deserialize(save, {});
  rig.Fire(RateUsWindowClosed{});
  EXPECT_THAT(rig.Last("ShowPopUpRateUs"), ElementsAre("attempt=3", "result=ClosePopUp"));
  rig.Fire(RateUsWindowLowRatingPressed{});
  EXPECT_THAT(rig.Last("ShowPopUpRateUs"), ElementsAre("attempt=3", "result=Bad"));
  rig.Fire(RateUsWindowHighRatingPressed{});
  EXPECT_THAT(rig.Last("ShowPopUpRateUs"), ElementsAre("attempt=3", "result=Good"));
  rig.Fire(RateUsFeedbackSubmitted{});
  EXPECT_THAT(rig.Last("ShowPopUpFeedback"), ElementsAre("result=Send"));
  rig.Fire(RateUsFeedbackCancelled{});
  EXPECT_THAT(rig.Last("ShowPopUpFeedback"), ElementsAre("result=Close"));
}

}  // namespace
}  // namespace Game
