/*
 * Plays the attribution service on the desktop: each call from the game becomes one record in the
 * call log, and nothing here sends it elsewhere. Initialize stores the receiver, and the first
 * Start schedules the conversion data for it, so Initialize has to come before that delivery for
 * the receiver to hear it. The data is chosen only when it is delivered, from the environment, the
 * settings or a default that uses the preferences to tell a first launch from later ones.
 */
#include "platform/analytics/AttributionStandIn.h"

#include "engine/async/AsyncRuntime.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace platform::analytics {
namespace {

// The type label is written by hand beside the value, so it must name the kind of value that is
// passed.
RecordedParameter TextParameter(std::string key, std::string value) {
  return {std::move(key), "string", std::move(value)};
}

RecordedParameter FlagParameter(std::string key, bool value) { return {std::move(key), "bool", value}; }

// Keeps the caller's order and any repeated keys, since both sides are plain lists.
std::vector<RecordedParameter> TextParameters(const AttributionParameters& parameters) {
  std::vector<RecordedParameter> recorded;
  recorded.reserve(parameters.size());
  for (const auto& [key, value] : parameters) recorded.push_back(TextParameter(key, value));
  return recorded;
}

// Whatever is not AppLovinMax is written as "LevelPlay", so a new enumerator needs a branch of its
// own here.
std::string_view MediationNetworkName(MediationNetwork network) {
  return network == MediationNetwork::AppLovinMax ? "AppLovinMax" : "LevelPlay";
}

// Runs the action on the next frame when a frame loop runs, at once otherwise.
void OnNextFrame(std::function<void()> action) {
  // Without a usable runtime the action runs inside the caller's own call, so Start then delivers
  // before it returns.
  if (engine::AsyncRuntime* runtime = engine::AsyncRuntime::Current(); runtime != nullptr && !runtime->IsShutDown()) {
    runtime->EnqueueNextFrame(std::move(action));
  } else {
    action();
  }
}

}  // namespace

void from_json(const nlohmann::json& json, AttributionStandInSettings& settings) {
  // The presence check comes first because at() throws on a missing key. A value that is not an
  // object, such as a string or an array, leaves the setting empty, and the organic default
  // applies.
  if (json.contains("conversionData") && json.at("conversionData").is_object()) {
    settings.conversionData = json.at("conversionData");
  }
}

AttributionStandInSettings AttributionStandInSettings::Load(const engine::ResourceStore& resources) {
  // The asset is optional: without it the settings are empty.
  if (!resources.Exists(Path)) return {};
  return resources.LoadSettings<AttributionStandInSettings>(Path);
}

AttributionStandIn::AttributionStandIn(std::shared_ptr<AnalyticsCallLog> log, engine::PreferencesStore& preferences,
                                       AttributionStandInSettings settings, engine::GetEnvFunction getEnv)
    : log_(std::move(log)), preferences_(preferences), settings_(std::move(settings)), getEnv_(getEnv) {}

void AttributionStandIn::Initialize(std::string_view developerKey, std::string_view appId,
                                    std::shared_ptr<IAttributionReceiver> receiver) {
  // A later call replaces the receiver, and a null one turns the deliveries into no-ops.
  receiver_ = std::move(receiver);
  log_->Record({"initSDK",
                "",
                {TextParameter("devKey", developerKey.empty() ? "key missing" : "key set"),
                 TextParameter("appId", std::string(appId))}});
}

void AttributionStandIn::SetIsDebug(bool isDebug) {
  log_->Record({"setIsDebug", "", {FlagParameter("isDebug", isDebug)}});
}

void AttributionStandIn::SetCustomerUserId(std::string_view userId) {
  log_->Record({"setCustomerUserId", std::string(userId), {}});
}

void AttributionStandIn::SetConsentData(const AttributionConsent& consent) {
  log_->Record({"setConsentData",
                consent.isUserSubjectToGdpr ? "gdpr" : "non-gdpr",
                {FlagParameter("isUserSubjectToGDPR", consent.isUserSubjectToGdpr),
                 FlagParameter("hasConsentForDataUsage", consent.hasConsentForDataUsage),
                 FlagParameter("hasConsentForAdsPersonalization", consent.hasConsentForAdsPersonalization)}});
}

void AttributionStandIn::Start() {
  // Recorded before the check, so a repeated Start shows in the log although the data is scheduled
  // only once.
  log_->Record({"startSDK", "", {}});
  if (started_) return;
  started_ = true;
  OnNextFrame([weak = weak_from_this()] {
    if (auto self = weak.lock()) self->DeliverConversionData();
  });
}

void AttributionStandIn::SendEvent(std::string_view name, const AttributionParameters& parameters) {
  log_->Record({"sendEvent", std::string(name), TextParameters(parameters)});
}

void AttributionStandIn::LogAdRevenue(const AdRevenueRecord& record, const AttributionParameters& additional) {
  RecordedCall call{"logAdRevenue",
                    record.monetizationNetwork,
                    {TextParameter("mediationNetwork", std::string(MediationNetworkName(record.mediationNetwork))),
                     TextParameter("currency", record.currency),
                     {"revenue", "double", record.revenue}}};
  // The extra parameters follow the three fixed ones, and one that repeats a key such as
  // "currency" is added, not merged. The list is a temporary copy that lives as long as the loop,
  // so moving from it leaves the caller's data alone.
  for (RecordedParameter& parameter : TextParameters(additional)) call.params.push_back(std::move(parameter));
  log_->Record(call);
}

void AttributionStandIn::Log(std::string_view methodTag, std::string_view text) {
  log_->Record({"log", std::string(methodTag), {TextParameter("text", std::string(text))}});
}

// Only the organic default reads and sets the first-launch mark; data from the file or the
// settings leaves it unused for a later launch.
std::string AttributionStandIn::ConversionData() {
  // An empty variable counts as unset.
  if (const char* file = getEnv_(AttributionStandInSettings::ConversionDataVariable);
      file != nullptr && *file != '\0') {
    // The file's text is passed on as it stands, without parsing. If it can't be read, a warning
    // is logged and the next source is tried.
    if (auto text = engine::files::TryReadAllText(file)) return *text;
    engine::Log::Warning(std::string("Attribution stand-in: no conversion data file at ") + file);
  }
  if (settings_.conversionData) return settings_.conversionData->dump();
  // Read before it is set: the first call finds 0, answers true and stores 1; the next finds 1 and
  // answers false.
  const bool firstLaunch = preferences_.GetInt(FirstLaunchKey) == 0;
  preferences_.SetInt(FirstLaunchKey, 1);
  return nlohmann::json{{"af_status", "Organic"}, {"is_first_launch", firstLaunch}}.dump();
}

void AttributionStandIn::DeliverConversionData() {
  // The receiver is checked first, so a start without one does not use up the first launch.
  if (receiver_) receiver_->OnConversionDataSuccess(ConversionData());
}

void AttributionStandIn::DeliverConversionDataFailure(const std::string& error) {
  if (receiver_) receiver_->OnConversionDataFail(error);
}

void AttributionStandIn::DeliverAppOpenAttribution(const std::string& attribution) {
  if (receiver_) receiver_->OnAppOpenAttribution(attribution);
}

void AttributionStandIn::DeliverAppOpenAttributionFailure(const std::string& error) {
  if (receiver_) receiver_->OnAppOpenAttributionFailure(error);
}

}  // namespace platform::analytics
