#pragma once

#include <optional>

namespace platform::ads {

// The second ad-mediation service: for now, its consent setting.
class ISecondaryAdNetwork {
 public:
  virtual ~ISecondaryAdNetwork() = default;
  virtual void SetConsent(bool consent) = 0;
  // nullopt until the game has set it.
  virtual std::optional<bool> Consent() const = 0;
};

class SimulatedSecondaryAdNetwork final : public ISecondaryAdNetwork {
 public:
  void SetConsent(bool consent) override { consent_ = consent; }
  std::optional<bool> Consent() const override { return consent_; }

 private:
  std::optional<bool> consent_;
};

}  // namespace platform::ads
