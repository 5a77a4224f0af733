/*
 * Translates the offer ladder's signals into analytics events. Each handler builds the parameters
 * of its own signal and passes them to Track, which adds the last played level and mode from the
 * main router and sends the event. The main router is only read here, so the two routers share its
 * state without this one changing it.
 */
#include "game/Analytics/ProposalsLaddersAnalytics.h"

#include <utility>

#include "game/Shared/ShellSignals.h"

namespace Game {

using Corvath::Analytics::Parameters;

// The analytics service and the bus go to the base class, which does the subscribing and sending.
// Only the main router is kept here, and holding it shared keeps it alive for the handlers.
ProposalsLaddersAnalytics::ProposalsLaddersAnalytics(std::shared_ptr<Corvath::Analytics::IAnalytics> analytics,
                                                     std::shared_ptr<engine::SignalBus> signals,
                                                     std::shared_ptr<GameAnalyticsEventRouter> mainRouter)
    : SignalsAnalyticsRouter(std::move(analytics), std::move(signals)), mainRouter_(std::move(mainRouter)) {}

void ProposalsLaddersAnalytics::Subscribe() {
  On<ProposalsLadderActivated>([this](const ProposalsLadderActivated& signal) {
    // Has to be a named local, because Track takes the parameters by non-const reference and adds
    // to them.
    auto parameters = Parameters::Value().Add("ladderStartTimestamp", signal.LadderStartDateTimeTimeStamp);
    Track("ProposalsLadderActivated", parameters);
  });
  On<ProposalsLadderDeactivated>([this](const ProposalsLadderDeactivated& signal) {
    auto parameters = Parameters::Value()
                          .Add("ladderStartTimestamp", signal.LadderStartDateTimeTimeStamp)
                          .Add("ladderEndTimestamp", signal.LadderEndDateTimeTimeStamp)
                          .Add("collectedProposalsCount", signal.CollectedProposalsCount);
    Track("ProposalsLadderDeactivated", parameters);
  });
  On<ProposalsLadderRewardCollected>([this](const ProposalsLadderRewardCollected& signal) {
    auto parameters = Parameters::Value()
                          .Add("proposalId", signal.LadderProposalId)
                          .Add("collectTimestamp", signal.CollectEventTimestamp)
                          .Add("ladderStartTimestamp", signal.LadderStartDateTimeTimeStamp);
    // The event name differs from the signal's name here, so a search for the signal will not find
    // the event.
    Track("LadderProposalCollected", parameters);
  });
  On<ProposalsLadderCompleted>([this](const ProposalsLadderCompleted& signal) {
    // Unlike the deactivation event, completion carries no count of collected proposals.
    auto parameters = Parameters::Value()
                          .Add("ladderStartTimestamp", signal.LadderStartDateTimeTimeStamp)
                          .Add("ladderEndTimestamp", signal.LadderEndDateTimeTimeStamp);
    Track("ProposalsLadderCompleted", parameters);
  });
  On<ProposalsLadderWindowOpened>([this](const ProposalsLadderWindowOpened& signal) {
    auto parameters = Parameters::Value().Add("ladderStartTimestamp", signal.LadderStartDateTimeTimeStamp);
    Track("ProposalsLadderWindowOpened", parameters);
  });
  On<ProposalsLadderWindowClosed>([this](const ProposalsLadderWindowClosed& signal) {
    auto parameters = Parameters::Value()
                          .Add("ladderStartTimestamp", signal.LadderStartDateTimeTimeStamp)
                          .Add("collectedProposalsCount", signal.CollectedProposalsCount);
    Track("ProposalsLadderWindowClosed", parameters);
  });
}

void ProposalsLaddersAnalytics::Track(const char* eventName, Parameters& parameters) const {
  // Read when the event is sent, not when the router subscribes, so the values follow the latest
  // level start. They are added last and so end the parameter list.
  parameters.Add("level", mainRouter_->LastPlayedLevel()).Add("mode", mainRouter_->LastPlayedMode());
  TrackService(eventName, parameters.Build());
}

}  // namespace Game
