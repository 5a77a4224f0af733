#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/analytics/ParameterValue.h"
#include "framework/analytics/SpendingInfo.h"

namespace Corvath::Analytics {

struct BusinessEvent {
  std::string Currency;
  Decimal Amount;
  std::optional<SpendingInfo> Info;  // absent: every part of it reads as empty text
  std::string CartType;
  std::string ReceiptInApp;
  std::string TransactionId;
};

// One outside service (or the log) behind the facade. The facade hands it the events whose tag it lists.
class IAnalyticsPlatform {
 public:
  virtual ~IAnalyticsPlatform() = default;

  // A fresh list on every call.
  virtual std::vector<std::string> Tags() const = 0;
  virtual void TrackGameEvent(std::string_view eventName) = 0;
  virtual void TrackGameEvent(std::string_view eventName, std::string_view paramName, std::int32_t param) = 0;
  virtual void TrackGameEvent(std::string_view eventName, std::string_view paramName, std::string_view param) = 0;
  virtual void TrackGameEvent(std::string_view eventName, const ParameterMap& parameters) = 0;
  virtual void TrackBusinessEvent(const BusinessEvent& event) = 0;
};

}  // namespace Corvath::Analytics
