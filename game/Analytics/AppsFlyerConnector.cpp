/*
 * Passes the revenue of each paid impression on to the attribution client. Initialize subscribes
 * to the revenue signal, and from then on OnAdRevenueReceived filters the impression, maps its
 * mediator to one of two networks, builds the record with its extra parameters, sends them and
 * writes a debug line. Nothing is queued or kept between impressions; the subscription handle is
 * the only thing Initialize adds.
 */
#include "game/Analytics/AppsFlyerConnector.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/LogText.h"
#include "framework/analytics/ParameterValue.h"
#include "game/Analytics/AdRevenueFilter.h"

namespace Game {

using platform::analytics::MediationNetwork;

namespace {

// The first mediation service names itself exactly so; every other impression is the second's.
MediationNetwork MediationNetworkOf(const std::string& adMediator) {
  // The comparison is exact and case-sensitive: "appLovinMax" or an empty mediator gives
  // LevelPlay.
  return adMediator == "AppLovinMax" ? MediationNetwork::AppLovinMax : MediationNetwork::LevelPlay;
}

const char* MediationNetworkName(MediationNetwork network) {
  return network == MediationNetwork::AppLovinMax ? "AppLovinMax" : "LevelPlay";
}

}  // namespace

void AppsFlyerConnector::Initialize() {
  // The handler holds a bare `this`, so it must not run after the connector is gone.
  adRevenue_ = signalBus_->Subscribe<Corvath::Ads::AdRevenueReceived>(
      [this](const Corvath::Ads::AdRevenueReceived& impression) { OnAdRevenueReceived(impression); });
}

void AppsFlyerConnector::OnAdRevenueReceived(const Corvath::Ads::AdRevenueReceived& impression) {
  const Corvath::Ads::AdRevenueInfo& info = impression.AdRevenueInfo;
  // The attribution service would count a negative revenue against the campaign that brought the player.
  if (!IsReportableAdRevenue(info)) return;
  // Made once as a string because both the parameters and the log line use it.
  const std::string format(engine::EnumToName(info.AdFormat));
  const platform::analytics::AttributionParameters additional{{"adUnitId", info.AdUnitIdentifier},
                                                              {"adFormat", format},
                                                              {"networkPlacement", info.NetworkPlacement},
                                                              {"placement", info.Placement},
                                                              {"country", info.Country}};
  // The two networks differ: monetizationNetwork is the one named in the impression and is passed
  // as it came, while mediationNetwork is the service that ran the auction, reduced to the enum.
  // An unknown mediator therefore still produces a valid record.
  const platform::analytics::AdRevenueRecord record{.monetizationNetwork = info.NetworkName,
                                                    .mediationNetwork = MediationNetworkOf(info.AdMediator),
                                                    .currency = info.Currency,
                                                    .revenue = info.Revenue};
  attribution_->LogAdRevenue(record, additional);
  engine::Log::Debug(
      "<color=blue>[Appsflyer Connector] OnAdRevenueReceived : Revenue = " + Corvath::Analytics::ToText(info.Revenue) +
      " " + engine::LogText(info.Currency) + ", MonetizationNetwork = " + engine::LogText(info.NetworkName) +
      ", MediationNetwork = " + MediationNetworkName(record.mediationNetwork) + "AdFormat = " + format +
      ", adUnitId = " + engine::LogText(info.AdUnitIdentifier) + ", Placement = " + engine::LogText(info.Placement) +
      "</color>");
}

}  // namespace Game
