/*
 * Stands in for an attribution service by collecting reported ad revenue in a public vector, which
 * a test reads in the order the reports came.
 */
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/analytics/IAttributionClient.h"

namespace Game::testing {

// An attribution client that keeps the ad revenue it is told and ignores every other call.
class RecordingAttributionClient final : public platform::analytics::IAttributionClient {
 public:
  using Revenue = std::pair<platform::analytics::AdRevenueRecord, platform::analytics::AttributionParameters>;

  void Initialize(std::string_view, std::string_view,
                  std::shared_ptr<platform::analytics::IAttributionReceiver>) override {}
  void SetIsDebug(bool) override {}
  void SetCustomerUserId(std::string_view) override {}
  void SetConsentData(const platform::analytics::AttributionConsent&) override {}
  void Start() override {}
  void SendEvent(std::string_view, const platform::analytics::AttributionParameters&) override {}
  // Stores copies of both arguments, so an entry stays valid after the caller's objects are gone.
  // Repeated reports are kept as separate entries.
  void LogAdRevenue(const platform::analytics::AdRevenueRecord& record,
                    const platform::analytics::AttributionParameters& additional) override {
    revenues.emplace_back(record, additional);
  }
  void Log(std::string_view, std::string_view) override {}

  // Grows with each report and is not cleared here; a test wanting a fresh count clears it itself.
  std::vector<Revenue> revenues;
};

}  // namespace Game::testing
