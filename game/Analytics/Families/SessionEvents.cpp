#include "game/Analytics/Families/SessionEvents.h"

#include <array>
#include <charconv>
#include <chrono>
#include <string>
#include <utility>

#include "framework/Shared/Gdpr/GdprSignals.h"

namespace Game {
namespace {

using Corvath::Analytics::EnumName;
using Corvath::Analytics::Parameters;

// Seconds with a point as decimal separator, in the shortest form that reads back the same: 3.25, 3.
std::string SecondsText(std::chrono::milliseconds duration) {
  std::array<char, 32> text{};
  const double seconds = static_cast<double>(duration.count()) / 1000.0;
  const auto written = std::to_chars(text.data(), text.data() + text.size(), seconds);
  return std::string(text.data(), written.ptr);
}

}  // namespace

SessionEvents::SessionEvents(std::shared_ptr<GameAnalyticsContext> context,
                             std::shared_ptr<MordaneRateUsProvider> rateUs,
                             std::shared_ptr<platform::notifications::IDeviceClock> clock)
    : GameAnalyticsFamily(std::move(context)), rateUs_(std::move(rateUs)), clock_(std::move(clock)) {}

void SessionEvents::Subscribe() {
  On<Flow::AppOpeningDone>([this](const Flow::AppOpeningDone& signal) { OnAppOpeningDone(signal); });
  On<Gdpr::ConsentFlowCompleted>([this] { TrackService("GDPRAccept"); });
  On<SessionCountIncremented>(
      [this](const SessionCountIncremented& signal) { SendPlayerStartedSession(signal.SessionsCount); });
  On<Flow::UserUpdatedVersion>([this](const Flow::UserUpdatedVersion& signal) { OnUserUpdatedVersion(signal); });
  On<ConnectionErrorWindowOpen>([this] { SendWarningWindow("ConnectionErrorWindow"); });
  On<AdsErrorWindowOpen>([this] { SendWarningWindow("AdsErrorWindow"); });
  On<DnsErrorWindowOpen>([this] { SendWarningWindow("DnsErrorWindow"); });
  On<SupportMessage>([this](const SupportMessage& signal) { OnSupportMessage(signal); });
  On<RateUsWindowLowRatingPressed>([this] { SendRateUsAnalytics("Bad"); });
  On<RateUsWindowHighRatingPressed>([this] { SendRateUsAnalytics("Good"); });
  On<RateUsWindowClosed>([this] { SendRateUsAnalytics("ClosePopUp"); });
  On<RateUsFeedbackSubmitted>([this] { SendRateUsFeedbackAnalytics("Send"); });
  On<RateUsFeedbackCancelled>([this] { SendRateUsFeedbackAnalytics("Close"); });
}

void SessionEvents::OnAppOpeningDone(const Flow::AppOpeningDone& signal) {
  TrackService("AppOpeningDone",
               Parameters::Value().Add("appOpeningDuration", SecondsText(signal.AppOpeningDuration)).Build());
}

void SessionEvents::SendPlayerStartedSession(std::int32_t sessionsCount) {
  if (!Context().IsMilestoneSession(sessionsCount)) return;
  const std::string eventName = "Session" + std::to_string(sessionsCount) + "Complete";
  TrackService(eventName);
  TrackAttribution(eventName);
}

void SessionEvents::OnApplicationPause(bool paused) {
  const auto now = std::chrono::time_point_cast<std::chrono::seconds>(clock_->UtcNow());
  auto parameters = Parameters::Value()
                        .Add("isInFocus", !paused)
                        .Add("timeStamp", std::int64_t{now.time_since_epoch().count()});
  Context().AddScreenContext(parameters);
  TrackService("ApplicationFocus", parameters.Build());
}

void SessionEvents::OnUserUpdatedVersion(const Flow::UserUpdatedVersion& signal) {
  TrackService("UserUpdatedVersion", Parameters::Value()
                                         .Add("currentUserVersion", signal.CurrentGameVersion)
                                         .Add("prevUserVersion", signal.PrevGameVersion)
                                         .Build());
}

void SessionEvents::SendWarningWindow(std::string_view eventName) {
  auto parameters = Parameters::Value();
  Context().AddLastPlayedContext(parameters);
  TrackService(eventName, parameters.Build());
}

void SessionEvents::OnSupportMessage(const SupportMessage& signal) {
  GameAnalyticsContext& context = Context();
  auto parameters = Parameters::Value();
  if (context.Challenges().Active()) {
    const GameAnalyticsContext::PlayPlace place = context.GetPlayContext();
    parameters.Add("level", place.Level).Add("mode", place.Mode);
  } else {
    parameters.Add("level", context.Levels().CurrentLevelNumber())
        .Add("mode", EnumName{ToString(context.Levels().CurrentMode())});
  }
  parameters.Add("result", signal.IsSubmitted)
      .Add("reportSent", signal.IsReportSentSuccessful)
      .Add("hasMessage", signal.HasMessage);
  TrackService("SupportMessage", parameters.Build());
}

void SessionEvents::SendRateUsAnalytics(std::string_view result) {
  TrackService("ShowPopUpRateUs",
               Parameters::Value().Add("attempt", rateUs_->ShowCounter()).Add("result", std::string(result)).Build());
}

void SessionEvents::SendRateUsFeedbackAnalytics(std::string_view result) {
  TrackService("ShowPopUpFeedback", Parameters::Value().Add("result", std::string(result)).Build());
}

}  // namespace Game
