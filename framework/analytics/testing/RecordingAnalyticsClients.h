/*
 * Fakes for the two outside analytics clients, which write each call as a line of text so that a
 * test can compare a whole sequence at once. Calls are appended in the order they arrive, and the
 * public vectors can be read or cleared directly by a test. The service client's parameters pass
 * through RecordedValueText, which marks their type, while the attribution client's are written as
 * plain text. A helper supplies a device id with a chosen value.
 */
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/async/Awaiters.h"
#include "framework/device/ResettableDeviceId.h"
#include "platform/analytics/IAnalyticsServiceClient.h"
#include "platform/analytics/IAttributionClient.h"

namespace Corvath::Analytics::testing {

// The text of a service parameter as the recording clients write it: text in quotes, numbers as they are.
inline std::string RecordedValueText(const decltype(platform::analytics::ServiceParameter::value)& value) {
  // The quotes and the suffixes keep the types apart in the line: the text "3", the integer 3L and
  // the real 3D all read differently.
  if (const auto* text = std::get_if<std::string>(&value)) return "\"" + *text + "\"";
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return std::to_string(*integer) + "L";
  char real[32];
  // %g keeps six significant digits and drops trailing zeros, so 0.1234567 is written 0.123457D
  // and 2.0 is written 2D. Expected lines must use this rounded form.
  std::snprintf(real, sizeof real, "%g", std::get<double>(value));
  return std::string(real) + "D";
}

// Keeps every call of the analytics service client as one line: "event name {a="x", n=3L, r=1.5D}",
// "property name = value", "user id".
class RecordingServiceClient final : public platform::analytics::IAnalyticsServiceClient {
 public:
  void SetUserId(std::string_view userId) override { calls.push_back("user " + std::string(userId)); }
  void SetUserProperty(std::string_view name, std::string_view value) override {
    calls.push_back("property " + std::string(name) + " = " + std::string(value));
  }
  void LogEvent(std::string_view name) override { calls.push_back("event " + std::string(name)); }
  void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t value) override {
    // Forwards as a one-item list, so a single parameter gives the same line as a list of one.
    LogEvent(name, {{std::string(parameterName), value}});
  }
  void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) override {
    LogEvent(name, {{std::string(parameterName), std::string(value)}});
  }
  void LogEvent(std::string_view name, const std::vector<platform::analytics::ServiceParameter>& parameters) override {
    std::string line = "event " + std::string(name) + " {";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
      // The separator goes before every item but the first. An empty list still writes "{}", which
      // sets it apart from the call without parameters, whose line has no braces.
      line += (i == 0 ? "" : ", ") + parameters[i].name + "=" + RecordedValueText(parameters[i].value);
    }
    calls.push_back(line + "}");
  }
  // Completes with a fixed value and, unlike the other calls, leaves no line.
  engine::Task<std::string> GetAppInstanceIdAsync() override { co_return "instance"; }

  std::vector<std::string> calls;
};

// Keeps every call of the attribution client as one line; the key as it was given, for the tests to see.
class RecordingAttributionClient final : public platform::analytics::IAttributionClient {
 public:
  void Initialize(std::string_view developerKey, std::string_view appId,
                  std::shared_ptr<platform::analytics::IAttributionReceiver> given) override {
    // Kept so that a test can call the receiver itself, as the real client would; this fake never
    // calls it.
    receiver = std::move(given);
    calls.push_back("init " + std::string(developerKey) + " " + std::string(appId));
  }
  void SetIsDebug(bool isDebug) override { calls.push_back(std::string("debug ") + (isDebug ? "on" : "off")); }
  void SetCustomerUserId(std::string_view userId) override { calls.push_back("user " + std::string(userId)); }
  void SetConsentData(const platform::analytics::AttributionConsent& consent) override {
    // Outside GDPR the two consent flags are left out of the line, so a test cannot see what they
    // were set to.
    calls.push_back(consent.isUserSubjectToGdpr
                        ? std::string("consent gdpr data=") + (consent.hasConsentForDataUsage ? "yes" : "no") +
                              " ads=" + (consent.hasConsentForAdsPersonalization ? "yes" : "no")
                        : std::string("consent non-gdpr"));
  }
  void Start() override { calls.push_back("start"); }
  void SendEvent(std::string_view name, const platform::analytics::AttributionParameters& parameters) override {
    std::string line = "event " + std::string(name) + " {";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
      line += (i == 0 ? "" : ", ") + parameters[i].first + "=" + parameters[i].second;
    }
    calls.push_back(line + "}");
  }
  // Only the network name is recorded; the rest of the record and the parameters are dropped, so
  // tests cannot check them here.
  void LogAdRevenue(const platform::analytics::AdRevenueRecord& record,
                    const platform::analytics::AttributionParameters&) override {
    calls.push_back("revenue " + record.monetizationNetwork);
  }
  void Log(std::string_view methodTag, std::string_view text) override {
    calls.push_back("log " + std::string(methodTag) + " " + std::string(text));
  }

  std::vector<std::string> calls;
  std::shared_ptr<platform::analytics::IAttributionReceiver> receiver;
};

// A device id that is already known.
inline std::shared_ptr<Device::ResettableDeviceId> FixedDeviceId(const std::string& value) {
  // The creator is a default-constructed Lazy, so the value comes from Set and not from a creator.
  auto id = std::make_shared<Device::ResettableDeviceId>(engine::Lazy<Device::IDeviceIdCreator>());
  id->Set(value);
  return id;
}

}  // namespace Corvath::Analytics::testing
