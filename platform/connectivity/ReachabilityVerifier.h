#pragma once

#include <cstdint>
#include <functional>

namespace platform {

enum class ReachabilityStatus : std::int32_t { Offline = 0, PendingVerification = 1, Error = 2, Mismatch = 3, NetVerified = 4 };

// Whether the internet is reachable, as the last verification found.
class IReachabilityVerifier {
 public:
  virtual ~IReachabilityVerifier() = default;
  virtual ReachabilityStatus Status() const = 0;
  // Goes to PendingVerification and verifies again; the listener hears both changes.
  virtual void ForceReverification() = 0;
  virtual void SetStatusChangedListener(std::function<void(ReachabilityStatus)> listener) = 0;
};

// The desktop stand-in: a verification finds the reachability it was told (NetVerified unless set).
class ReachabilityVerifier final : public IReachabilityVerifier {
 public:
  ReachabilityStatus Status() const override { return status_; }
  void ForceReverification() override;
  void SetStatusChangedListener(std::function<void(ReachabilityStatus)> listener) override {
    listener_ = std::move(listener);
  }
  // What the next verifications find.
  void SetReachability(ReachabilityStatus found) { found_ = found; }

 private:
  void Change(ReachabilityStatus status);

  ReachabilityStatus status_ = ReachabilityStatus::PendingVerification;
  ReachabilityStatus found_ = ReachabilityStatus::NetVerified;
  std::function<void(ReachabilityStatus)> listener_;
};

}  // namespace platform
