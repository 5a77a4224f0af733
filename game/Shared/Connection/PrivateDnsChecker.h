#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/Connection/PrivateDnsCheckerConfigs.h"
#include "platform/device/PrivateDnsPlugin.h"

namespace Game {

// Fired when the device's private DNS is one the game does not run with.
struct PlayerHasPrivateDnsFromList {};

// The private-DNS check between the internet check and the version check. Handles CheckPrivateDnsInPlayer.
class PrivateDnsChecker final : public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<PrivateDnsCheckerConfigs>, std::shared_ptr<platform::IPrivateDnsPlugin>,
                                     std::shared_ptr<engine::SignalBus>>;
  PrivateDnsChecker(std::shared_ptr<PrivateDnsCheckerConfigs> configs, std::shared_ptr<platform::IPrivateDnsPlugin> plugin,
                    std::shared_ptr<engine::SignalBus> signalBus)
      : configs_(std::move(configs)), plugin_(std::move(plugin)), signalBus_(std::move(signalBus)) {}

  void Initialize() override;
  // Whether the private DNS is a listed one; otherwise, and on any failure, the version check follows.
  bool HasPlayerPrivateDnsFromList();

 private:
  // None when the plugin's answer is neither "true" nor "false".
  std::optional<bool> IsListedPrivateDns();
  bool IsListed(const std::string& name) const;

  std::shared_ptr<PrivateDnsCheckerConfigs> configs_;
  std::shared_ptr<platform::IPrivateDnsPlugin> plugin_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::Subscription subscription_;
};

}  // namespace Game
