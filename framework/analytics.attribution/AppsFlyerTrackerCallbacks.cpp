/*
 * Turns the attribution client's reports into analytics events and user properties. A successful
 * conversion report is written to the client's log as raw text, then parsed and sent on, with
 * exceptions caught and logged on the way. The other three callbacks write just a log line. Log
 * lines go through the weakly held client, analytics calls through the shared service.
 */
#include "framework/analytics.attribution/AppsFlyerTrackerCallbacks.h"

#include "engine/core/Failures.h"
#include "engine/core/Log.h"
#include "framework/analytics.attribution/AfAttributionData.h"
#include "framework/analytics.attribution/CampaignCategory.h"

namespace Corvath::Analytics {
namespace {

// Gives empty text for an absent number, so a user property can tell "no cost reported" from a
// cost of 0. The af_first_open event makes no such difference: an absent cost goes out there as
// 0.0.
template <class T>
std::string NumberTextOrEmpty(const std::optional<T>& value) {
  return value ? ToText(ParameterValue(*value)) : std::string();
}

}  // namespace

void AppsFlyerTrackerCallbacks::OnConversionDataSuccess(const std::string& json) {
  // Logged before parsing, so the raw text is on record even when the JSON cannot be read.
  WriteClientLog("didReceiveConversionData", json);
  try {
    ReportConversionData(json);
  } catch (...) {
    // Nothing thrown while reporting reaches the client that made the call. Events and properties
    // sent before the throw stay sent.
    engine::Log::Error(engine::Failures::Describe(std::current_exception()));
  }
}

void AppsFlyerTrackerCallbacks::ReportConversionData(const std::string& json) {
  const AfAttributionData data = AfAttributionData::FromJson(json);
  const std::string campaign = data.Campaign.value_or("");
  const std::string source = data.MediaSource.value_or("");
  if (data.IsFirstLaunch) {
    service_->LogEvent("af_first_open", {{"campaign", campaign},
                                         {"source", source},
                                         {"status", data.AfStatus.value_or("")},
                                         {"cost_cents_usd", static_cast<double>(data.CostCentsUsd.value_or(0.0f))},
                                         {"orig_cost", static_cast<double>(data.OrigCost.value_or(0.0f))}});
  }
  // Tests presence, not content: a campaign that is present but empty still sends the event.
  if (data.Campaign) service_->LogEvent("campaign_details", {{"campaign", campaign}, {"source", source}});
  // From here to af_channel each property is set on every report, absent values as empty text, so
  // values of an earlier report do not linger.
  service_->SetUserProperty("af_campaign", campaign);
  service_->SetUserProperty("af_campaign_id", data.CampaignID.value_or(""));
  service_->SetUserProperty("af_cost_cents", NumberTextOrEmpty(data.CostCentsUsd));
  service_->SetUserProperty("af_orig_cost", NumberTextOrEmpty(data.OrigCost));
  service_->SetUserProperty("af_media_source", source);
  service_->SetUserProperty("af_status", data.AfStatus.value_or(""));
  service_->SetUserProperty("af_adgroup_id", data.AdGroupID.value_or(""));
  service_->SetUserProperty("af_adset", data.Adset.value_or(""));
  service_->SetUserProperty("af_adset_id", data.AdsetID.value_or(""));
  service_->SetUserProperty("af_cpi", data.Cpi.value_or(""));
  service_->SetUserProperty("af_channel", data.AfChannel.value_or(""));
  // Unlike the properties above, af_category is left untouched, not emptied, on later launches or
  // without a campaign.
  if (data.IsFirstLaunch && data.Campaign) service_->SetUserProperty("af_category", extractCategory(campaign));
  engine::Log::Info(data.ToString());
}

void AppsFlyerTrackerCallbacks::OnConversionDataFail(const std::string& error) {
  WriteClientLog("didReceiveConversionDataWithError", error);
}

void AppsFlyerTrackerCallbacks::OnAppOpenAttribution(const std::string& attribution) {
  WriteClientLog("onAppOpenAttribution", attribution);
}

void AppsFlyerTrackerCallbacks::OnAppOpenAttributionFailure(const std::string& error) {
  WriteClientLog("onAppOpenAttributionFailure", error);
}

void AppsFlyerTrackerCallbacks::WriteClientLog(std::string_view methodTag, const std::string& text) const {
  // Once the client is gone the lock gives null and the line is dropped; otherwise it keeps the
  // client alive during the call.
  if (auto client = attribution_.lock()) client->Log(methodTag, text);
}

void AppsFlyerTrackerCallbacksHolder::Awake() { engine::Log::Info("AppsFlyerTrackerCallbacks on Start"); }

}  // namespace Corvath::Analytics
