/*
 * A lockable command that adds a fixed pause after the ad network's start, giving its own consent
 * flow time before the sequence goes on.
 */
#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "framework/Scripts/Flow/LockableCommand.h"
#include "platform/ads/IPrimaryAdNetwork.h"

namespace Game::Gdpr {

// Holds its sequence until the first ad network has initialised, and 2 s more.
class WaitForNativeGDPRCommand final : public Corvath::Commands::LockableCommand,
                                       public std::enable_shared_from_this<WaitForNativeGDPRCommand> {
 public:
  static constexpr double ExtraWaitSeconds = 2.0;

  using Inject = engine::Constructor<std::shared_ptr<platform::ads::IPrimaryAdNetwork>>;
  explicit WaitForNativeGDPRCommand(std::shared_ptr<platform::ads::IPrimaryAdNetwork> adNetwork)
      : adNetwork_(std::move(adNetwork)) {}
  ~WaitForNativeGDPRCommand() override;

 protected:
  // The command must be owned by a shared_ptr: weak_from_this would otherwise be empty and the
  // unlock would never happen.
  void Perform() override;

 private:
  std::shared_ptr<platform::ads::IPrimaryAdNetwork> adNetwork_;
  // Set only when Perform had to wait for the network; the destructor uses it to remove the
  // listener.
  platform::ads::IPrimaryAdNetwork::ListenerId listener_ = 0;
};

}  // namespace Game::Gdpr
