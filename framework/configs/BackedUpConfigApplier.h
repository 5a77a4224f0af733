#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/configs/IConfigAnalyticsRouter.h"
#include "framework/configs/IConfigProvider.h"

namespace Corvath::Configs {

// Applies a key's text from the primary source, falling back to the secondary one when anything of the
// first attempt fails (reading, the action, or the report).
class BackedUpConfigApplier {
 public:
  using Action = std::function<void(const std::string& text)>;

  BackedUpConfigApplier(std::shared_ptr<IConfigProvider> primary, std::shared_ptr<IConfigProvider> secondary,
                        std::shared_ptr<IConfigAnalyticsRouter> analyticsRouter)
      : primary_(std::move(primary)), secondary_(std::move(secondary)), analyticsRouter_(std::move(analyticsRouter)) {}
  virtual ~BackedUpConfigApplier() = default;

  // Rethrows the secondary's failure unchanged when both fail.
  virtual void ApplyConfigOf(std::string_view key, const Action& action, bool useMultiConfig);
  // The applied value was refused: the primary forgets it and the secondary's value is applied (its
  // failure is rethrown).
  virtual void ApplySecondaryInstead(std::string_view key, const Action& action, bool useMultiConfig);

 private:
  void Attempt(IConfigProvider& source, std::string_view key, const Action& action, bool useMultiConfig);

  std::shared_ptr<IConfigProvider> primary_;
  std::shared_ptr<IConfigProvider> secondary_;
  std::shared_ptr<IConfigAnalyticsRouter> analyticsRouter_;
};

}  // namespace Corvath::Configs
