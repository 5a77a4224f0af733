#pragma once

#include <functional>
#include <string>

#include "framework/Scripts/Utils/SubscriberList.h"

namespace VelloricGames::Reporting {

// A support reporter as the windows see it. Lengths are of the description, in UTF-16 units.
class IUserReporter {
 public:
  template <class... Args>
  using Event = Corvath::Utils::SubscriberList<std::function<void(Args...)>>;

  virtual ~IUserReporter() = default;

  // Starts one submission and returns at once; it ends in OnSubmitted or OnErrorOccured.
  virtual void Submit(std::string description) = 0;
  // Raises OnCanceled; a submission under way goes on.
  virtual void Cancel(int descriptionLength) = 0;
  virtual void Reset() = 0;

  Event<float> OnSendingProgressChanged;
  Event<> OnReportReadyToSend;
  Event<int> OnSubmitted;
  Event<int> OnCanceled;
  Event<int> OnErrorOccured;
};

}  // namespace VelloricGames::Reporting
